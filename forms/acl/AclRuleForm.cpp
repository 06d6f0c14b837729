/*
 * A two-key rule window (profile ID and access ID) with a button column, a list, a stacking-port
 * panel and an editor panel. Subclasses lay out their fields through the Make helpers, bind
 * variables and set flags such as Egress, UsesReadFlag and DscpTosExclusive that choose among
 * variants. Every read and write goes through Frame on the request made in the constructor. When
 * UsesReadFlag is set, DataComplete records whether the last read has finished and gates Add, Edit
 * and Refresh. Action rules enable controls by the texts of the action combos. Place rules choose
 * between VLAN-based, port and port group places. A write marks the variables it leaves out
 * through MarkSkippedFields and then reads the table again.
 */
#include "forms/acl/AclRuleForm.h"

#include "forms/WindowLayout.h"
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvEditFormat.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "platform/CommandLine.h"
#include "platform/SysUtils.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

#include <optional>
#include <utility>

namespace {

// Shown by Add, Edit and Refresh when UsesReadFlag is set and DataComplete is still 0.
const char* const NotComplete = "Get data not complete.";

// The failure box of a write names the program, as its file name without the folder.
std::string ProgramFileName() {
    const std::string path = ParamStr(0);
    const size_t slash = path.find_last_of("/\\");
    // Both separators are accepted, so "dir/app" gives "app"; a path without any separator is
    // returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Ticked(TCheckBox* box) {
    // A null box counts as unticked, so a field a window does not have passes the checks that use
    // this.
    return box && box->Checked();
}

} // namespace

TAclRuleForm::TAclRuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height)
    : TBasicForm(AOwner), Frame(this) {
    SetBounds(Left(), Top(), width, height);
    SetColor(clBtnFace);
    // Two key variables, the two IDs, matching the key count of 2 given to AddRequest below.
    FieldKeyCount = 2;

    const layout::TCountedColumn column = layout::CountedColumn(
        this, layout::kAclColumn, "StaticText1", "",
        {{&GetButton, "GetButton", "Refresh", [this](TObject* s) { GetButtonClick(s); }},
         {&EditButton, "EditButton", "Edit", [this](TObject* s) { EditButtonClick(s); }},
         {&AddButton, "AddButton", "Add", [this](TObject* s) { AddButtonClick(s); }},
         {&DeleteButton, "DeleteButton", "Delete", [this](TObject* s) { DeleteButtonClick(s); }},
         {&AddCheckButton, "AddCheckButton", "Check All", [this](TObject* s) { AddCheckButtonClick(s); }},
         {&CleanCheButton, "CleanCheButton", "Clear Checks", [this](TObject* s) { CleanCheButtonClick(s); }},
         {&StopButton, "StopButton", "Stop", [this](TObject* s) { StopButtonClick(s); }},
         {&CloseButton, "CloseButton", "Close", [this](TObject* s) { CloseButtonClick(s); }}});
    Panel1 = column.Panel;
    StaticText1 = column.Counter;
    lblSamples = column.Samples;

    const layout::TListArea area = layout::ListArea(this, 150);
    Panel2 = area.Panel;
    ListView1 = area.List;
    StatusBar1 = area.Status;
    // The stacking-port panel sits at the bottom of Panel2, and the editor fills what remains.
    StackingPortPanel = layout::Panel(this, Panel2, "StackingPortPanel", alBottom, 150, bvRaised);
    pnlEditor = layout::Panel(this, Panel2, "pnlEditor", alClient, 41);

    // The key controls start on the editor panel; MakeKeyGroup can move them into a group of their
    // own.
    lblMaskID = AddLabel(pnlEditor, "Profile ID", 8, 8);
    MaskIDEdit = layout::Edit(this, pnlEditor, "MaskIDEdit", 90, 8, 50);
    lblAccessID = AddLabel(pnlEditor, "Access ID", 160, 8);
    AccessEdit = layout::Edit(this, pnlEditor, "AccessEdit", 230, 8, 50);
    VLANBaseChkBox = layout::Box(this, pnlEditor, "VLANBaseChkBox", "VLAN-based VID", 300, 8, 110);
    VLANBasedVIDEdit = layout::Edit(this, pnlEditor, "VLANBasedVIDEdit", 415, 8, 60);
    // The VID edit stays shut until the VLAN-based box opens it.
    VLANBasedVIDEdit->SetEnabled(false);
    // The hidden row combo holds the row status text a write sends, set to "createAndGo" or
    // "destroy" by the buttons.
    RowComboBox = layout::Combo(this, pnlEditor, "RowComboBox", 0, 0, 145);
    RowComboBox->SetVisible(false);

    // The request exists from the constructor on, before FormCreate binds the list and the fields
    // to it.
    Request = Frame.AddRequest(table, MVT_UMV, 2);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    VLANBaseChkBox->OnClick = [this](TObject* s) { VLANBaseChkBoxClick(s); };
}

TAclRuleForm::~TAclRuleForm() = default;

TLabel* TAclRuleForm::AddLabel(TWinControl* parent, const std::string& caption, int left, int top) {
    return layout::Label(this, parent, "", caption, left, top + 3);
}

TSplitter* TAclRuleForm::AddSplitter(TWinControl* parent, const std::string& name, TAlign align,
                                     TControl* against) {
    auto* bar = layout::Place<TSplitter>(this, parent, name, 0, 0, 3, 3);
    bar->SetAlign(align);
    // Realign orders the bars by their edges: placed against the control it resizes.
    switch (align) {
    case alTop:
        bar->SetBounds(0, against->Top() + against->Height(), parent->ClientWidth(), 3);
        break;
    case alBottom:
        bar->SetBounds(0, against->Top() - 3, parent->ClientWidth(), 3);
        break;
    default:
        bar->SetBounds(against->Left() - 3, 0, 3, parent->ClientHeight());
        break;
    }
    return bar;
}

