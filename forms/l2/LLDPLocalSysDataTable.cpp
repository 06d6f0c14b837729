/*
 * Shows what the switch advertises about itself. One scalar read fills four visible texts and two
 * hidden ones. The hidden texts take the raw capability octets, which appear decoded as names in
 * two disabled edits. The first read starts on create, and its result handler calls
 * ShowCapabilities, which also sets the system name's hint broken into lines. Refresh reads again
 * and decodes at once. Closing hands the window's requests to the frame and drops the request.
 */
#include "forms/l2/LLDPLocalSysDataTable.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_lldp.h"

#include <algorithm>

using namespace layout;

TLLDPLocSysDataForm* LLDPLocSysDataForm = nullptr;

// This table of mixed-case names is used only by this window; the remote list has its own
// lower-case table.
const TLLDPBitName LLDPLocalCapabilityNames[8] = {{0x80, "Other"},
                                                  {0x40, "Repeater"},
                                                  {0x20, "Bridge"},
                                                  {0x10, "WLANAccessPoint"},
                                                  {0x08, "Router"},
                                                  {0x04, "Telphone"},
                                                  {0x02, "docsisCableDevice"},
                                                  {0x01, "StationOnly"}};

// For a 250-character name, lines is 2, and newlines go in at 99 and then at 199 of the grown
// string, so two lines of 99 are followed by a last line of 52. Names under 100 characters are
// left as they are.
std::string SystemNameHint(const std::string& name) {
    std::string hint = name;
    const size_t lines = name.size() / 100;
    for (size_t i = 1; i <= lines; ++i)
        hint.insert(100 * i - 1, "\n");
    return hint;
}

TLLDPLocSysDataForm::TLLDPLocSysDataForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("LLDPLocSysDataForm");
    SetPosition(poMainFormCenter);
    SetWidth(467);
    SetHeight(228);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    CloseButton = buttons.Button(1, "CloseButton", "Close");
    // These two texts stay hidden and only carry the raw capability values that the read binds to
    // them.
    tempText1 = Shown(this, column, "tempText1", 12, 90, 70);
    tempText2 = Shown(this, column, "tempText2", 12, 110, 70);
    tempText1->SetVisible(false);
    tempText2->SetVisible(false);

    const char* labels[] = {"Local Chassis ID Subtype",
                            "Local Chassis ID",
                            "Local System Name",
                            "Local System Description",
                            "Local System Capabilities Supported",
                            "Local System Capabilities Enabled"};
    int labelsRight = 0;
    for (int k = 0; k < 6; ++k) {
        TLabel* label = Label(this, this, "Label" + std::to_string(k + 1), labels[k], 10, 14 + 28 * k);
        labelsRight = std::max(labelsRight, label->Left() + label->Width());
    }
    // The values start clear of the widest label at the font in use and end
    // before the button column.
    const int left = std::max(205, labelsRight + 8);
    // The values keep 145 unless the room is smaller; a client width of 451 with the 100 column
    // and left 205 gives 451-100-8-205 = 138.
    const int width = std::min(145, ClientWidth() - column->Width() - 8 - left);
    subtypeText = Shown(this, this, "subtypeText", left, 13, width);
    IDText = Shown(this, this, "IDText", left, 41, width);
    sysNameText = Shown(this, this, "sysNameText", left, 69, width);
    sysDescText = Shown(this, this, "sysDescText", left, 97, width);
    for (TStaticText* t : {subtypeText, IDText, sysNameText, sysDescText})
        t->SetBorderStyle(sbsSunken);
    sysNameText->SetShowHint(true);
    sysDescText->SetShowHint(true);
    CapSupportEdit = Edit(this, this, "CapSupportEdit", left, 122, width);
    capEnableEdit = Edit(this, this, "capEnableEdit", left, 150, width);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLLDPLocSysDataForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(LLDPLocSysDataVarDefs, SVT_SV, 0);
        // Variables 0 to 5 bind in this order, so the fifth and sixth values land in the hidden
        // capability texts.
        TStaticText* texts[] = {subtypeText, IDText, sysNameText, sysDescText, tempText1, tempText2};
        for (int k = 0; k < 6; ++k)
            FRequest->BindStaticText(k, texts[k]);
        // The capability edits only display the names; nothing in this window writes them back.
        CapSupportEdit->SetEnabled(false);
        capEnableEdit->SetEnabled(false);
        // In place of the failure report too: a failed read leaves the line
        // as it was and shows the capabilities of the texts still there.
        FRequest->OnGetResult = [this](KvSNMPRequest2Controls*, const KvSNMPError*) { ShowCapabilities(); };
        Frame.ReportTo(FRequest);
        // The first read starts here, and its result handler decodes the capabilities.
        FRequest->Get();
    });
}

void TLLDPLocSysDataForm::GetButtonClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] {
        FRequest->Get();
        // ShowCapabilities runs right after Get as well as from the result handler, so the edits
        // match the texts at both moments.
        ShowCapabilities();
    });
}

void TLLDPLocSysDataForm::CloseButtonClick(TObject*) {
    Close();
}

void TLLDPLocSysDataForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close();
    // FRequest is cleared so that a Refresh after closing does nothing.
    FRequest = nullptr;
}

void TLLDPLocSysDataForm::ShowCapabilities() {
    // Each caption is raw hex text, so "28" gives " Bridge,Router".
    CapSupportEdit->SetText(DecodeBitNames(tempText1->Caption(), LLDPLocalCapabilityNames));
    capEnableEdit->SetText(DecodeBitNames(tempText2->Caption(), LLDPLocalCapabilityNames));
    // Long lists show from their first name.
    CapSupportEdit->SetSelStart(0);
    capEnableEdit->SetSelStart(0);
    // The hint is rebuilt on every decode so it follows the current name.
    sysNameText->SetHint(SystemNameHint(sysNameText->Caption()));
}
