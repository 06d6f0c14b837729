/*
 * Runs the link aggregation trunk table form. The constructor lays out the list, the editor and a
 * page control and wires the handlers. FormCreate adds a member-port page, then binds one request
 * to the list, the index edit, a hidden master-port edit, the member boxes and the type and hidden
 * state combos before reading. The master port is typed as a unit and a port and folded into one
 * flat number in the hidden edit before any write, and a visible state combo mirrors the hidden
 * one. Add, Set and Delete each validate, write without an automatic read and reread through
 * BT_GetClick; when a guarded step does not finish, the editor falls back to add mode.
 */
#include "forms/l2/PortTrunk.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_mainunit.h"
#include "platform/Beep.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"
#include "vcl/WinApi.h"

#include <charconv>

TPortTrunkForm* PortTrunkForm = nullptr;

namespace {

// Column indexes of the request's variables. Columns pairs each index with its list caption, and
// the constructor passes both, along with PortTrunkVarDefs, to ExpectColumns.
enum { VarIndex, VarMaster, VarMembers, VarFlooding, VarType, VarState };
constexpr TColumnName Columns[] = {{VarIndex, "Index"},          {VarMaster, "Master Port"},
                                   {VarMembers, "Member Ports"}, {VarFlooding, "Flooding Ports"},
                                   {VarType, "Trunk Type"},      {VarState, "State"}};

// Applied only when StackModeText is "enabled".
const int kMaxMembers = 8;

// The whole text as a decimal number; -1 when it is not one.
int NumberOf(const std::string& text) {
    // For example, "7" gives 7, while "7x" gives -1 because parsing stops before the end, and ""
    // gives -1. A number too large for int fails with an error code and also gives -1, but a typed
    // "-1" cannot be told apart from a failure.
    int value = -1;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end && !text.empty() ? value : -1;
}

} // namespace

TPortTrunkForm::TPortTrunkForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    // Checks the column table against the variable definitions before any control exists.
    ExpectColumns(PortTrunkVarDefs, Columns);
    SetCaption("Link Aggregation Trunk Port Table");
    SetPosition(poMainFormCenter);
    SetWidth(650);
    SetHeight(480);

    StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kDefaultPanel);
    Panel2 = layout::Place<TPanel>(this, this, "Panel2", 546, 0, 96, 434);
    Panel2->SetAlign(alRight);
    Panel2->SetBevelOuter(bvNone);
    BT_Get = layout::Button(this, Panel2, "BT_Get", "Refresh", 10, 12);
    BT_Set = layout::Button(this, Panel2, "BT_Set", "Add", 10, 44);
    SetBtn = layout::Button(this, Panel2, "SetBtn", "Set", 10, 76);
    BT_Delete = layout::Button(this, Panel2, "BT_Delete", "Delete", 10, 108);
    BT_Close = layout::Button(this, Panel2, "BT_Close", "Close", 10, 140);

    Panel4 = layout::Place<TPanel>(this, this, "Panel4", 0, 0, 546, 434);
    Panel4->SetAlign(alClient);
    Panel4->SetBevelOuter(bvNone);
    LV_PortTrunk = layout::Place<TListView>(this, Panel4, "LV_PortTrunk", 0, 0, 546, 150);
    LV_PortTrunk->SetAlign(alTop);
    Panel1 = layout::Place<TPanel>(this, Panel4, "Panel1", 0, 150, 546, 64);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Label2 = layout::Label(this, Panel1, "Label2", "Index (1-32)", 8, 10);
    ED_Index = layout::Place<TEdit>(this, Panel1, "ED_Index", 8, 28, 70, 21);
    GroupBox1 = layout::Place<TGroupBox>(this, Panel1, "GroupBox1", 90, 4, 176, 52);
    GroupBox1->SetCaption("Master Port");
    Label5 = layout::Label(this, GroupBox1, "Label5", "Unit : ", 8, 24);
    UnitEdit = layout::Place<TEdit>(this, GroupBox1, "UnitEdit", 42, 20, 40, 21);
    Label6 = layout::Label(this, GroupBox1, "Label6", "Port : ", 92, 24);
    UnitPortEdit = layout::Place<TEdit>(this, GroupBox1, "UnitPortEdit", 126, 20, 40, 21);
    Label3 = layout::Label(this, Panel1, "Label3", "Trunk Type", 278, 10);
    Combo_Type = layout::Place<TComboBox>(this, Panel1, "Combo_Type", 278, 28, 110, 21);
    Label4 = layout::Label(this, Panel1, "Label4", "State", 400, 10);
    ComboBox1 = layout::Place<TComboBox>(this, Panel1, "ComboBox1", 400, 28, 110, 21);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->Items()->Add("enable");
    ComboBox1->Items()->Add("disable");
    // Held for the request, never shown.
    ED_MasterPort = layout::Place<TEdit>(this, Panel1, "ED_MasterPort", 0, 0, 40, 21);
    ED_MasterPort->SetVisible(false);
    // Bound to the state column but hidden; ComboBox1, with its fixed enable and disable items, is
    // the copy the user sees, and the two are kept in step in LV_PortTrunkClick, Combo_StateChange
    // and SetBtnClick.
    Combo_State = layout::Place<TComboBox>(this, Panel1, "Combo_State", 0, 0, 80, 21);
    Combo_State->SetVisible(false);
    Label1 = layout::Label(this, Panel1, "Label1", "Name", 0, 0);
    Label1->SetVisible(false);
    ED_Name = layout::Place<TEdit>(this, Panel1, "ED_Name", 0, 0, 40, 21);
    ED_Name->SetVisible(false);
    PortEdit = layout::Place<TEdit>(this, Panel1, "PortEdit", 0, 0, 40, 21);
    PortEdit->SetVisible(false);
    PageControl1 = layout::Place<TPageControl>(this, Panel4, "PageControl1", 0, 214, 546, 220);
    PageControl1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    BT_Delete->OnClick = [this](TObject* s) { BT_DeleteClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    LV_PortTrunk->OnClick = [this](TObject* s) { LV_PortTrunkClick(s); };
    // Unit and port edits accept digits only, through UnitEditKeyPress.
    for (TEdit* edit : {UnitEdit, UnitPortEdit, PortEdit})
        edit->OnKeyPress = [this](TObject* s, char& key) { UnitEditKeyPress(s, key); };
    Combo_State->OnChange = [this](TObject* s) { Combo_StateChange(s); };

    // Scaling runs after every control is placed, and the status bar is handed to Frame only
    // afterwards.
    ScaleDesignedForm(this);
    GroupBox1->SetVisible(true);
    Frame.SetStatusBar(StatusBar1);
}