void TAclRuleForm::AddSplitters() {
    Splitter2 = AddSplitter(Panel2, "Splitter2", alTop, ListView1);
    Splitter3 = AddSplitter(Panel2, "Splitter3", alBottom, StackingPortPanel);
}

TGroupBox* TAclRuleForm::MakeGroup(const std::string& name, const std::string& caption, int left, int top,
                                   int width, int height) {
    return layout::Group(this, pnlEditor, name, caption, left, top, width, height);
}

TCheckBox* TAclRuleForm::MakeFieldBox(TWinControl* parent, const std::string& name,
                                      const std::string& caption, int left, int top, int width, int tag) {
    TCheckBox* box = layout::Box(this, parent, name, caption, left, top + 2, width);
    // The tag groups controls for the action rule: controls tagged 1 are shut by "deny" and
    // "mirror" through DisableControlsByTag(1).
    box->Tag = tag;
    return box;
}

TEdit* TAclRuleForm::MakeFieldEdit(TWinControl* parent, const std::string& name, int left, int top, int width,
                                   int tag) {
    TEdit* edit = layout::Edit(this, parent, name, left, top, width);
    edit->Tag = tag;
    return edit;
}

TComboBox* TAclRuleForm::MakeFieldCombo(TWinControl* parent, const std::string& name, int left, int top,
                                        int width, int tag) {
    TComboBox* combo = layout::Combo(this, parent, name, left, top, width);
    combo->Tag = tag;
    return combo;
}

void TAclRuleForm::MakeFieldRow(TWinControl* group, const TAclRowColumns& columns, int top,
                                const TAclFieldRow& r) {
    // An indented row shifts its box 16 pixels right and narrows it by 16, so the control column
    // stays aligned. For example, BoxLeft 8 and BoxWidth 150 become 24 and 134.
    const int indent = r.Indented ? 16 : 0;
    *r.Box = MakeFieldBox(group, r.BoxName, r.Caption, columns.BoxLeft + indent, top,
                          columns.BoxWidth - indent, r.Tag);
    // A row given both an edit and a combo gets the edit; a row with neither gets only its box.
    if (r.Edit)
        *r.Edit = MakeFieldEdit(group, r.ControlName, columns.ControlLeft, top, columns.ControlWidth, r.Tag);
    else if (r.Combo)
        *r.Combo =
            MakeFieldCombo(group, r.ControlName, columns.ControlLeft, top, columns.ControlWidth, r.Tag);
}

void TAclRuleForm::MakeFieldRows(TWinControl* group, const TAclRowColumns& columns,
                                 std::initializer_list<TAclFieldRow> rows, int firstRow) {
    int row = firstRow;
    for (const TAclFieldRow& r : rows)
        MakeFieldRow(group, columns, Row(row++), r);
}

void TAclRuleForm::MakeFieldPairs(TWinControl* group, const TAclRowColumns& left, const TAclRowColumns& right,
                                  int top, std::initializer_list<TAclFieldRow> rows) {
    int i = 0;
    for (const TAclFieldRow& r : rows) {
        MakeFieldRow(group, i % 2 ? right : left, top + 26 * (i / 2), r);
        ++i;
    }
}

TGroupBox* TAclRuleForm::MakeKeyGroup(int width, const std::string& profileCaption,
                                      const std::string& accessCaption) {
    // The group is 74 pixels high, which holds two rows. The key labels and edits made by the
    // constructor move into it at Row(0) and Row(1).
    auto* group = MakeGroup("grpRule", "Rule", 8, 4, width, 74);
    lblMaskID->SetParent(group);
    lblMaskID->SetCaption(profileCaption);
    lblMaskID->SetLeft(10);
    lblMaskID->SetTop(Row(0) + 3);
    MaskIDEdit->SetParent(group);
    MaskIDEdit->SetBounds(120, Row(0), 60, 21);
    lblAccessID->SetParent(group);
    lblAccessID->SetCaption(accessCaption);
    lblAccessID->SetLeft(10);
    lblAccessID->SetTop(Row(1) + 3);
    AccessEdit->SetParent(group);
    AccessEdit->SetBounds(120, Row(1), 60, 21);
    lblAutoAssign = AddLabel(group, "0 = auto_assign", 190, Row(1));
    return group;
}

TCheckBox* TAclRuleForm::MakeKeyBox(TWinControl* parent, const char* name, bool checked, bool enabled) {
    // The box is never shown: it only carries a tick, and optionally a disabled state, for the
    // field it is bound to.
    auto* box = MakeFieldBox(parent, name, "", 0, 0, 10);
    if (checked) box->SetChecked(true);
    if (!enabled) box->SetEnabled(false);
    box->SetVisible(false);
    return box;
}

void TAclRuleForm::PlaceVlanBased(TWinControl* group, int top, const TAclRowColumns& columns) {
    VLANBaseChkBox->SetParent(group);
    // The box is placed 2 pixels lower than the edit, as MakeFieldBox does for every field row.
    VLANBaseChkBox->SetBounds(columns.BoxLeft, top + 2, columns.BoxWidth, 17);
    VLANBasedVIDEdit->SetParent(group);
    VLANBasedVIDEdit->SetBounds(columns.ControlLeft, top, columns.ControlWidth, 21);
}

