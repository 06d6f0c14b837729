/*
 * Shows the MSTP instance table and edits one row through a panel below the list. An
 * MSTPNewRequestEdits request walks MSTPVLANUnitVarDefs. TransformRow turns each arriving row's
 * eight VLAN block bitmaps into list texts, and PrepareSet turns them back before a Set. The
 * panel's checkboxes choose which fields a write carries. Add and Edit set EditMode and the ticks,
 * write through WriteTicked, and then read the table again. Delete goes through a confirmed
 * row-status write. IsVlanBlockList checks each ticked block text before Edit sends anything.
 */
#include "forms/l2/MSTPPortinstanceUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvTextChecks.h"
#include "mibdefs/Oid_mainunit.h"
#include "vcl/Dialogs.h"

#include <charconv>
#include <cstdint>

using namespace layout;

TMSTPVLANUnitForm* MSTPVLANUnitForm = nullptr;

namespace {

// Eight blocks of 512 VLAN bits each; the last block's label stops at 4094.
constexpr int kBlocks = 8;
constexpr int kBlockSize = 512;
// Columns of MSTPVLANUnitVarDefs: the instance, its eight VLAN blocks, then
// the settings and read-only state of the instance.
enum {
    kInstanceId,
    kFirstBlock,
    kType = kFirstBlock + kBlocks,
    kStatus,
    kPriority,
    kDesignatedRoot,
    kExternalRootCost,
    kRegionalRoot,
    kInternalRootCost,
    kDesignatedBridge,
    kRootPort,
    kMaxAge,
    kForwardDelay,
    kLastTopologyChange,
    kTopologyChanges,
    kRemainingHops,
    kRowStatus,
};
// Pins the layout: instance 0, blocks 1 to 8, type 9, and then fourteen more columns up to row
// status 23.
static_assert(kRowStatus == 23);
// Of the eight blocks, only the first and the last are named in this list.
constexpr TColumnName Columns[] = {{kInstanceId, "Instance ID"},
                                   {kFirstBlock, "1-512"},
                                   {kFirstBlock + 7, "3585-4094"},
                                   {kType, "Type"},
                                   {kStatus, "Status"},
                                   {kPriority, "Priority"},
                                   {kDesignatedRoot, "Designated Root Bridge"},
                                   {kExternalRootCost, "External Root Cost"},
                                   {kRegionalRoot, "Regional Root Bridge"},
                                   {kInternalRootCost, "Internal Root Cost"},
                                   {kDesignatedBridge, "Designated Bridge"},
                                   {kRootPort, "Root Port"},
                                   {kMaxAge, "Max Age"},
                                   {kForwardDelay, "Forward Delay"},
                                   {kLastTopologyChange, "Last Topology Change"},
                                   {kTopologyChanges, "Top Changes Count"},
                                   {kRemainingHops, "Remain Hops"},
                                   {kRowStatus, "Row Status"}};
// Used as the block checkbox captions and in the refusal text, indexed by block number 0 to 7.
const char* const kBlockLabels[kBlocks] = {"1-512",     "513-1024",  "1025-1536", "1537-2048",
                                           "2049-2560", "2561-3072", "3073-3584", "3585-4094"};

// Prefers the global window pointer and otherwise casts the request's owner. A null result makes
// PrepareSet stop after the base preparation.
TMSTPVLANUnitForm* WindowOf(KvSNMPRequest2Edits* request) {
    if (MSTPVLANUnitForm) return MSTPVLANUnitForm;
    return dynamic_cast<TMSTPVLANUnitForm*>(request->Owner.Get());
}

bool ReadNumber(const std::string& text, int64_t& value) {
    // At most nine characters, so any accepted number fits easily. The whole text must parse:
    // "12a" stops at 'a' and is refused, as are spaces.
    if (text.empty() || text.size() > 9) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

// 0: relative (1-512), 1: the block's own VLANs, -1: neither; 2 for 0,
// which names no VLAN and sits on either side.
int SideOf(int64_t n, int block) {
    // Example for block 2: first = 2*512+1 = 1025 and last = 1536. Then 1030 gives 1, 300 gives 0,
    // and 700 gives -1. For block 0 the block range is 1 to 512, which already returns 0. For
    // block 7 the range is 3585 to 4094.
    if (n == 0) return 2;
    if (n >= 1 && n <= kBlockSize) return 0;
    const int64_t first = int64_t(block) * kBlockSize + 1;
    const int64_t last = block == kBlocks - 1 ? 4094 : first + kBlockSize - 1;
    return n >= first && n <= last ? 1 : -1;
}

} // namespace

bool IsVlanBlockList(const std::string& text, int block) {
    if (text.empty()) return false;
    // The loop runs while start is at most the size, so a trailing comma leaves an empty last item
    // that ReadNumber refuses, as it does "1,,2". After the final item, start becomes size+1 and
    // the loop ends.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        const size_t dash = item.find('-');
        int64_t first = 0, last = 0;
        // An item with a second dash, such as "1-2-3", fails because its right part "2-3" does not
        // parse completely.
        if (dash == std::string::npos) {
            if (!ReadNumber(item, first)) return false;
            last = first;
        } else if (!ReadNumber(item.substr(0, dash), first) || !ReadNumber(item.substr(dash + 1), last)) {
            return false;
        }
        // A descending range such as "9-3" is refused.
        if (last < first) return false;
        const int from = SideOf(first, block);
        const int to = SideOf(last, block);
        // Example for block 2: "1-5,1030" passes (sides 0,0 and then 1). "5-1030" fails, because
        // its ends lie on sides 0 and 1. "0-1030" passes, because 0 goes with either side.
        if (from < 0 || to < 0 || (from != 2 && to != 2 && from != to)) return false;
    }
    return true;
}

