/*
 * Builds the static group window on the shared snooping form base: a group list, VLAN and address
 * edits, a hidden status box and one member port page. Selecting a row turns the buttons to Set
 * and Delete. With no row selected, ToAddMode leaves only Add enabled. Set, Add and Delete each
 * choose a row status or deletion, write through the frame, and clear the entry with
 * ResetEntryControls. FReadAfterSet marks the read that a Set starts, and while that read runs the
 * window may still close.
 */
#include "forms/l2/SnoopingStaticGroupFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/stackingPortUitFormUnit.h"
#include "vcl/Dialogs.h"

namespace {

enum { VarVlan, VarAddress, VarMembers, VarStatus };

} // namespace

TSnoopingStaticGroupForm::TSnoopingStaticGroupForm(TComponent* AOwner, const TSnoopingStaticGroupKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    using namespace layout;
    // The list is 150 high, so the labels at 166 and the edits at 182 sit just below it, with the
    // pages from 212.
    ListView1 = ReportList(this, this, Kind.ListName, 8, 8, Inner, 150);
    LabelVlan = Label(this, this, "LabelVlan", Kind.VlanLabel, 8, 166);
    VlanIDEdit = Edit(this, this, "VlanIDEdit", 8, 182, 120);
    LabelAddress = Label(this, this, "LabelAddress", Kind.AddressLabel, 140, 166);
    RepalceIPEdit = Edit(this, this, "RepalceIPEdit", 140, 182, 260);
    CBoxStatus = Combo(this, this, "CBoxStatus", 412, 182, 110);
    // The box stays hidden because the status is chosen in code through SelectStatusValue.
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 212, Inner, Kind.Height - 212 - 52);

    LabelSamples =
        AddButtonColumn({{&btnSet, "btnSet", "Set", [this](TObject* s) { btnSetClick(s); }},
                         {&btnAdd, "btnAdd", "Add", [this](TObject* s) { btnAddClick(s); }},
                         {&btnDelete, "btnDelete", "Delete", [this](TObject* s) { btnDeleteClick(s); }}});
    RefuseClosingWhileReading();
    // The read that follows a Set does not hold the window open.
    OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FReadAfterSet || Frame.CloseQuery(); };
}

void TSnoopingStaticGroupForm::FormCreate(TObject*) {
    MemberPorts = AddPortPage("Member Ports");
    OpenTable(Kind.Table, MVT_UMV, 2, ListView1, [&] {
        Request->BindEdits(VarVlan, "%i{n1x4094l4}", VlanIDEdit);
        Request->BindEdits(VarAddress, Kind.AddressFormat, RepalceIPEdit);
        BindPorts(VarMembers, MemberPorts);
        Request->BindComboBox(VarStatus, CBoxStatus);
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
    for (TEdit* e : {VlanIDEdit, RepalceIPEdit})
        layout::Usable(e, true);
    Frame.EmptyEdits({VlanIDEdit, RepalceIPEdit});
    if (Request) {
        // Errors from selecting the status are swallowed, so clearing the entry still reaches the
        // sample counter update.
        try {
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
    } else {
        ResetEntryControls();
        ToAddMode();
    }
}

void TSnoopingStaticGroupForm::btnGetClick(TObject*) {
    if (!MayReread()) return;
    // The flag is cleared before the reread, so a Refresh read holds the window open again. It
    // stays cleared even when the reread does not start.
    FReadAfterSet = false;
    if (!StartReread()) return;
    ResetEntryControls();
    ToAddMode();
}

void TSnoopingStaticGroupForm::btnSetClick(TObject*) {
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    if (!Frame.Admit(Request, NotComplete)) return;
    // The key edits are made unusable for the write, and ResetEntryControls makes them usable
    // again afterwards.
    layout::Usable(VlanIDEdit, false);
    layout::Usable(RepalceIPEdit, false);
    // The flag is set before the write, so the read that follows does not block closing.
    FReadAfterSet = true;
    // Member ports and the status "active" for the group the edits name.
    Frame.Guard([&] {
        SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Active);
        Frame.Write(Request, TWrite::Settings());
    });
    ToAddMode();
    ResetEntryControls();
}

void TSnoopingStaticGroupForm::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // The checks run in order: VLAN, empty address, address form, then status. The first failure
    // refuses its field and stops Add.
    if (VlanIDEdit->Text().empty()) {
        RefuseField(VlanIDEdit, "Multicast VLAN ID need to input.");
        return;
    }
    if (RepalceIPEdit->Text().empty()) {
        RefuseField(RepalceIPEdit, Kind.EmptyAddressMessage);
        return;
    }
    if (!Kind.CheckAddress(RepalceIPEdit->Text())) {
        RefuseField(RepalceIPEdit, Kind.InvalidAddressMessage);
        return;
    }
    // When the kind does not pick createAndGo itself, the status box must already show it.
    if (!Kind.AddPicksCreate && CBoxStatus->Text() != "createAndGo") {
        ShowMessage("Row Status must be createAndGo.");
        return;
    }
    // A read that follows Add blocks closing as usual.
    FReadAfterSet = false;
    // Member ports and the status createAndGo in one SET.
    Frame.Guard([&] {
        SelectStatusValue(Request, VarStatus, CBoxStatus, kCreateAndGoDestroy.Create);
        Frame.Write(Request, TWrite::Settings());
    });
    ResetEntryControls();
}

void TSnoopingStaticGroupForm::btnDeleteClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    FReadAfterSet = false;
    // The status alone: the member ports stay out of this write.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(VarStatus, CBoxStatus)); });
    ResetEntryControls();
    ToAddMode();
}

void TSnoopingStaticGroupForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    // Nulled after Frame.Close so handlers that test MemberPorts or Request skip them.
    MemberPorts = nullptr;
}