void TAclRuleForm::MakeEgressPermitRows(TWinControl* group, const TAclRowColumns& columns,
                                        TCheckBox*& enablePriority, const char* dscpEditName) {
    // Every row after Permit carries Tag 1, so "deny" and "mirror" shut them while the Permit row
    // stays open.
    MakeFieldRows(
        group, columns,
        {ComboRow("cbxPermit", "Permit", Action.cbxPermit, "PermitComboBox", Action.PermitComboBox),
         ComboRow("cbxEnablePriority", "Enable Priority", enablePriority, "EnablePriorityComboBox",
                  Action.EnablePriorityComboBox, 1),
         EditRow("cbxPriority", "Priority (0-7)", Action.cbxPriority, "PriorityEdit", Action.PriorityEdit, 1),
         ComboRow("cbxEnableReplaceDSCP", "Enable Replace DSCP", Action.cbxEnableReplaceDSCP,
                  "EnableReplaceDSCPComboBox", Action.EnableReplaceDSCPComboBox, 1),
         EditRow("cbxEnableDSCPValue", "DSCP Value (0-63)", Action.cbxEnableDSCPValue, dscpEditName,
                 Action.DSCPEdit, 1)});
}

void TAclRuleForm::MakePlaceRows(TWinControl* group, const TAclRowColumns& c,
                                 std::initializer_list<TAclPlaceRow> order) {
    int row = 0;
    for (TAclPlaceRow place : order) {
        const int top = Row(row++);
        switch (place) {
        case TAclPlaceRow::VlanBased:
            PlaceVlanBased(group, top, c);
            break;
        case TAclPlaceRow::PortGroup:
            Place.cbxPortGroup =
                MakeFieldBox(group, "cbxPortGroup", "Port Group (1-64)", c.BoxLeft, top, c.BoxWidth);
            Place.PortGroupEdit = MakeFieldEdit(group, "PortGroupEdit", c.ControlLeft, top, c.ControlWidth);
            // The place edits start shut; ExclusivePlace opens one when its box is ticked.
            Place.PortGroupEdit->SetEnabled(false);
            break;
        case TAclPlaceRow::Port:
            Place.PortChkBox = MakeFieldBox(group, "PortChkBox", "Port", c.BoxLeft, top, c.BoxWidth);
            Place.PortEdit = MakeFieldEdit(group, "PortEdit", c.ControlLeft, top, c.ControlWidth);
            Place.PortEdit->SetEnabled(false);
            break;
        case TAclPlaceRow::TimeRange:
            // Only the edit carries Tag 1: "deny" shuts it, the box stays.
            Place.cbxTimeRange =
                MakeFieldBox(group, "cbxTimeRange", "Time Range", c.BoxLeft, top, c.BoxWidth);
            Place.TimeRangeEdit =
                MakeFieldEdit(group, "TimeRangeEdit", c.ControlLeft, top, c.ControlWidth, 1);
            break;
        }
    }
}

TCheckBox* TAclRuleForm::MakeRowStatusBox(TWinControl* group) {
    // The row status box is hidden, and the hidden row combo moves into the same group.
    auto* box = MakeFieldBox(group, "cbxRow", "Row Status", 0, 0, 10);
    box->SetVisible(false);
    RowComboBox->SetParent(group);
    return box;
}

void TAclRuleForm::AddAutoAssignNote() {
    lblAutoAssign = AddLabel(pnlEditor, "0 = auto_assign", 490, 8);
    lblAutoAssign->Font()->SetColor(clRed);
}

TComboBox* TAclRuleForm::MakeOwnerGroup(int top, int width, const char* comboName) {
    auto* other = MakeGroup("grpOther", "Other", 8, top, width, 44);
    AddLabel(other, "Owner", 8, 16);
    auto* owner = MakeFieldCombo(other, comboName, 60, 14, 110);
    // The owner combo only shows the row's value and stays disabled.
    owner->SetEnabled(false);
    return owner;
}

void TAclRuleForm::WireActionRules() {
    // Only the combos a window made get a handler; the rules themselves also return early on a
    // null combo.
    if (Action.PermitComboBox)
        Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    if (Action.EnablePriorityComboBox)
        Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    if (Action.EnableReplaceDSCPComboBox)
        Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) {
            EnableReplaceDSCPComboBoxChange(s);
        };
    if (Action.RepTosStateComboBox)
        Action.RepTosStateComboBox->OnChange = [this](TObject* s) { RepTosStateComboBoxChange(s); };
}

bool TAclRuleForm::CheckReplaceBoth() {
    // Replace DSCP and replace ToS may not both be ticked; a window without one of the boxes
    // always passes.
    if (!Ticked(Action.cbxEnableReplaceDSCP) || !Ticked(Action.cbxRepTosState)) return true;
    ShowMessage(ReplaceBothRefusal);
    return false;
}

bool TAclRuleForm::CheckActionFilled(TCheckBox* enablePriority, const char* message, bool withTos,
                                     TCheckBox* rowStatus) {
    // A pair whose box is null is skipped. With withTos false, the two ToS pairs are nulled, so
    // their controls are not required. The first empty ticked field stops the check with the
    // message.
    const std::pair<TCheckBox*, TControl*> fields[] = {
        {enablePriority, Action.EnablePriorityComboBox},
        {Action.cbxPriority, Action.PriorityEdit},
        {Action.cbxReplacePriority, Action.ReplacePriorityComboBox},
        {Action.cbxPermit, Action.PermitComboBox},
        {rowStatus, RowComboBox},
        {Action.cbxEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox},
        {Action.cbxEnableDSCPValue, Action.DSCPEdit},
        {withTos ? Action.cbxRepTosState : nullptr, Action.RepTosStateComboBox},
        {withTos ? Action.cbxRepTosValue : nullptr, Action.TosValueEdit},
    };
    for (const auto& [box, control] : fields)
        if (box && !CheckRequiredIfChecked(box, control, message)) return false;
    return true;
}