void TPortTrunkForm::FormCreate(TObject*) {
    // The member page is made before the request, so BindCheckBoxes has its port boxes.
    MemberPorts = Frame.AddPortPage("Member Ports", PageControl1, nullptr, 0);
    PageControl1->SetActivePageIndex(0);
    try {
        Request = Frame.AddRequest(PortTrunkVarDefs, MVT_UMV, 1);
        Request->Mode = 0;
        // An index out of its range stays typed, refused again by Add.
        Request->Constraint->KeepRefusedText = true;
        Request->BindListView(LV_PortTrunk, true);
        TListColumns* columns = LV_PortTrunk->Columns();
        // Zero-width columns stay hidden. Of the visible ones, Member Ports gets 180 and the rest
        // get 85.
        for (int i = 0; i < columns->Count(); ++i)
            if (columns->Items(i)->Width() != 0)
                columns->Items(i)->SetWidth(columns->Items(i)->Caption() == "Member Ports" ? 180 : 85);
        Request->BindEdits(VarIndex, "%i{n1x32}", ED_Index);
        Request->BindEdits(VarMaster, "%i", ED_MasterPort);
        Request->BindCheckBoxes(VarMembers, AllPortIndexList(), MemberPorts->PortBoxes());
        Request->BindComboBox(VarType, Combo_Type);
        Request->BindComboBox(VarState, Combo_State);
        Frame.ReportTo(Request);
        Request->Request.Timeout = 300;
    } catch (const Exception& e) {
        Frame.ShowStatus(e.Message);
    }
    BT_GetClick(this);
    // The visible state combo stays disabled until a row is selected.
    ComboBox1->SetEnabled(false);
}

// Looks a column up by caption. Column 0 is the item caption and column i is SubItems(i - 1); for
// instance, State at column 5 reads SubItems(4). A missing caption or a short row gives an empty
// string.
std::string TPortTrunkForm::Cell(TListItem* row, const std::string& column) const {
    TListColumns* columns = LV_PortTrunk->Columns();
    for (int i = 0; i < columns->Count(); ++i) {
        if (columns->Items(i)->Caption() != column) continue;
        if (i == 0) return row->Caption();
        return i - 1 < row->SubItems()->Count() ? row->SubItems()->Strings(i - 1) : std::string();
    }
    return std::string();
}

void TPortTrunkForm::ResetEditor() {
    UnitEdit->SetText("");
    PortEdit->SetText("");
    UnitPortEdit->SetText("");
    // MemberPorts is null once FormClose has run.
    if (MemberPorts) MemberPorts->UncheckAllPorts();
}

// Add mode: only Add is enabled, and Set and Delete wait for a row.
void TPortTrunkForm::ToAddMode() {
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
}