std::string VlanBlockRefusal(int block) {
    return std::string("Please input a valid VLAN list in ") + kBlockLabels[block] + ".";
}

void MSTPNewRequestEdits::TransformRow() {
    // Rows are converted only when a list view is bound. Block k's value at column kFirstBlock+k
    // is replaced by its list text.
    if (!ListView) return;
    for (int k = 0; k < kBlocks; ++k) {
        KvSNMPVar* var = Request.VarList.GetVar(kFirstBlock + k);
        var->Value = HexToPortList(var->Value, k, false);
    }
}

void MSTPNewRequestEdits::PrepareSet() {
    // The base preparation runs first, and this step then overwrites selected values.
    KvSNMPRequest2Edits::PrepareSet();
    TMSTPVLANUnitForm* window = WindowOf(this);
    if (!window) return;
    KvSNMPVarList& list = Request.VarList;
    // For an Add, the instance ID is taken from VIDEdit and the row status from the text "4". The
    // method returns before any block is converted.
    if (window->EditMode == 1) {
        list.GetVar(kInstanceId)->Value = window->VIDEdit->Text();
        list.GetVar(kRowStatus)->Value = "4";
        return;
    }
    // For an Edit, only ticked blocks are converted. PortListToHex rewrites the copied text in
    // place, and the result is stored into the block's column.
    for (int k = 0; k < kBlocks; ++k) {
        if (!window->cbxVlanRange[size_t(k)]->Checked()) continue;
        std::string text = window->VLANRangeEdit[size_t(k)]->Text();
        PortListToHex(text);
        list.GetVar(kFirstBlock + k)->Value = text;
    }
}