bool TAclRuleForm::CheckIngressPlace() {
    // A VLAN-based rule needs its VID; otherwise a port must be chosen in the selector.
    if (VLANBaseChkBox->Checked()) return CheckRequired(VLANBasedVIDEdit, "Some check field is empty.");
    return CheckPortChosen();
}

void TAclRuleForm::BindPortList(int varIndex) {
    PortListIndex = varIndex;
    // The port list has no single control. Null entries keep FieldCheckBoxes and ValueControls
    // aligned with the variable indexes, and the boxes are bound only when a selector exists.
    if (PortSelector) Request->BindCheckBoxes(varIndex, AllPortIndexList(), PortSelector->PortBoxes());
    FieldCheckBoxes->Add(nullptr);
    ValueControls->Add(nullptr);
}

void TAclRuleForm::BindKeyField(int varIndex, const std::string& format, TEdit* edit, TCheckBox* box) {
    BindEditField(Request, varIndex, format, edit, box);
    // The key formats are kept so KeysPassTheirFormats can test the key texts against the same
    // formats they were bound with.
    FKeyFormats.emplace_back(edit, format);
}

void TAclRuleForm::BindPlain(int varIndex, TControl* control) {
    if (auto* combo = dynamic_cast<TComboBox*>(control))
        Request->BindComboBox(varIndex, combo);
    else
        Request->BindControl(varIndex, control);
    // A plain variable has no field box; the null entry keeps both lists aligned with the variable
    // index.
    FieldCheckBoxes->Add(nullptr);
    ValueControls->Add(control);
}

void TAclRuleForm::FormCreate(TObject* /*Sender*/) {
    // The egress windows place a rule by one of three boxes, not by the selector.
    if (Egress()) {
        Place.PortChkBox->OnClick = [this](TObject* s) { PortChkBoxClick(s); };
        Place.cbxPortGroup->OnClick = [this](TObject* s) { cbxPortGroupClick(s); };
        if (Place.cbxTimeRange) Place.cbxTimeRange->OnClick = [this](TObject* s) { cbxTimeRangeClick(s); };
        // Egress windows hide the port panel and its splitter; ingress windows fill that panel
        // with the port selector.
        StackingPortPanel->SetVisible(false);
        if (Splitter3) Splitter3->SetVisible(false);
    } else {
        CreatePortSelector(StackingPortPanel, PortColumns);
    }
    try {
        Request->BindListView(ListView1, true);
        BindFields();
        Frame.SetStatusBar(StatusBar1);
        if (ReportRequestStatus) Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        // FieldCount is taken after BindFields, from the request's variable list.
        FieldCount = Request->Request.VarList.GetCount();
        // The editor is cleared and its rules applied before the first read, so the controls start
        // in add mode with their default texts.
        OpenEditor();
        AddMode();
        Request->Request.Active = true;
        // Without a read-finished flag the request reports its own outcomes.
        if (UsesReadFlag) {
            Request->OnGetResult = [this](KvSNMPRequest2Controls* s, const KvSNMPError* e) { GetDone(s, e); };
            Request->OnSetResult = [this](KvSNMPRequest2Controls* s, const KvSNMPError* e) { SetDone(s, e); };
        }
        // GetDone sets this back to 1; the catch below also sets it, so a failed create does not
        // leave the buttons gated.
        DataComplete = 0;
        Read();
        AfterFirstRead();
    } catch (const std::exception& e) {
        DataComplete = 1;
        ShowStatusText(e.what());
    }
}

void TAclRuleForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
    Frame.Close(ListView1);
    Request = nullptr;
    Action = caFree;
}

bool TAclRuleForm::Read() {
    // Comparing error serials reports only a failure recorded by this Get, not an older one still
    // held by the request.
    const int64_t serial = Request->Request.GetErrorSerial();
    const bool ok = Request->Get();
    // A blocking read with no status line to say its failure in: a box.
    if (!ok && Request->Mode == 0 && !ReportRequestStatus && Request->Request.GetErrorSerial() != serial) {
        const KvSNMPError failure = Request->Request.LastFailure();
        Request->ReportGetError(&failure);
    }
    return ok;
}

void TAclRuleForm::GetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E) {
    // The flag is set on every outcome, so a failed read also opens the gated buttons.
    DataComplete = 1;
    // A failed read is said: the list may be empty or stale.
    if (E && E->Code != 0) Sender->ReportGetError(E);
}

void TAclRuleForm::SetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E) {
    DataComplete = 1;
    // A nonzero code shows a box titled with the program's file name. An answer without a code
    // goes to the request's status, and a null answer changes nothing but the flag.
    if (E && E->Code != 0)
        Application->MessageBox(E->Message, ProgramFileName(), MB_OK);
    else if (E)
        Sender->ShowStatus(E->Message);
}

void TAclRuleForm::ShowStatusText(const std::string& text) {
    Frame.ShowStatus(text);
}

void TAclRuleForm::AddMode() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    MaskIDEdit->SetEnabled(true);
    AccessEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
}

void TAclRuleForm::ClearEditor() {
    // Every bound control is reset and every field box unticked. The state combos then read
    // "disabled", Permit reads "deny", and the row status reads "createAndGo". ResetOwnFields lets
    // a window clear its own extra fields.
    ResetValueControls(ValueControls);
    UncheckBoxes(FieldCheckBoxes);
    MaskIDEdit->SetText("");
    AccessEdit->SetText("");
    for (TComboBox* c : {Action.EnablePriorityComboBox, Action.ReplacePriorityComboBox,
                         Action.EnableReplaceDSCPComboBox, Action.RepTosStateComboBox})
        if (c) c->SetText("disabled");
    if (Action.PermitComboBox) Action.PermitComboBox->SetText("deny");
    RowComboBox->SetText("createAndGo");
    VLANBaseChkBox->SetChecked(false);
    if (PortSelector) PortSelector->UncheckAllPorts();
    ResetOwnFields();
    Frame.UpdateSampleCounter();
}