void TPortTrunkForm::BT_GetClick(TObject*) {
    // No read is started while the form is closing or without a request.
    if (Frame.Closing() || !Request) return;
    const bool done = Frame.Guard([this] {
        Frame.StartRead(Request);
        ED_Index->SetEnabled(true);
        ED_Index->SetColor(clWindow);
        ED_Index->SetText("");
        ED_Name->SetText("");
        ResetEditor();
        ToAddMode();
    });
    // If the guarded read did not finish, the editor is still emptied and returned to add mode.
    if (!done && !Frame.Closing()) {
        ResetEditor();
        ToAddMode();
    }
}

void TPortTrunkForm::LV_PortTrunkClick(TObject*) {
    TListItem* row = LV_PortTrunk->Selected();
    // Clearing the selection unlocks the index and returns every control to add mode.
    if (!row) {
        ED_Index->SetEnabled(true);
        ED_Index->SetColor(clWindow);
        ED_Index->SetText("");
        ED_Name->SetText("");
        ResetEditor();
        SetBtn->SetEnabled(false);
        BT_Set->SetEnabled(true);
        BT_Delete->SetEnabled(false);
        ComboBox1->SetEnabled(false);
        Combo_Type->SetItemIndex(-1);
        ComboBox1->SetItemIndex(-1);
        return;
    }
    ED_Index->SetColor(clBtnFace);
    ED_Index->SetEnabled(false);
    SetBtn->SetEnabled(true);
    BT_Set->SetEnabled(false);
    BT_Delete->SetEnabled(true);
    ComboBox1->SetEnabled(true);
    // Splits the flat master port into unit and port, with unparsable or negative text taken as 0.
    // With P ports per unit, m = P + 3 gives unit 2, port 3, and m = P gives unit 1, port P; m = 0
    // gives unit 1, port 0.
    const int m = std::max(0, NumberOf(ED_MasterPort->Text()));
    const int q = (m - 1) / kPortsPerUnit;
    UnitEdit->SetText(std::to_string(q + 1));
    UnitPortEdit->SetText(std::to_string(m - kPortsPerUnit * q));
    const std::string state = Cell(row, "State");
    // Any state text other than enable or disable clears the visible combo.
    ComboBox1->SetItemIndex(state == "enable" ? 0 : state == "disable" ? 1 : -1);
}

// Unit u and port p give (u - 1) * P + p. An unparsable unit counts as -1, and a unit of 0 can
// give a value below 1; MasterPortChecked then refuses both by range.
bool TPortTrunkForm::MasterPortValid(int64_t& m) {
    // The port number alone decides; the unit only places it.
    const int port = NumberOf(UnitPortEdit->Text());
    if (port <= 0) {
        ShowMessage("set valid master port");
        return false;
    }
    m = (int64_t(NumberOf(UnitEdit->Text())) - 1) * kPortsPerUnit + port;
    return true;
}

bool TPortTrunkForm::MasterPortChecked(int64_t m) {
    // A master port that names no port box is refused where its box would be
    // looked up.
    if (m < 1 || m > int64_t(MemberPorts->PortBoxes().size())) {
        ShowMessage("set valid master port");
        return false;
    }
    // The master port has to be one of the ticked members.
    if (MemberPorts->PortBoxes()[size_t(m - 1)]->Checked()) return true;
    return RefuseField(UnitPortEdit, "Master port must be checked.");
}

bool TPortTrunkForm::MemberCountValid() {
    // Outside stack mode the member count is not checked. Within it, the ninth ticked box is
    // unticked and refused, and fewer than two members are refused.
    if (StackModeText != "enabled") return true;
    int count = 0;
    for (TCheckBox* box : MemberPorts->PortBoxes()) {
        if (!box->Checked()) continue;
        if (++count > kMaxMembers) {
            box->SetChecked(false);
            ShowMessage("The trunk member can't over eight.");
            return false;
        }
    }
    if (count < 2) {
        ShowMessage("You must choose at least two members.");
        return false;
    }
    return true;
}

