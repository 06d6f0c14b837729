/*
 * Builds one static group window for both IGMP and MLD. Each subclass passes a kind record holding
 * captions, table, size, address format and check, messages, and whether Add picks the status
 * itself. The constructor lays out every control from the kind's size and wires the handlers.
 * FormCreate adds the member port page, binds each table column to its edit, port boxes or status
 * box, and starts the first read. Selecting a row locks the key edits and turns the buttons to Set
 * and Delete. Clearing the selection or any write resets the entry and returns to Add.
 */
#include "forms/l2/SnoopingStaticGroupUnit.h"

#include "forms/l2/SnoopingAddressChecks.h"
#include "forms/l2/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_igmpsnooping.h"
#include "vcl/Dialogs.h"

TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm = nullptr;
TMLDSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm = nullptr;

namespace {

// Column indexes into the kind's table, used by the Bind calls in FormCreate and by the status
// writes.
enum { VarVlan, VarAddress, VarMembers, VarStatus };

// Given when a write is refused, and when closing is refused while a read runs.
const char* const NotComplete = "Get data not complete";

// For IGMP the buttons start at 667 - 104 = 563, the list and pages are 547 wide, and the page
// area is 432 - 212 - 52 = 168 high. Add selects createAndGo itself.
const TSnoopingStaticGroupKind IgmpKind{
    "IGMPSnoopingStaticGroupForm",
    "IGMP Snooping Static Group Table",
    "LV_IGMPStaticGroupEntry",
    IGMPSnoopingStaticGroupVarDefs,
    667,
    432,
    "VLAN ID",
    "IP Address",
    "%s{l16}",
    IsDottedIPv4Text,
    "Multicast Group IP Address need to input.",
    "IP Address in not valid.",
    true,
};

// For MLD the buttons start at 679, the inner width is 663 and the page area is 200 high. Add
// demands createAndGo in the status box.
const TSnoopingStaticGroupKind MldKind{
    "MLDSnoopingStaticGroupForm",
    "MLD Snooping Static Group Table",
    "LV_MLDStaticGroupEntry",
    MLDSnoopingStaticGroupVarDefs,
    783,
    464,
    "VLAN ID",
    "Group IPv6 Address",
    "%s{l32}",
    IsHexIPv6Text,
    "Group IPv6 Address need to input.",
    "IPv6 Address in not valid.",
    false,
};

} // namespace

TIGMPSnoopingStaticGroupForm::TIGMPSnoopingStaticGroupForm(TComponent* AOwner)
    : TSnoopingStaticGroupForm(AOwner, IgmpKind) {}

TMLDSnoopingStaticGroupForm::TMLDSnoopingStaticGroupForm(TComponent* AOwner)
    : TSnoopingStaticGroupForm(AOwner, MldKind) {}

TSnoopingStaticGroupForm::TSnoopingStaticGroupForm(TComponent* AOwner, const TSnoopingStaticGroupKind& kind)
    : TForm(AOwner), Kind(kind) {
    using namespace l2layout;
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(Kind.Width);
    SetHeight(Kind.Height);
    // The list and pages start at 8 and end 8 pixels short of the button column. The buttons step
    // down by 32.
    const int right = Kind.Width - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, Kind.ListName, 8, 8, inner, 150);
    LabelVlan = Label(this, this, "LabelVlan", Kind.VlanLabel, 8, 166);
    VlanIDEdit = Edit(this, this, "VlanIDEdit", 8, 182, 120);
    LabelAddress = Label(this, this, "LabelAddress", Kind.AddressLabel, 140, 166);
    RepalceIPEdit = Edit(this, this, "RepalceIPEdit", 140, 182, 260);
    CBoxStatus = Combo(this, this, "CBoxStatus", 412, 182, 110);
    // The box stays hidden because SelectStatusValue chooses the status in code.
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 212, inner, Kind.Height - 212 - 52);

    LabelSamples = Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    btnGet = Button(this, this, "btnGet", "Refresh", right, 32);
    btnSet = Button(this, this, "btnSet", "Set", right, 64);
    btnAdd = Button(this, this, "btnAdd", "Add", right, 96);
    btnDelete = Button(this, this, "btnDelete", "Delete", right, 128);
    btnClose = Button(this, this, "btnClose", "Close", right, 160);
    StatusBar1 = StatusBar(this, "StatusBar1");

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // The buttons and the key lock follow every change of the selection,
    // by mouse or keyboard.
    ListView1->OnClick = [this](TObject*) { ListSelectionChanged(); };
    ListView1->OnSelectItem = [this](TObject*, TListItem*, bool) { ListSelectionChanged(); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    // The frame starts with no read finished and refuses to close while a read runs, giving
    // NotComplete as the reason.
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    Frame.CloseRefusal = NotComplete;
    Frame.SetStatusBar(StatusBar1);
}