void TAclRuleForm::OpenEditor() {
    // The rules run after clearing, so enabling matches the default texts; for example, "deny"
    // shuts the Tag 1 fields.
    ClearEditor();
    RunRules();
    if (Egress()) RunPlaceRules();
}

void TAclRuleForm::RefreshEditor() {
    // The action rules run on the cleared defaults before add mode. The second clear resets the
    // values the rules may have left behind, while the enabled states set by the rules stay.
    ClearEditor();
    RunActionRules();
    AddMode();
    ClearEditor();
}

void TAclRuleForm::AfterWrite(bool add) {
    // An edited rule stays selected with its values.
    if (!add) return;
    AddMode();
    // ResetEditor is the window's hook for the editor after an add.
    ResetEditor();
}

void TAclRuleForm::AfterFailedRefresh() {
    AddMode();
    ClearEditor();
}

void TAclRuleForm::AfterFailedWrite() {
    AddMode();
    ClearEditor();
}

void TAclRuleForm::RunActionRules() {
    // With DscpTosExclusive set and both combos at "disabled", the DSCP rule opens the ToS state
    // and the ToS rule then opens the DSCP state, so both choices stay available.
    EnableReplaceDSCPComboBoxChange(nullptr);
    EnablePriorityComboBoxChange(nullptr);
    RepTosStateComboBoxChange(nullptr);
}

void TAclRuleForm::RunRules() {
    RunActionRules();
    RunOwnRules();
    // Permit runs last, so "deny" or "mirror" shuts the Tag 1 controls the earlier rules may have
    // opened.
    PermitComboBoxChange(nullptr);
}

// ---- action rules

void TAclRuleForm::PermitComboBoxChange(TObject* /*Sender*/) {
    if (!Action.PermitComboBox) return;
    const std::string action = Action.PermitComboBox->Text();
    // "deny" shuts the Tag 1 controls and the mirror group. "mirror" shuts the Tag 1 controls,
    // then opens the mirror group and enables the Permit box and combo again after the Tag 1 pass.
    if (action == "deny" || action == "mirror") {
        DisableControlsByTag(1);
        if (action == "mirror") {
            EnableControls({Action.cbxMirrorGroup, Action.MirrorGroupEdit});
            EnableControls({Action.cbxPermit, Action.PermitComboBox});
        } else {
            DisableControls({Action.cbxMirrorGroup, Action.MirrorGroupEdit});
        }
        return;
    }
    // Any other action opens the Tag 1 controls and then reruns the three state rules, so fields
    // whose state combo reads "disabled" close again.
    EnableControlsByTag(1);
    EnablePriorityComboBoxChange(nullptr);
    EnableReplaceDSCPComboBoxChange(nullptr);
    RepTosStateComboBoxChange(nullptr);
    DisableControls({Action.cbxMirrorGroup, Action.MirrorGroupEdit});
}

void TAclRuleForm::EnablePriorityComboBoxChange(TObject* /*Sender*/) {
    if (!Action.EnablePriorityComboBox) return;
    std::initializer_list<TControl*> fields = {Action.cbxPriority, Action.PriorityEdit,
                                               Action.cbxReplacePriority, Action.ReplacePriorityComboBox};
    // Only the exact text "enabled" opens the priority fields; anything else shuts all four.
    if (Action.EnablePriorityComboBox->Text() == "enabled")
        EnableControls(fields);
    else
        DisableControls(fields);
}

void TAclRuleForm::EnableReplaceDSCPComboBoxChange(TObject* /*Sender*/) {
    if (!Action.EnableReplaceDSCPComboBox) return;
    const std::string state = Action.EnableReplaceDSCPComboBox->Text();
    // When not exclusive, only the DSCP value follows its combo, and a text that is neither
    // "disabled" nor "enabled" changes nothing.
    if (!DscpTosExclusive) {
        if (state == "disabled")
            DisableControls({Action.DSCPEdit, Action.cbxEnableDSCPValue});
        else if (state == "enabled")
            EnableControls({Action.DSCPEdit, Action.cbxEnableDSCPValue});
        return;
    }
    // When exclusive, opening the DSCP value shuts the ToS state, and the ToS rule below does the
    // reverse, so only one replacement can be chosen at a time.
    if (state == "disabled") {
        DisableControls({Action.DSCPEdit, Action.cbxEnableDSCPValue});
        EnableControls({Action.cbxRepTosState, Action.RepTosStateComboBox});
    } else if (state == "enabled") {
        EnableControls({Action.DSCPEdit, Action.cbxEnableDSCPValue});
        DisableControls({Action.cbxRepTosState, Action.RepTosStateComboBox});
    }
}

void TAclRuleForm::RepTosStateComboBoxChange(TObject* /*Sender*/) {
    if (!Action.RepTosStateComboBox) return;
    const std::string state = Action.RepTosStateComboBox->Text();
    if (!DscpTosExclusive) {
        // When not exclusive, any ToS state text other than "disabled" opens the ToS value.
        if (state == "disabled")
            DisableControls({Action.TosValueEdit, Action.cbxRepTosValue});
        else
            EnableControls({Action.TosValueEdit, Action.cbxRepTosValue});
        return;
    }
    if (state == "disabled") {
        DisableControls({Action.TosValueEdit, Action.cbxRepTosValue});
        EnableControls({Action.cbxEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox});
    } else if (state == "enabled") {
        EnableControls({Action.TosValueEdit, Action.cbxRepTosValue});
        DisableControls({Action.cbxEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox});
    }
}

