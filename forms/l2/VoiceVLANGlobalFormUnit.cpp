/*
 * Shows and writes the global voice VLAN settings through three requests: one for the ID and
 * state, one for priority, aging time and log state, and one for the member and dynamic port
 * lists. Requests fill hidden bound controls. Each read copies the ID and state from those into
 * the visible pair the user edits. A write first rereads the ID and state, then compares the
 * device's values with the visible copies to choose what to send. Port lists are fetched only
 * while the voice VLAN is enabled.
 */
#include "forms/l2/VoiceVLANGlobalFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvEditFormat.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_voicevlan.h"
#include "vcl/Dialogs.h"

TVoiceVLANGlobalForm* VoiceVLANGlobalForm = nullptr;

namespace {
// Variable positions inside each var-def set; the constructor's ExpectColumns calls check them
// against these column names.
enum { VlanIdVar, GlobalStateVar };
constexpr TColumnName GlobalColumns[] = {{VlanIdVar, "VLAN ID"}, {GlobalStateVar, "Global State"}};
enum { MemberVar, DynamicVar };
constexpr TColumnName MemberColumns[] = {{MemberVar, "Member Port list"}, {DynamicVar, "Dynamic Port list"}};
enum { PriorityVar, AgingTimeVar, LogStateVar };
constexpr TColumnName PriorityColumns[] = {
    {PriorityVar, "Priority"}, {AgingTimeVar, "Aging Time"}, {LogStateVar, "Log State"}};
enum { StateEnabled = 0, StateDisabled = 1 }; // item indexes of the state combo boxes
// Shared by the hidden edit's binding and CheckNewVlanId, so the visible ID gets the same check as
// the bound edit.
const char* const VlanIdFormat = "%i{n1x4094l4}";
} // namespace

TVoiceVLANGlobalForm::TVoiceVLANGlobalForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(VoiceVLANGlobalPriorityVarDefs, PriorityColumns);
    ExpectColumns(VoiceVLANGlobalMemberPortListVarDefs, MemberColumns);
    ExpectColumns(VoiceVLANGlobalVlanIdVarDefs, GlobalColumns);
    using namespace layout;
    SetName("VoiceVLANGlobalForm");
    SetCaption("Voice VLAN Global Settings");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(656);
    SetHeight(307);

    Label1 = Label(this, this, "Label1", "Voice VLAN ID", 8, 16);
    tepVIDEdit = Edit(this, this, "tepVIDEdit", 96, 12, 110);
    Label2 = Label(this, this, "Label2", "Global State", 8, 46);
    tempGlobalComboBox = Combo(this, this, "tempGlobalComboBox", 96, 42, 110);
    tempGlobalComboBox->Items()->Add("enabled");
    tempGlobalComboBox->Items()->Add("disabled");
    Label3 = Label(this, this, "Label3", "Priority", 8, 76);
    PriorityEdit = Edit(this, this, "PriorityEdit", 96, 72, 110);
    Label4 = Label(this, this, "Label4", "Aging Time", 8, 100);
    Label4->SetAutoSize(false);
    Label4->SetWordWrap(true);
    Label4->SetBounds(8, 100, 40, 30);
    agTimeEdit = Edit(this, this, "agTimeEdit", 96, 104, 110);
    Label5 = Label(this, this, "Label5", "Log State", 8, 140);
    logComboBox = Combo(this, this, "logComboBox", 96, 136, 110);
    // Hidden edit and combo bound to the ID and state; requests read into and write from these,
    // never from the visible pair above.
    VIDEdit = Edit(this, this, "VIDEdit", 96, 170, 50);
    VIDEdit->SetVisible(false);
    GlobalComboBox = Combo(this, this, "GlobalComboBox", 150, 170, 56);
    GlobalComboBox->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 218, 8, 422, 210);

    btnGet = Button(this, this, "btnGet", "Refresh", 404, 226);
    btnSet = Button(this, this, "btnSet", "Set", 484, 226);
    btnClose = Button(this, this, "btnClose", "Close", 564, 226);
    StatusBar1 = StatusBar(this, this);

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TVoiceVLANGlobalForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

// With stacking mode enabled the full port index list is used; otherwise the indexes run from 0 to
// the model's port count minus one, e.g. a count of 3 gives "0,1,2" and a count of 0 gives an
// empty string.
std::string TVoiceVLANGlobalForm::PortIndexText() const {
    if (StackModeText == "enabled") return AllPortIndexList();
    std::string text;
    const int count = PortCountOfModel(OwnModelName);
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(i);
    return text;
}

void TVoiceVLANGlobalForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    VlanRequest = Frame.AddRequest(VoiceVLANGlobalVlanIdVarDefs, SVT_SV, 0);
    SettingsRequest = Frame.AddRequest(VoiceVLANGlobalPriorityVarDefs, SVT_SV, 0);
    PortsRequest = Frame.AddRequest(VoiceVLANGlobalMemberPortListVarDefs, SVT_SV, 0);
    Frame.Guard([&] {
        const std::string indexes = PortIndexText();
        MemberPorts = Frame.AddPortPage("Member Ports", PageControl1, nullptr, MemberVar);
        DynamicPorts = Frame.AddPortPage("Dynamic Ports", PageControl1, nullptr, DynamicVar);
        for (KvSNMPRequest2Edits* r : {VlanRequest, SettingsRequest, PortsRequest}) {
            r->Mode = 0;
            Frame.ReportTo(r);
        }
        VlanRequest->BindEdits(VlanIdVar, VlanIdFormat, VIDEdit);
        VlanRequest->BindComboBox(GlobalStateVar, GlobalComboBox);
        SettingsRequest->BindEdits(PriorityVar, "%i{n0x7l1}", PriorityEdit);
        SettingsRequest->BindEdits(AgingTimeVar, "%i{n1x65535l5}", agTimeEdit);
        SettingsRequest->BindComboBox(LogStateVar, logComboBox);
        PortsRequest->BindCheckBoxes(MemberVar, indexes, MemberPorts->PortBoxes());
        PortsRequest->BindCheckBoxes(DynamicVar, indexes, DynamicPorts->PortBoxes());
        ReadAll();
        tempGlobalComboBox->SetItemIndex(GlobalComboBox->ItemIndex());
        tepVIDEdit->SetText(VIDEdit->Text());
        // The port boxes only display the device's lists: they are disabled, and no write ever
        // sends PortsRequest.
        MemberPorts->DisableAllPorts();
        DynamicPorts->DisableAllPorts();
    });
}

// The ID and state are read first because the state just read decides whether the port lists are
// fetched or cleared; with no state selected (item index -1), neither happens.
void TVoiceVLANGlobalForm::ReadAll() {
    Frame.StartRead(VlanRequest);
    tempGlobalComboBox->SetItemIndex(GlobalComboBox->ItemIndex());
    tepVIDEdit->SetText(VIDEdit->Text());
    Frame.StartRead(SettingsRequest);
    // The voice VLAN has ports only while it is enabled.
    if (GlobalComboBox->ItemIndex() == StateEnabled) {
        Frame.StartRead(PortsRequest);
    } else if (GlobalComboBox->ItemIndex() == StateDisabled) {
        MemberPorts->UncheckAllPorts();
        DynamicPorts->UncheckAllPorts();
    }
}

// Accepts "0" without the format check. Any other text must pass both the character filter and the
// format's text check. On failure the message is shown, with "0" checked to fill it when empty,
// and RefuseField's result becomes this function's result.
bool TVoiceVLANGlobalForm::CheckNewVlanId() {
    const std::string text = tepVIDEdit->Text();
    if (text == "0") return true;
    KvEditFormat format;
    int width = 0;
    ParseEditFormat(VlanIdFormat, format, width);
    std::string message;
    if (FirstRefusedChar(format, text) == std::string::npos && CheckEditText(format, text, message))
        return true;
    if (message.empty()) CheckEditText(format, "0", message); // the range message
    MessageBox(this, message, Application->Title(), MB_OK);
    return RefuseField(tepVIDEdit);
}

// Device enabled: keeping it enabled writes only the priority settings, and only if the ID was
// left unchanged; choosing disabled writes the state alone. Device disabled: the new ID is checked
// and written unless it is "0", then the chosen state, then a reread, then the settings.
void TVoiceVLANGlobalForm::WriteAll() {
    // Rereads so the hidden controls hold the device's current ID and state before they are
    // compared with the user's copies.
    Frame.StartRead(VlanRequest);
    if (GlobalComboBox->ItemIndex() == StateEnabled) {
        if (tempGlobalComboBox->ItemIndex() == StateEnabled) {
            if (tepVIDEdit->Text() != VIDEdit->Text()) {
                ShowMessage("Voice VLAN ID cannot be changed as it is enabled.");
                return;
            }
            Frame.Write(SettingsRequest, TWrite::Settings().NoRead());
        } else {
            // The hidden combo carries the value to write; the ID is left out because it cannot
            // change while enabled.
            GlobalComboBox->SetItemIndex(StateDisabled);
            Frame.Write(VlanRequest, TWrite::Settings().LeaveOut({VlanIdVar}));
        }
    } else {
        if (!CheckNewVlanId()) return;
        VIDEdit->SetText(tepVIDEdit->Text());
        // "0" means no ID: only the state is written.
        if (VIDEdit->Text() != "0")
            Frame.Write(VlanRequest, TWrite::Settings().LeaveOut({GlobalStateVar}).RereadOnSuccess());
        GlobalComboBox->SetItemIndex(tempGlobalComboBox->ItemIndex());
        Frame.Write(VlanRequest, TWrite::Settings().LeaveOut({VlanIdVar}).RereadOnSuccess());
        Frame.StartRead(VlanRequest);
        Frame.Write(SettingsRequest, TWrite::Settings().RereadOnSuccess());
    }
}

void TVoiceVLANGlobalForm::btnGetClick(TObject*) {
    if (!SettingsRequest) return;
    Frame.Guard([&] { ReadAll(); });
}

// A read always follows, even when WriteAll returned early, so the visible copies and port pages
// show the device's state again.
void TVoiceVLANGlobalForm::btnSetClick(TObject*) {
    if (!SettingsRequest) return;
    Frame.Guard([&] {
        WriteAll();
        ReadAll();
    });
}

void TVoiceVLANGlobalForm::btnCloseClick(TObject*) {
    Close();
}

// Nulling the requests makes btnGetClick and btnSetClick, which test SettingsRequest, do nothing
// once the frame is closed; caFree frees the window.
void TVoiceVLANGlobalForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    VlanRequest = SettingsRequest = PortsRequest = nullptr;
    MemberPorts = DynamicPorts = nullptr;
    Action = caFree;
}
