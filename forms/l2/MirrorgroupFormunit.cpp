#include "forms/l2/MirrorgroupFormunit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

TMirrorGroupForm* MirrorGroupForm = nullptr;

namespace {
enum { GroupId, RowStatus, State, Target, Ingress, Egress };
const char* const NotComplete = "Get data not complete";
} // namespace

TMirrorGroupForm::TMirrorGroupForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("MirrorGroupForm");
    SetCaption("Mirror Group Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 130);
    Label1 = Label(this, this, "Label1", "Group ID", 8, 150);
    ED_GroupID = Edit(this, this, "ED_GroupID", 8, 166, 80);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 100, 150);
    LabelStatus->SetVisible(false);
    CBoxStatus = Combo(this, this, "CBoxStatus", 100, 166, 90);
    CBoxStatus->SetVisible(false);
    Label2 = Label(this, this, "Label2", "Group State", 100, 150);
    groupStateComboBox = Combo(this, this, "groupStateComboBox", 100, 166, 110);
    Label3 = Label(this, this, "Label3", "Target Port", 222, 150);
    TargetEdit = Edit(this, this, "TargetEdit", 222, 166, 80);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 196, 570, 210);

    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    btnSet = Button(this, this, "btnSet", "Set", 590, 40);
    btnAdd = Button(this, this, "btnAdd", "Add", 590, 72);
    btnDelete = Button(this, this, "btnDelete", "Delete", 590, 104);
    btnClose = Button(this, this, "btnClose", "Close", 590, 136);
    Label4 = Label(this, this, "Label4", "Samples", 590, 172);
    StaticText1 = Counter(this, this, "StaticText1", 648, 172);
    StatusBar1 = StatusBar(this, this);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
}

void TMirrorGroupForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMirrorGroupForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(MirrorGroupVarDefs, MVT_UMV, 1);
    Frame.Guard([&] {
        IngressPorts = Frame.AddPortPage("Ingress Ports", PageControl1, Request, Ingress);
        EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, Egress);
        Request->BindListView(ListView1, true);
        Request->BindEdits(GroupId, "%i{n1x4l1}", ED_GroupID);
        Request->BindComboBox(RowStatus, CBoxStatus);
        Request->BindComboBox(State, groupStateComboBox);
        Request->BindEdits(Target, "%i{n0x768l3}", TargetEdit);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
        SetGroupFieldsUsable(false);
    });
    AddLayout();
}

void TMirrorGroupForm::SetGroupFieldsUsable(bool usable) {
    layout::Usable(TargetEdit, usable);
    layout::Usable(groupStateComboBox, usable);
    for (TStackingPortUitForm* page : {IngressPorts, EgressPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
}

void TMirrorGroupForm::AddLayout() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    CBoxStatus->SetItemIndex(3); // createAndGo
}

void TMirrorGroupForm::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    ListView1->SetSelected(nullptr);
    Frame.UncheckPortPages();
    ED_GroupID->SetText("");
    layout::Usable(ED_GroupID, true);
    Frame.LockKeys(false, {ED_GroupID});
    btnSet->SetEnabled(false);
    TargetEdit->SetText("");
    SetGroupFieldsUsable(false);
    Frame.UpdateSampleCounter();
}

void TMirrorGroupForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        layout::Usable(ED_GroupID, false);
        Frame.LockKeys(true, {ED_GroupID});
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        SetGroupFieldsUsable(true);
    } else {
        ResetEditor();
        AddLayout();
    }
}

void TMirrorGroupForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] {
        Frame.StartRead(Request);
        ResetEditor();
    });
    AddLayout();
}

void TMirrorGroupForm::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    if (ED_GroupID->Text().empty()) {
        RefuseField(ED_GroupID, "Group ID need to input.");
        return;
    }
    // The group is created by its ID; state, target and ports follow by Set.
    Frame.Guard([&] {
        Frame.Write(Request,
                    TWrite::Create(RowStatus, CBoxStatus).LeaveOut({State, Target, Ingress, Egress}));
        ResetEditor();
    });
}

void TMirrorGroupForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    layout::Usable(ED_GroupID, false);
    // State and target first, so the switch has its target before the
    // sources; a target of 0 leaves the group's target as it is.
    std::vector<int> first{RowStatus, Ingress, Egress};
    if (TargetEdit->Text() == "0") first.push_back(Target);
    Frame.Guard([&] {
        Frame.Write(Request, TWrite::Settings().LeaveOutPerSet({first, {RowStatus, State, Target}}));
    });
    AddLayout();
    ResetEditor();
}

void TMirrorGroupForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        Frame.Write(Request, TWrite::Delete(RowStatus, CBoxStatus));
        ResetEditor();
    });
    AddLayout();
}

void TMirrorGroupForm::btnCloseClick(TObject*) {
    Close();
}

void TMirrorGroupForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TMirrorGroupForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    IngressPorts = EgressPorts = nullptr;
}