// ---- place rule: a VLAN-based rule applies to every port

void TAclRuleForm::VLANBaseChkBoxClick(TObject* /*Sender*/) {
    if (Egress()) {
        // On an egress window the VLAN is one of three exclusive places; passing true empties the
        // VID edit when the box is unticked.
        ExclusivePlace(VLANBaseChkBox, VLANBasedVIDEdit, true);
        return;
    }
    // On an ingress window a VLAN-based rule covers every port: it ticks them all and locks the
    // selector. Unticking clears the ports and unlocks it.
    if (VLANBaseChkBox->Checked()) {
        if (PortSelector) {
            PortSelector->CheckAllPorts();
            PortSelector->SetEnabled(false);
        }
        EnableControl(VLANBasedVIDEdit);
    } else {
        DisableControl(VLANBasedVIDEdit);
        if (PortSelector) {
            PortSelector->UncheckAllPorts();
            PortSelector->SetEnabled(true);
        }
    }
}

void TAclRuleForm::PortChkBoxClick(TObject* /*Sender*/) {
    ExclusivePlace(Place.PortChkBox, Place.PortEdit, false);
}

void TAclRuleForm::cbxPortGroupClick(TObject* /*Sender*/) {
    ExclusivePlace(Place.cbxPortGroup, Place.PortGroupEdit, false);
}

void TAclRuleForm::cbxTimeRangeClick(TObject* /*Sender*/) {
    if (!Place.cbxTimeRange || !Place.TimeRangeEdit) return;
    const bool on = Place.cbxTimeRange->Checked();
    Place.TimeRangeEdit->SetEnabled(on);
    // The colour follows the enabled state: clWindow when open, clMenu when shut.
    Place.TimeRangeEdit->SetColor(on ? clWindow : clMenu);
}

void TAclRuleForm::RunPlaceRules() {
    // Each place box goes through its click handler, in the order VLAN, port group, port, time
    // range.
    VLANBaseChkBoxClick(VLANBaseChkBox);
    cbxPortGroupClick(Place.cbxPortGroup);
    PortChkBoxClick(Place.PortChkBox);
    cbxTimeRangeClick(Place.cbxTimeRange);
}

void TAclRuleForm::ExclusivePlace(TCheckBox* box, TEdit* edit, bool emptyWhenOff) {
    const std::pair<TCheckBox*, TEdit*> places[] = {{VLANBaseChkBox, VLANBasedVIDEdit},
                                                    {Place.PortChkBox, Place.PortEdit},
                                                    {Place.cbxPortGroup, Place.PortGroupEdit}};
    // A ticked box opens its own box and edit. Plain enabling, which keeps the edit's text, is
    // used only when PlaceOpensPlainly is set and the edit is not emptied when off. The other two
    // places are then shut.
    if (box->Checked()) {
        if (PlaceOpensPlainly && !emptyWhenOff)
            SetEnabledAll(true, {box, edit});
        else
            EnableControls({box, edit});
        for (const auto& [other, otherEdit] : places) {
            if (other == box) continue;
            if (PlaceShutUnticks)
                DisableControl(other);
            else
                other->SetEnabled(false);
            DisableControl(otherEdit);
        }
        return;
    }
    // An unticked box shuts its own edit, emptying it only when emptyWhenOff is set, and reopens
    // the other two places.
    if (emptyWhenOff)
        DisableControl(edit);
    else
        edit->SetEnabled(false);
    for (const auto& [other, otherEdit] : places)
        if (other != box) EnableControls({other, otherEdit});
}

// ---- writes

void TAclRuleForm::MarkSkippedFields(TAccessMarkGuard& marks) {
    // With VLAN-based ticked, the port variable is left out because the rule covers every port;
    // unticked, the VLAN variable is left out. An index below 0 means the window has no such
    // variable.
    MarkUncheckedSkip(marks);
    const int portIndex = Egress() ? PortIndex : PortListIndex;
    if (VLANBaseChkBox->Checked()) {
        if (portIndex >= 0) marks.Mark(portIndex);
    } else if (VlanBasedIndex >= 0) {
        marks.Mark(VlanBasedIndex);
    }
    if (!Egress() || !OnePlaceOnly) return;
    // The first place ticked is the rule's; the other two stay out.
    const std::pair<TCheckBox*, int> places[] = {{VLANBaseChkBox, VlanBasedIndex},
                                                 {Place.PortChkBox, PortIndex},
                                                 {Place.cbxPortGroup, PortGroupIndex}};
    TCheckBox* chosen = nullptr;
    // The first box that is both ticked and enabled, in the order VLAN, port, port group, is
    // chosen. For example, with port and port group both ticked, port is kept and the VLAN and
    // port group variables are marked. With none ticked, all three are marked.
    for (const auto& [box, index] : places)
        if (!chosen && box->Checked() && box->Enabled()) chosen = box;
    for (const auto& [box, index] : places)
        if (box != chosen && index >= 0) marks.Mark(index);
}

bool TAclRuleForm::ValidateInput() {
    // Checks run in this order: both keys, the window's fields, the DSCP and ToS pair, then the
    // places. The first refusal ends the check.
    if (!CheckRequired(MaskIDEdit, KeyRefusal)) return false;
    if (!CheckRequired(AccessEdit, "Access ID must be set.")) return false;
    if (!ValidateFields()) return false;
    if (!CheckReplaceBoth()) return false;
    if (Egress()) {
        // One place at most, or none: the rule then applies everywhere.
        return CheckRequiredIfChecked(Place.cbxPortGroup, Place.PortGroupEdit,
                                      "Some check field is empty.") &&
               CheckRequiredIfChecked(Place.PortChkBox, Place.PortEdit, "Some check field is empty.") &&
               CheckRequiredIfChecked(VLANBaseChkBox, VLANBasedVIDEdit, "Some check field is empty.");
    }
    return CheckIngressPlace();
}