void TPortTrunkForm::BT_SetClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    if (ED_Index->Text().empty()) {
        RefuseField(ED_Index, "The index should not be empty.");
        return;
    }
    // Index clashes are found by comparing text with the row captions, so "05" does not match "5".
    for (int i = 0; i < LV_PortTrunk->Items()->Count(); ++i) {
        if (LV_PortTrunk->Items()->Item(i)->Caption() == ED_Index->Text()) {
            RefuseField(ED_Index, "The Index must be different.");
            return;
        }
    }
    // Because KeepRefusedText keeps out-of-range text, the index is refused here again.
    if (!Request->Constraint->Recheck(ED_Index)) return;
    if (UnitEdit->Text().empty()) {
        RefuseField(UnitEdit, "The Unit should not be empty.");
        return;
    }
    if (UnitPortEdit->Text().empty()) {
        RefuseField(UnitPortEdit, "The Port should not be empty.");
        return;
    }
    int64_t m = 0;
    if (!MasterPortValid(m)) return;
    if (Combo_Type->ItemIndex() < 0) {
        RefuseField(Combo_Type, "Please choose trunk type.");
        return;
    }
    // Master ports of existing rows are compared as numbers, using the Master Port column.
    const bool done = Frame.Guard([this, m] {
        for (int i = 0; i < LV_PortTrunk->Items()->Count(); ++i) {
            if (NumberOf(Cell(LV_PortTrunk->Items()->Item(i), "Master Port")) == m) {
                RefuseField(UnitEdit, "The master port must be different.");
                return;
            }
        }
        if (!MasterPortChecked(m)) return;
        // The hidden bound edit carries the flat number into the write.
        ED_MasterPort->SetText(std::to_string(m));
        // The new row is written with the create status value.
        SelectStatusValue(Request, VarState, Combo_State, kCreateAndGoDestroy.Create);
        if (!MemberCountValid()) return;
        // NoRead means the reread comes only from BT_GetClick, which also resets the editor to add
        // mode.
        Frame.Write(Request, TWrite::Settings().NoRead());
        BT_GetClick(this);
    });
    if (!done && !Frame.Closing()) {
        ResetEditor();
        ToAddMode();
    }
}

void TPortTrunkForm::SetBtnClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    // Only the selected group can be changed: its index edit is locked.
    if (ED_Index->Text().empty() || !LV_PortTrunk->Selected()) {
        ShowMessage("Please select trunk group.");
        return;
    }
    if (UnitEdit->Text().empty()) {
        RefuseField(UnitEdit, "The Unit should not be empty.");
        return;
    }
    if (UnitPortEdit->Text().empty()) {
        RefuseField(UnitPortEdit, "The Port should not be empty.");
        return;
    }
    const bool done = Frame.Guard([this] {
        // The visible state choice is copied into the bound hidden combo before the write.
        Combo_State->SetItemIndex(ComboBox1->ItemIndex());
        int64_t m = 0;
        if (!MasterPortValid(m)) return;
        // The flat number is stored before the member check; Add stores it only after that check.
        ED_MasterPort->SetText(std::to_string(m));
        if (!MasterPortChecked(m)) return;
        if (!MemberCountValid()) return;
        Frame.Write(Request, TWrite::Settings().NoRead());
        // The visible combo is refreshed from the hidden one after the write.
        ComboBox1->SetItemIndex(Combo_State->ItemIndex());
        // The index is unlocked and emptied so the form leaves edit mode before rereading.
        ED_Index->SetColor(clWhite);
        ED_Index->SetEnabled(true);
        ED_Index->SetText("");
        ED_Name->SetText("");
        BT_GetClick(this);
    });
    if (!done && !Frame.Closing()) {
        ResetEditor();
        ToAddMode();
    }
}

void TPortTrunkForm::BT_DeleteClick(TObject*) {
    if (Frame.Closing() || !Request) return;
    if (ED_Index->Text().empty() || !LV_PortTrunk->Selected()) {
        RefuseField(ED_Index, "Please select trunk group.");
        return;
    }
    const bool done = Frame.Guard([this] {
        // Everything but the index and the state stays out, as read-only.
        Frame.Write(Request, TWrite::Delete(VarState, Combo_State).NoRead().MarkAs(readonly));
        BT_GetClick(this);
        // After the reread no row is selected, so the visible state combo is locked again.
        ComboBox1->SetEnabled(false);
    });
    if (!done && !Frame.Closing()) {
        ResetEditor();
        ToAddMode();
    }
}

void TPortTrunkForm::UnitEditKeyPress(TObject*, char& Key) {
    // Digits and backspace (8) pass through; any other key is swallowed with a beep.
    if ((Key >= '0' && Key <= '9') || Key == 8) return;
    Key = 0;
    MessageBeep(MB_OK);
}

// Other texts leave the visible combo as it is.
void TPortTrunkForm::Combo_StateChange(TObject*) {
    const std::string text = Combo_State->Text();
    if (text == "enable") ComboBox1->SetItemIndex(0);
    if (text == "disable") ComboBox1->SetItemIndex(1);
}

void TPortTrunkForm::BT_CloseClick(TObject*) {
    Close();
}

void TPortTrunkForm::FormClose(TObject*, TCloseAction& Action) {
    // Once both pointers are cleared, later handlers return at their Request checks and
    // ResetEditor skips the member page.
    Frame.Close(LV_PortTrunk);
    Request = nullptr;
    MemberPorts = nullptr;
    Action = caFree;
}