TMSTPVLANUnitForm::TMSTPVLANUnitForm(TComponent* AOwner) : TBasicForm(AOwner) {
    ExpectColumns(MSTPVLANUnitVarDefs, Columns);
    SetName("MSTPVLANUnitForm");
    SetWidth(970);
    SetHeight(640);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    GetButton = buttons.Button(0, "GetButton", "Refresh");
    EditButton = buttons.Button(1, "EditButton", "Edit");
    AddButton = buttons.Button(2, "AddButton", "Add");
    DeleteButton = buttons.Button(3, "DeleteButton", "Delete");
    CheckButton = buttons.Button(4, "CheckButton", "Check All");
    UncheckButton = buttons.Button(5, "UncheckButton", "Clear Checks");
    CloseButton = buttons.Button(6, "CloseButton", "Close");
    StopButton = buttons.Button(7, "StopButton", "Stop");
    // The stop button stays hidden, and the sample box takes its slot 7 in the button column.
    StopButton->SetVisible(false);
    StaticText1 = buttons.SampleBox(7, "StaticText1");

    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 262);
    // The key checkbox is hidden, ticked and disabled, so the instance ID stays selected and the
    // user cannot untick it.
    chkVID = Box(this, EditorPanel, "chkVID", "", 12, 26, 16);
    chkVID->SetVisible(false);
    chkVID->SetChecked(true);
    chkVID->SetEnabled(false);
    Label(this, EditorPanel, "VIDLabel", "VLAN ID ", 12, 29);
    VIDEdit = Edit(this, EditorPanel, "VIDEdit", 152, 26, 110);
    Label(this, EditorPanel, "RangeGroupLabel", "VLAN Range List", 12, 54);
    for (int k = 0; k < kBlocks; ++k) {
        const int top = 72 + 23 * k;
        cbxVlanRange[size_t(k)] =
            Box(this, EditorPanel, "cbxVlanRange" + std::to_string(k + 1), kBlockLabels[k], 12, top + 2, 136);
        VLANRangeEdit[size_t(k)] =
            Edit(this, EditorPanel, "VLANRangeEdit" + std::to_string(k + 1), 152, top, 110);
    }
    const char* readOnly[11] = {"Designated Root Bridge",
                                "External Root Cost",
                                "Regional Root Bridge",
                                "Internal Root Cost",
                                "Designated Bridge",
                                "Root Port",
                                "Max Age",
                                "Forward Delay",
                                "Last Topology Change",
                                "Topology Changes Count",
                                "Remain Hops"};
    // Eight rows per column, with a new column every 290 pixels. For example, i=10 gives left =
    // 282+290 = 572 and top = 26+2*26 = 78.
    auto row = [&](int i, int& left, int& top) {
        left = 282 + 290 * (i / 8);
        top = 26 + 26 * (i % 8);
    };
    int left = 0, top = 0;
    row(0, left, top);
    cbxType = Box(this, EditorPanel, "cbxType", "Type", left, top + 2, 170);
    TypeComboBox = Combo(this, EditorPanel, "TypeComboBox", left + 172, top, 100);
    row(1, left, top);
    cbxState = Box(this, EditorPanel, "cbxState", "State", left, top + 2, 170);
    StateComboBox = Combo(this, EditorPanel, "StateComboBox", left + 172, top, 100);
    row(2, left, top);
    CheckBoxPriority = Box(this, EditorPanel, "CheckBoxPriority", "Priority", left, top + 2, 170);
    PriorityEdit = Edit(this, EditorPanel, "PriorityEdit", left + 172, top, 100);
    for (int i = 0; i < 11; ++i) {
        row(3 + i, left, top);
        CheckBoxes[size_t(i)] =
            Box(this, EditorPanel, "CheckBox" + std::to_string(i + 1), readOnly[i], left, top + 2, 170);
        Edits[size_t(i)] = Edit(this, EditorPanel, "Edit" + std::to_string(i + 1), left + 172, top, 100);
    }
    // The row status controls are hidden; Add ticks cbxRow itself.
    cbxRow = Box(this, EditorPanel, "cbxRow", "Row Status", 12, 240, 100);
    RowComboBox = Combo(this, EditorPanel, "RowComboBox", 152, 238, 110);
    cbxRow->SetVisible(false);
    RowComboBox->SetVisible(false);

    ListView1 = ReportList(this, this, "ListView1", alClient);
    // Scaled here and once more by the base when the screen is not at 96 dpi.
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TMSTPVLANUnitForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest<MSTPNewRequestEdits>(MSTPVLANUnitVarDefs, MVT_UMV, 1);
        FRequest->BindListView(ListView1, true);
        Frame.UpdateSampleCounter();
        FieldCount = FRequest->Request.VarList.GetCount();
        // The instance ID is the single key field, at column 0.
        FieldKeyCount = 1;
        // A value out of its edit's range stays there to be corrected, and
        // is refused again before a write would take it.
        FRequest->Constraint->KeepRefusedText = true;
        BindEditField(FRequest, kInstanceId, "%i{n1x4096l4}", VIDEdit, chkVID);
        for (int k = 0; k < kBlocks; ++k)
            BindEditField(FRequest, kFirstBlock + k, "%s", VLANRangeEdit[size_t(k)], cbxVlanRange[size_t(k)]);
        BindComboField(FRequest, kType, TypeComboBox, cbxType);
        BindComboField(FRequest, kStatus, StateComboBox, cbxState);
        BindEditField(FRequest, kPriority, "%i{n0x61440l5}", PriorityEdit, CheckBoxPriority);
        // The read-only columns after the priority, each in its own edit.
        for (int i = 0; i < 11; ++i) {
            const int var = kDesignatedRoot + i;
            // The root and bridge identifiers and the last topology change are bound as text, and
            // the other read-only columns as integers.
            const bool text = var == kDesignatedRoot || var == kRegionalRoot || var == kDesignatedBridge ||
                              var == kLastTopologyChange;
            BindEditField(FRequest, var, text ? "%s" : "%i", Edits[size_t(i)], CheckBoxes[size_t(i)]);
        }
        BindComboField(FRequest, kRowStatus, RowComboBox, cbxRow);
        // Tells the base form which column holds the row status.
        RowStatusIndex = kRowStatus;
        ResetChildControls(this, true, true, true);
        AddLayout();
        Frame.ReportTo(FRequest);
        FRequest->Get();
        NoSelectionButtons();
        Frame.UpdateSampleCounter();
    });
    Frame.UpdateSampleCounter();
    SetCaption("STP Instance Control Table: " + AgentIpText);
}