void TAclRuleForm::Write(bool add) {
    // The token expires if the form is freed while the write waits, and the form's members are
    // then no longer touched.
    const std::weak_ptr<void> alive = AliveToken();
    try {
        // A settings write with no read of its own; the added step marks the skipped variables on
        // the guard before sending.
        Frame.Write(Request, TWrite::Settings().NoRead().Also(
                                 [this](TAccessMarkGuard& marks) { MarkSkippedFields(marks); }));
    } catch (const std::exception& e) {
        if (alive.expired()) return;
        // The write has put the marks back.
        AfterFailedWrite();
        DataComplete = 1;
        ShowStatusText(e.what());
        return;
    }
    if (alive.expired() || Frame.Closing()) return;
    // After a write, the read runs again and DataComplete waits for it; AfterWrite then decides
    // the editor's state.
    DataComplete = 0;
    Read();
    AfterWrite(add);
}

bool TAclRuleForm::KeysPassTheirFormats() {
    for (const auto& [edit, format] : FKeyFormats) {
        // Each key text that is not empty is parsed against the format it was bound with. The
        // first one that fails is refused with the parser's message.
        if (edit->Text().empty()) continue; // the window's own check names the missing key
        KvEditFormat parsed;
        int width = 0;
        ParseEditFormat(format, parsed, width);
        std::string message;
        if (CheckEditText(parsed, edit->Text(), message)) continue;
        return RefuseField(edit, message);
    }
    return true;
}

bool TAclRuleForm::IsListed(const std::string& profile, const std::string& access) const {
    for (int row = 0; row < ListView1->Items()->Count(); ++row) {
        TListItem* item = ListView1->Items()->Item(row);
        // A duplicate has the same caption (profile ID) and the same first sub item (access ID);
        // rows without sub items never match.
        if (item->SubItems()->Count() > 0 && item->Caption() == profile &&
            item->SubItems()->Strings(0) == access)
            return true;
    }
    return false;
}

void TAclRuleForm::AddButtonClick(TObject* /*Sender*/) {
    if (Frame.Closing()) return;
    // The read flag blocks Add only when AddWaitsForRead is set as well.
    if (UsesReadFlag && AddWaitsForRead && !DataComplete) {
        ShowMessage(NotComplete);
        return;
    }
    // A walk still running is given time to end; if it does not end in time, nothing is sent.
    if (!SettleWalk()) return;
    Request->Request.Active = true;
    if (!CheckInput()) return;
    if (IsListed(MaskIDEdit->Text(), AccessEdit->Text())) {
        RefuseField(MaskIDEdit, DuplicateRefusal);
        return;
    }
    // A window with a Permit box requires it to be ticked before adding.
    if (Action.cbxPermit && !Action.cbxPermit->Checked()) {
        RefuseField(Action.PermitComboBox, PermitRefusal);
        return;
    }
    // The row status is set to "createAndGo" last, after every check has passed, so the write
    // creates the row.
    RowComboBox->SetText("createAndGo");
    Write(true);
}

void TAclRuleForm::EditButtonClick(TObject* /*Sender*/) {
    if (Frame.Closing()) return;
    // With EditByRowStatus set, the hidden row combo routes the click: "createAndGo" adds and
    // "destroy" deletes, and any other text edits the row.
    if (EditByRowStatus) {
        // The checks come first; a row whose status reads "createAndGo" is
        // added, one that reads "destroy" deleted.
        if (!CheckInput()) return;
        if (RowComboBox->Text() == "createAndGo") {
            AddButtonClick(AddButton);
            return;
        }
        if (RowComboBox->Text() == "destroy") {
            DeleteButtonClick(DeleteButton);
            return;
        }
    }
    if (UsesReadFlag && !DataComplete) {
        ShowMessage(NotComplete);
        return;
    }
    // With EditByRowStatus set, the checks have already run above.
    if (!EditByRowStatus && !CheckInput()) return;
    if (!SettleWalk()) return;
    Request->Request.Active = true;
    // The row status stays the row's own: the selection put it in the combo.
    Write(false);
}

void TAclRuleForm::DeleteButtonClick(TObject* /*Sender*/) {
    if (Frame.Closing()) return;
    // A rule is named by both IDs; a cleared editor names none.
    if (MaskIDEdit->Text().empty() || AccessEdit->Text().empty()) return;
    // The write makes the request active again, or after Stop it would send
    // nothing; a walk still running goes on beside it.
    if (!SettleStoppedWalk()) return;
    // Only the row status column is written, as "destroy", and the call blocks until the write
    // ends. A failure goes to the request's status output or, when there is none, to the form's
    // status line.
    RowComboBox->SetText("destroy");
    try {
        // The status alone, blocking.
        Frame.Write(Request, TWrite::EachColumn({RowStatusIndex}).NoRead().Blocked());
    } catch (const std::exception& e) {
        if (Request->HasStatusOutput())
            Request->ShowStatus(e.what());
        else
            ShowStatusText(e.what()); // not lost where the request shows nothing
    }
    // The table is read again and AfterDelete runs whatever the delete's outcome. When
    // UsesReadFlag is set and a read is still pending, this refresh shows NotComplete instead of
    // reading.
    GetButtonClick(GetButton);
    AfterDelete();
}

