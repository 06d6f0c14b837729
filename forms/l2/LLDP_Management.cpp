/*
 * Shows the switch's management addresses in a list and a page of port check boxes bound to the
 * TX-enable column, and writes the selected row back to the agent. The constructor lays out the
 * controls and wires the handlers. FormCreate builds the port page and the request, then starts
 * the first read. Refresh rereads and Set writes, both through the feature frame. Stop deactivates
 * the request. FormClose hands the list to the frame and drops the request and port page pointers,
 * which turns the button handlers into no-ops.
 */
#include "forms/l2/LLDP_Management.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_lldp.h"

namespace {

// Columns of LLDPManagementAddressFormVarDefs.
enum {
    VarManagementAddressSubtype,
    VarManagementAddress,
    VarConfigurationManagementAddressPortsTXEnable,
};
// The enum values index the var defs' columns in order, 0 to 2, and this table pairs each index
// with its heading for ExpectColumns.
constexpr TColumnName Columns[] = {
    {VarManagementAddressSubtype, "Management Address Subtype"},
    {VarManagementAddress, "Management Address"},
    {VarConfigurationManagementAddressPortsTXEnable, "Configuration Management Address Ports TX Enable"}};

} // namespace

using namespace layout;

// Starts null, and nothing in this file assigns it.
TLLDP_Management_Address* LLDP_Management_Address = nullptr;

// Designed for one size only: the window is not scaled for the screen.
TLLDP_Management_Address::TLLDP_Management_Address(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(LLDPManagementAddressFormVarDefs, Columns);
    SetName("LLDP_Management_Address");
    SetPosition(poMainFormCenter);
    SetWidth(698);
    SetHeight(520);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    btnGet = buttons.Button(0, "btnGet", "Refresh");
    btnEdit = buttons.Button(1, "btnEdit", "Set");
    StopButton = buttons.Button(2, "StopButton", "Stop");
    btnClose = buttons.Button(3, "btnClose", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");
    // The page control is aligned to the bottom at its 250-pixel height, and the client-aligned
    // list view fills the space left over.
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 0, 0, 289, 250);
    PageControl1->SetAlign(alBottom);
    ListView1 = ReportList(this, this, "ListView1", alClient);
    // Cleared before FormCreate starts the first read; StopButtonClick is what sets it here.
    Frame.ReadFinished = false;

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) { ListView1SelectItem(s, i, on); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TLLDP_Management_Address::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    FPorts = Frame.AddPortPage("Ports", PageControl1, nullptr, 2);
    FRequest = Frame.AddRequest(LLDPManagementAddressFormVarDefs, MVT_UMV, 2);
    Frame.Guard(
        [&] {
            // The request keeps the window's select-item handler and runs it first.
            FRequest->BindListView(ListView1, true);
            // The TX-enable column is mapped over AllPortIndexList onto the port page's boxes, so
            // the boxes show and edit the selected row's ports.
            FRequest->BindCheckBoxes(VarConfigurationManagementAddressPortsTXEnable, AllPortIndexList(),
                                     FPorts->PortBoxes());
            Frame.ReportTo(FRequest);
            Frame.UseReadFlag(FRequest);
            FRequest->OnSetResult = Frame.WriteResultHandler();
            Frame.StartRead(FRequest);
        },
        FRequest);
    // Set stays disabled until a row is selected; see ListView1SelectItem.
    btnEdit->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TLLDP_Management_Address::ListView1SelectItem(TObject*, TListItem*, bool) {
    btnEdit->SetEnabled(ListView1->Selected() != nullptr);
}

void TLLDP_Management_Address::btnGetClick(TObject*) {
    // Clicks while the request is busy are ignored without a message.
    if (!FRequest || !Frame.Admit(FRequest, "Get data not complete!", "")) return;
    Frame.Guard([&] { Frame.StartRead(FRequest); }, FRequest);
    Frame.UpdateSampleCounter();
    // Set is disabled and the port pages unticked, so nothing left from the previous read can be
    // written before a row is chosen again.
    btnEdit->SetEnabled(false);
    Frame.UncheckPortPages();
}

void TLLDP_Management_Address::btnEditClick(TObject*) {
    if (!FRequest || !ListView1->Selected()) return;
    if (!Frame.Admit(FRequest, "Get data not complete", "")) return;
    // The window may close while the Set waits for its answer.
    const std::weak_ptr<void> alive = AliveToken();
    // Set is disabled again only when Guard returns false, the window still exists (its alive
    // token has not expired) and the frame is not closing. An expired token means the form was
    // destroyed during the write, and btnEdit is then gone with it.
    if (!Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().ReadIfSent()); }, FRequest) &&
        !alive.expired() && !Frame.Closing())
        btnEdit->SetEnabled(false);
}

void TLLDP_Management_Address::StopButtonClick(TObject*) {
    // The walk ends at its next answer; until then the request is busy and
    // Refresh and Set are ignored.
    if (FRequest) FRequest->Request.Active = false;
    Frame.ReadFinished = true;
}

void TLLDP_Management_Address::btnCloseClick(TObject*) {
    Close();
}

void TLLDP_Management_Address::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    // Clearing these makes the click handlers' null checks turn them into no-ops once the window
    // is closed.
    FRequest = nullptr;
    FPorts = nullptr;
}