void TMSTPVLANUnitForm::AddLayout() {
    // Everything on the panel is disabled except the instance ID edit, which is where a new
    // instance is typed.
    DisableChildControls(this, true, true, true);
    VIDEdit->SetEnabled(true);
    VIDEdit->SetColor(clWindow);
}

void TMSTPVLANUnitForm::NoSelectionButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
}

// The window keeps no read gate: a read, Add, Edit or Delete starts whenever
// it is asked for; the request itself does not start a second walk beside a
// running one.
void TMSTPVLANUnitForm::GetButtonClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
    Frame.UpdateSampleCounter();
}

void TMSTPVLANUnitForm::ListView1Click(TObject*) {
    // Clicking empty space returns the panel to the Add layout with every tick cleared.
    if (!ListView1->Selected()) {
        NoSelectionButtons();
        UncheckBoxes(FieldCheckBoxes);
        ResetChildControls(this, true, true, true);
        AddLayout();
        return;
    }
    EditButton->SetEnabled(true);
    DeleteButton->SetEnabled(true);
    AddButton->SetEnabled(false);
    // With a row selected, the ID edit, the read-only edits, the type and state combos and their
    // checkboxes are locked. The VLAN block and priority fields stay editable.
    EnableChildControls(this, true, true, true);
    VIDEdit->SetEnabled(false);
    VIDEdit->SetColor(clBtnFace);
    for (size_t i = 0; i < Edits.size(); ++i) {
        Edits[i]->SetEnabled(false);
        Edits[i]->SetColor(clMenu);
        CheckBoxes[i]->SetEnabled(false);
    }
    for (TComboBox* combo : {TypeComboBox, StateComboBox}) {
        combo->SetEnabled(false);
        combo->SetColor(clMenu);
    }
    cbxType->SetEnabled(false);
    cbxState->SetEnabled(false);
}

