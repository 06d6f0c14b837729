#include "forms/l2/RSPANFFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

#include <charconv>

TRSPANForm* RSPANForm = nullptr;

namespace {
enum { VlanId, Ingress, Egress, Redirect, RowStatus, MirrorGroup };
const char* const NotComplete = "Get data not complete";

// A port-list cell, "ports[hex]", that names no port.
bool IsEmptyPortCell(const std::string& cell) {
    const size_t open = cell.find('[');
    if (open == std::string::npos) return cell.empty() || cell == "0";
    for (size_t i = open + 1; i < cell.size() && cell[i] != ']'; ++i)
        if (cell[i] != '0') return false;
    return true;
}
} // namespace

TRSPANForm::TRSPANForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("RSPANForm");
    SetCaption("RSPAN Information Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 130);
    LabelVLAN = Label(this, this, "LabelVLAN", "VLAN ID", 8, 150);
    ED_VLANID = Edit(this, this, "ED_VLANID", 8, 166, 80);
    Label1 = Label(this, this, "Label1", "Mirror Group ID", 100, 150);
    Label1->SetVisible(false);
    MirrorIDEdit = Edit(this, this, "MirrorIDEdit", 100, 166, 90);
    MirrorIDEdit->SetVisible(false);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 204, 150);
    LabelStatus->SetVisible(false);
    CBoxStatus = Combo(this, this, "CBoxStatus", 204, 166, 90);
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 196, 570, 210);

    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    btnSet = Button(this, this, "btnSet", "Set", 590, 40);
    btnAdd = Button(this, this, "btnAdd", "Add", 590, 72);
    btnDelete = Button(this, this, "btnDelete", "Delete", 590, 104);
    btnClose = Button(this, this, "btnClose", "Close", 590, 136);
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, 172);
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
    MirrorIDEdit->SetVisible(true);
    Label1->SetVisible(true);
}

void TRSPANForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TRSPANForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(RSPANVarDefs, MVT_UMV, 1);
    Frame.Guard([&] {
        IngressPorts = Frame.AddPortPage("Ingress Ports", PageControl1, Request, Ingress);
        EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, Egress);
        RedirectPorts = Frame.AddPortPage("Redirect Port", PageControl1, Request, Redirect);
        Request->BindListView(ListView1, true);
        Request->BindEdits(VlanId, "%i{n1x4094l4}", ED_VLANID);
        Request->BindComboBox(RowStatus, CBoxStatus);
        Request->BindEdits(MirrorGroup, "%i", MirrorIDEdit);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    AddLayout();
}

std::string TRSPANForm::Cell(TListItem* item, const std::string& label) {
    TListColumns* columns = ListView1->Columns();
    for (int c = 0; c < columns->Count(); ++c) {
        if (columns->Items(c)->Caption() != label) continue;
        if (c == 0) return item->Caption();
        return c - 1 < item->SubItems()->Count() ? item->SubItems()->Strings(c - 1) : std::string();
    }
    return std::string();
}

void TRSPANForm::SetSourcesUsable(bool usable) {
    for (TStackingPortUitForm* page : {IngressPorts, EgressPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
    layout::Usable(MirrorIDEdit, usable);
}

void TRSPANForm::AddLayout() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    SetSourcesUsable(false);
    if (RedirectPorts) RedirectPorts->DisableAllPorts();
    CBoxStatus->SetItemIndex(3); // createAndGo
}

void TRSPANForm::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    ListView1->SetSelected(nullptr);
    Frame.UncheckPortPages();
    ED_VLANID->SetText("");
    layout::Usable(ED_VLANID, true);
    Frame.LockKeys(false, {ED_VLANID});
    MirrorIDEdit->SetText("");
    AddLayout();
    Frame.UpdateSampleCounter();
}

void TRSPANForm::ListView1Click(TObject*) {
    TListItem* selected = ListView1->Selected();
    if (!selected) {
        ResetEditor();
        return;
    }
    layout::Usable(ED_VLANID, false);
    Frame.LockKeys(true, {ED_VLANID});
    btnSet->SetEnabled(true);
    btnDelete->SetEnabled(true);
    btnAdd->SetEnabled(false);
    if (RedirectPorts) RedirectPorts->EnableAllPorts();
    // The VLAN that serves a mirror group owns the sources and the group; with
    // no group served yet, a VLAN takes a group first and its sources after.
    bool groupInUse = false;
    for (int i = 0; i < ListView1->Items()->Count() && !groupInUse; ++i)
        groupInUse = Cell(ListView1->Items()->Item(i), "Mirror Group ID") != "0";
    SetSourcesUsable(Cell(selected, "Mirror Group ID") != "0");
    if (!groupInUse) layout::Usable(MirrorIDEdit, true);
}

void TRSPANForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] {
        Frame.StartRead(Request);
        ResetEditor();
    });
}

void TRSPANForm::btnAddClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    if (ED_VLANID->Text().empty()) {
        RefuseField(ED_VLANID, "VLAN ID need to input.");
        return;
    }
    Frame.Guard([&] {
        Frame.Write(Request,
                    TWrite::Create(RowStatus, CBoxStatus).LeaveOut({Ingress, Egress, Redirect, MirrorGroup}));
        ResetEditor();
    });
}

bool TRSPANForm::ColumnsLeftOut(std::vector<int>& leaveOut) {
    leaveOut = {RowStatus};
    const std::string group = MirrorIDEdit->Text();
    if (group.empty() || group == "0") {
        leaveOut.push_back(MirrorGroup);
    } else {
        int number = 0;
        const auto [end, ec] = std::from_chars(group.data(), group.data() + group.size(), number);
        if (ec != std::errc() || end != group.data() + group.size() || number < 1 || number > 4) {
            ShowMessage("Please input a number between 1-4.");
            return false;
        }
    }
    const bool redirect =
        ListView1->Items()->Count() > 0 && RedirectPorts && RedirectPorts->CountCheckedPorts() > 0;
    if (!redirect) {
        leaveOut.push_back(Redirect);
        return true;
    }
    // A redirect-only VLAN keeps its empty source lists out of the write.
    TListItem* row = ListView1->Selected();
    const bool noSources = row && IsEmptyPortCell(Cell(row, "Ingress Ports")) &&
                           IsEmptyPortCell(Cell(row, "Egress Ports")) &&
                           IngressPorts->CountCheckedPorts() == 0 && EgressPorts->CountCheckedPorts() == 0;
    if (noSources) {
        leaveOut.push_back(Ingress);
        leaveOut.push_back(Egress);
    }
    return true;
}

void TRSPANForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    layout::Usable(ED_VLANID, false);
    std::vector<int> leaveOut;
    if (!ColumnsLeftOut(leaveOut)) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOut(leaveOut)); });
    ResetEditor();
}

void TRSPANForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        Frame.Write(Request, TWrite::Delete(RowStatus, CBoxStatus));
        ResetEditor();
    });
    AddLayout();
}

void TRSPANForm::btnCloseClick(TObject*) {
    Close();
}

void TRSPANForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TRSPANForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    IngressPorts = EgressPorts = RedirectPorts = nullptr;
}