void TSnoopingStaticGroupForm::AfterConstruction() {
    // Scaling runs before the base call, where VCL fires OnCreate, so the page is added to the
    // scaled layout.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TSnoopingStaticGroupForm::FormCreate(TObject*) {
    MemberPorts = Frame.AddPortPage("Member Ports", PageControl1, nullptr, 0);
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind.Table, MVT_UMV, 2);
        Request->BindListView(ListView1, true);
        Request->BindEdits(VarVlan, "%i{n1x4094l4}", VlanIDEdit);
        Request->BindEdits(VarAddress, Kind.AddressFormat, RepalceIPEdit);
        Request->BindCheckBoxes(VarMembers, AllPortIndexList(), MemberPorts->PortBoxes());
        Request->BindComboBox(VarStatus, CBoxStatus);
        Frame.ReportTo(Request);
        // Reporting, the read flag and the sample counter are all set before StartRead, which
        // comes last.
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    ToAddMode();
    // Request is tested because the status can only be selected on a bound request.
    if (Request)
        Frame.Guard([&] { SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Create); });
}

void TSnoopingStaticGroupForm::ToAddMode() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

void TSnoopingStaticGroupForm::ResetEntryControls() {
    if (MemberPorts) MemberPorts->UncheckAllPorts();
    // The edits are made usable and emptied, then unlocked, so the next Add starts from blank,
    // editable keys.
    for (TEdit* e : {VlanIDEdit, RepalceIPEdit}) {
        l2layout::Usable(e, true);
        e->SetText("");
    }
    Frame.LockKeys(false, {VlanIDEdit, RepalceIPEdit});
    if (Request) {
        try {
            // Errors from selecting the status are swallowed, so the reset still reaches the
            // sample counter update.
            SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Create);
        } catch (const Exception&) {
        }
    }
    Frame.UpdateSampleCounter();
}

void TSnoopingStaticGroupForm::ListSelectionChanged() {
    if (Frame.Closing()) return;
    if (ListView1->Selected()) {
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        // The row's keys are what Set and Delete address.
        Frame.LockKeys(true, {VlanIDEdit, RepalceIPEdit});
    } else {
        ResetEntryControls();
        ToAddMode();
    }
}

void TSnoopingStaticGroupForm::btnGetClick(TObject*) {
    // Refresh passes Admit an empty message, where Set, Add and Delete pass NotComplete.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    ResetEntryControls();
    ToAddMode();
}

void TSnoopingStaticGroupForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // The key edits are made unusable during the write. The reset below makes them usable and
    // unlocks them again.
    l2layout::Usable(VlanIDEdit, false);
    l2layout::Usable(RepalceIPEdit, false);
    // Member ports and the status "active" for the selected row.
    Frame.Guard([&] {
        SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Active);
        Frame.WriteColumns(Request, {});
    });
    // ToAddMode runs before the reset, so no button stays in row mode after a Set.
    ToAddMode();
    ResetEntryControls();
}

void TSnoopingStaticGroupForm::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    if (VlanIDEdit->Text().empty()) {
        ShowMessage("Multicast VLAN ID need to input.");
        // VCL raises an error when SetFocus is called on a control that cannot take focus, so
        // focus is moved only when it can.
        if (VlanIDEdit->CanFocus()) VlanIDEdit->SetFocus();
        return;
    }
    // The address edit also has to be enabled before it takes focus.
    const auto focusAddress = [this] {
        if (RepalceIPEdit->Enabled() && RepalceIPEdit->CanFocus()) RepalceIPEdit->SetFocus();
    };
    if (RepalceIPEdit->Text().empty()) {
        ShowMessage(Kind.EmptyAddressMessage);
        focusAddress();
        return;
    }
    if (!Kind.CheckAddress(RepalceIPEdit->Text())) {
        ShowMessage(Kind.InvalidAddressMessage);
        focusAddress();
        return;
    }
    // With the kinds here, this check runs only for MLD, whose kind does not pick createAndGo.
    if (!Kind.AddPicksCreate && CBoxStatus->Text() != "createAndGo") {
        ShowMessage("Row Status must be createAndGo.");
        return;
    }
    // Member ports and the status createAndGo in one SET.
    Frame.Guard([&] {
        SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Create);
        Frame.WriteColumns(Request, {});
    });
    ResetEntryControls();
}

void TSnoopingStaticGroupForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // The status alone: the member ports stay out of this write.
    Frame.Guard([&] { Frame.DeleteRow(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy); });
    ResetEntryControls();
    ToAddMode();
}

void TSnoopingStaticGroupForm::btnCloseClick(TObject*) {
    // Close goes through FormCloseQuery, where the frame may refuse while a read runs.
    Close();
}

void TSnoopingStaticGroupForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TSnoopingStaticGroupForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    Request = nullptr;
    // Nulled after Frame.Close so handlers that test MemberPorts or Request skip them.
    MemberPorts = nullptr;
    // caFree makes VCL free the form once it has closed.
    Action = caFree;
}