bool TMSTPVLANUnitForm::WriteTicked() {
    // One SET, sent and left to its answer (a refusal shows in its box); the
    // marks of the unticked fields are gone again before anything else runs.
    return Frame.Guard([&] {
        Frame.Write(FRequest, TWrite::Settings().NoRead().Unawaited().Also(
                                  [this](TAccessMarkGuard& marks) { MarkUncheckedSkip(marks); }));
    });
}

void TMSTPVLANUnitForm::AddButtonClick(TObject*) {
    // The typed ID is checked again, because refused text is kept in its edit.
    if (!FRequest || !FRequest->Constraint->Recheck(VIDEdit)) return;
    // Every tick is cleared, then only the key and row status are ticked, so the Add carries just
    // those two columns.
    UncheckBoxes(FieldCheckBoxes);
    chkVID->SetChecked(true);
    cbxRow->SetChecked(true);
    EditMode = 1;
    const std::weak_ptr<void> alive = AliveToken();
    // A failed Add is shown in the status line, not dropped.
    const bool written = WriteTicked();
    // The table is read again only if the write went out and the window survived it.
    if (!written || alive.expired() || Frame.Closing() || !FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TMSTPVLANUnitForm::EditButtonClick(TObject*) {
    if (!FRequest) return;
    // Each ticked block must be a list the block can hold, and a ticked
    // priority within its range; nothing is sent otherwise.
    for (int k = 0; k < kBlocks; ++k) {
        // Unticked and disabled blocks are skipped; the first bad block is refused and stops the
        // whole Edit.
        if (!cbxVlanRange[size_t(k)]->Checked() || !cbxVlanRange[size_t(k)]->Enabled()) continue;
        if (!IsVlanBlockList(VLANRangeEdit[size_t(k)]->Text(), k)) {
            RefuseField(VLANRangeEdit[size_t(k)], VlanBlockRefusal(k));
            return;
        }
    }
    if (CheckBoxPriority->Checked() && CheckBoxPriority->Enabled() &&
        !FRequest->Constraint->Recheck(PriorityEdit))
        return;
    chkVID->SetChecked(true);
    EditMode = 2;
    const std::weak_ptr<void> alive = AliveToken();
    const bool written = WriteTicked();
    // The window may have been closed during the write, so nothing is touched if it was freed.
    if (alive.expired() || Frame.Closing() || !FRequest) return;
    if (written) {
        UncheckBoxes(FieldCheckBoxes);
        ResetChildControls(this, true, true, true);
        Frame.Guard([&] { FRequest->Get(); });
        Frame.UpdateSampleCounter();
    }
    // Runs whether the write succeeded or not, so Edit and Delete stay off until the next click on
    // a row.
    NoSelectionButtons();
}

void TMSTPVLANUnitForm::DeleteButtonClick(TObject*) {
    if (!FRequest) return;
    const std::weak_ptr<void> alive = AliveToken();
    // The row status column is written with "destroy" through ConfirmDeleteRow.
    Frame.Guard([&] { ConfirmDeleteRow(FRequest, kRowStatus, "destroy"); });
    if (alive.expired() || Frame.Closing()) return;
    // The panel returns to the Add layout whatever the confirm or the write did, as long as the
    // window still exists.
    NoSelectionButtons();
    UncheckBoxes(FieldCheckBoxes);
    ResetChildControls(this, true, true, true);
    AddLayout();
}

void TMSTPVLANUnitForm::CheckButtonClick(TObject*) {
    CheckEnabledBoxes(FieldCheckBoxes);
}

void TMSTPVLANUnitForm::UncheckButtonClick(TObject*) {
    UncheckBoxes(FieldCheckBoxes);
}

void TMSTPVLANUnitForm::CloseButtonClick(TObject*) {
    Close();
}

void TMSTPVLANUnitForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    FRequest = nullptr;
    // The window is freed when it closes.
    Action = caFree;
}