void TAclRuleForm::GetButtonClick(TObject* /*Sender*/) {
    if (Frame.Closing()) return;
    if (UsesReadFlag && !DataComplete) {
        ShowMessage(NotComplete);
        return;
    }
    try {
        // Refresh first stops any walk, which also sets DataComplete to 1, before the
        // read-complete flag is cleared again for the new read.
        StopButtonClick(StopButton);
        // A stopped walk ends at its next answer: let it, or it would go on
        // as this read once the request is active again.
        if (!SettleStoppedWalk()) return;
        Request->Request.Active = true;
        RefreshEditor();
        DataComplete = 0;
        // A Get that returns false sets the flag back, so the gate does not stay shut for a read
        // that will not finish.
        if (!Read()) DataComplete = 1;
    } catch (const std::exception& e) {
        DataComplete = 1;
        AfterFailedRefresh();
        ShowStatusText(e.what());
    }
}

void TAclRuleForm::AddCheckButtonClick(TObject* /*Sender*/) {
    // Every enabled field box is ticked, and CheckOwnBoxes lets the window tick boxes of its own.
    CheckEnabledBoxes(FieldCheckBoxes);
    CheckOwnBoxes(true);
}

void TAclRuleForm::CleanCheButtonClick(TObject* /*Sender*/) {
    UncheckBoxes(FieldCheckBoxes);
    CheckOwnBoxes(false);
}

bool TAclRuleForm::SettleStoppedWalk() {
    // A stopped walk ends at its next answer: let it, or it would go on as
    // the next read once the request is active again. A running one goes on.
    if (Request->Request.Active) return true;
    return SettleWalk();
}

bool TAclRuleForm::SettleWalk() {
    // WaitIdle is bounded by the request's exchange time. False means the request is still busy,
    // and the caller gives up.
    return Frame.WaitIdle(Request, TFeatureFrame::ExchangeBoundMs(Request));
}

void TAclRuleForm::StopButtonClick(TObject* /*Sender*/) {
    Frame.Stop(Request);
    // A stopped walk counts as complete, so the gated buttons open again.
    DataComplete = 1;
}

void TAclRuleForm::CloseButtonClick(TObject* /*Sender*/) {
    // Any walk is stopped before the window closes.
    StopButtonClick(StopButton);
    Close();
}

void TAclRuleForm::ListView1Click(TObject* /*Sender*/) {
    if (TListItem* item = ListView1->Selected())
        SelectRow(item);
    else
        DeselectRow();
}

void TAclRuleForm::EditMode(TListItem* item) {
    // The keys come from the caption and the first sub item and are locked, so an edit cannot move
    // the rule to another key.
    MaskIDEdit->SetText(item->Caption());
    AccessEdit->SetText(item->SubItems()->Count() > 0 ? item->SubItems()->Strings(0) : "");
    EditButton->SetEnabled(true);
    DeleteButton->SetEnabled(true);
    MaskIDEdit->SetEnabled(false);
    AccessEdit->SetEnabled(false);
    AddButton->SetEnabled(false);
}

void TAclRuleForm::DeselectRow() {
    // The editor is cleared before the rules run, so the enabled states match the default texts.
    AddMode();
    ClearEditor();
    RunRules();
    if (Egress()) RunPlaceRules();
}

void TAclRuleForm::SelectRow(TListItem* item) {
    // The keys and buttons are set before the rules run; the places are set after them.
    EditMode(item);
    RunRules();
    if (Egress()) {
        SelectEgressPlaces(item);
        RunPlaceRules();
    } else {
        SelectIngressPlace(item);
    }
}

void TAclRuleForm::SelectIngressPlace(TListItem* item) {
    // The selection has put the row's ports into the boxes; unticking
    // "VLAN-based VID" clears them, so they come back for a port rule.
    std::vector<bool> rowPorts;
    if (PortSelector)
        for (TCheckBox* b : PortSelector->PortBoxes())
            rowPorts.push_back(b && b->Checked());
    SelectPlace(item, VlanBasedIndex, 4094, VLANBaseChkBox, VLANBasedVIDEdit);
    // The saved ticks come back only when the row is not VLAN-based. Boxes beyond the shorter of
    // the two lists are left as they are.
    if (PortSelector && !VLANBaseChkBox->Checked()) {
        const auto boxes = PortSelector->PortBoxes();
        for (size_t i = 0; i < boxes.size() && i < rowPorts.size(); ++i)
            if (boxes[i]) boxes[i]->SetChecked(rowPorts[i]);
    }
}

void TAclRuleForm::SelectEgressPlaces(TListItem* item) {
    SelectPlace(item, VlanBasedIndex, 4094, VLANBaseChkBox, VLANBasedVIDEdit);
    SelectPlace(item, PortIndex, 768, Place.PortChkBox, Place.PortEdit);
    SelectPlace(item, PortGroupIndex, 64, Place.cbxPortGroup, Place.PortGroupEdit);
}

void TAclRuleForm::SelectPlace(TListItem* item, int varIndex, int high, TCheckBox* box, TEdit* edit) {
    // A place is the row's when its cell holds a number in range; its box's
    // rule runs before the number goes into the edit.
    std::optional<int64_t> number;
    // Variable 0 is the caption, so it never holds a place; variable n reads sub item n-1. A
    // strict cell must convert with StrToInt and lie within 1 to high. Otherwise AclIntegerInRange
    // gives the number or nothing.
    if (varIndex > 0 && varIndex - 1 < item->SubItems()->Count()) {
        const std::string cell = item->SubItems()->Strings(varIndex - 1);
        if (StrictPlaceCells) {
            const int n = StrToInt(cell); // a cell without a number ends the handler here
            if (n >= 1 && n <= high) number = n;
        } else {
            number = AclIntegerInRange(cell, 1, high);
        }
    }
    // For example, with high 64, a cell "12" ticks the box and writes "12", while "65" unticks the
    // box and leaves the edit's text as it was.
    box->SetChecked(number.has_value());
    if (number) edit->SetText(std::to_string(*number));
}
