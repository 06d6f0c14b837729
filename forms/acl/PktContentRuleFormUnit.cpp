/*
 * Builds the packet content rule window on the shared ACL rule form and binds its fields to the
 * columns of PktContentRuleVarDefs. The profile and access IDs are the keys. Four chunk values are
 * shown read-only beside editable chunk contents. The permit, priority, DSCP, ToS and mirror
 * actions, the ports and an optional VLAN complete the rule. Every editable value except the owner
 * and the ports is paired with a check box, which Check All and Clear Checks tick or untick
 * together. The inherited priority, DSCP, ToS and permit combo handlers are rerun after clears,
 * row loads and mode changes, so dependent fields follow their combos.
 */
#include "forms/acl/PktContentRuleFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclChecks.h"
#include "gui/FieldRefusal.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

TPktContentRuleForm* PktContentRuleForm = nullptr;

namespace {

// Column order of PktContentRuleVarDefs; the constructor passes both to ExpectColumns. Chunk value
// and content columns alternate, so chunk i's value is Chunk1Value + 2i and its content is Chunk1
// + 2i. For i = 2 that gives 6 and 7, which are Chunk3Value and Chunk3.
enum {
    ProfileId,
    AccessId,
    Chunk1Value,
    Chunk1,
    Chunk2Value,
    Chunk2,
    Chunk3Value,
    Chunk3,
    Chunk4Value,
    Chunk4,
    EnablePriority,
    Priority,
    ReplacePriority,
    EnableReplaceDscp,
    Dscp,
    Permit,
    Ports,
    RowStatus,
    OwnerColumn,
    EnableReplaceTos,
    TosValue,
    VlanBased,
    MirrorGroup
};
constexpr TColumnName Columns[] = {{ProfileId, "Profile ID"},
                                   {AccessId, "Access ID"},
                                   {Chunk1Value, "Chunk 1 Value"},
                                   {Chunk1, "Chunk 1"},
                                   {Chunk2Value, "Chunk 2 Value"},
                                   {Chunk2, "Chunk 2"},
                                   {Chunk3Value, "Chunk 3 Value"},
                                   {Chunk3, "Chunk 3"},
                                   {Chunk4Value, "Chunk 4 Value"},
                                   {Chunk4, "Chunk 4"},
                                   {EnablePriority, "Enable Priority"},
                                   {Priority, "Priority"},
                                   {ReplacePriority, "Replace Priority"},
                                   {EnableReplaceDscp, "Enable Replace DSCP"},
                                   {Dscp, "Replace DSCP Value"},
                                   {Permit, "Permit"},
                                   {Ports, "Rule Port"},
                                   {RowStatus, "Row Status"},
                                   {OwnerColumn, "Owner"},
                                   {EnableReplaceTos, "Enable Replace Tos"},
                                   {TosValue, "Replace Tos Value"},
                                   {VlanBased, "VLAN-based ID"},
                                   {MirrorGroup, "Port Mirror"}};

// Refusal text handed to CheckActionFilled in ValidateInput.
const char* const CheckedEmpty = "Some checked field is empty.";

} // namespace

TPktContentRuleForm::TPktContentRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, PktContentRuleVarDefs, 789, 700) {
    ExpectColumns(PktContentRuleVarDefs, Columns);
    SetName("PktContentRuleForm");
    SetCaption("Packet Content Rule");
    StackingPortPanel->SetHeight(110);
    edtProfile = MaskIDEdit;
    edtProfile->SetName("edtProfile");
    edtAccess = AccessEdit;
    edtAccess->SetName("edtAccess");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    lblSamples->SetName("Label1");

    grpRule = MakeKeyGroup(330, "Profile ID (1-6)", "Access ID (0-256)");
    lblAutoAssign->Font()->SetColor(clRed);
    chkMaskID = MakeKeyBox(grpRule, "chkMaskID", true, false);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", true, false);
    btnChkProfile = new TButton(this);
    btnChkProfile->SetName("btnChkProfile");
    btnChkProfile->SetParent(grpRule);
    btnChkProfile->SetCaption("Check");
    // btnChkProfile is created in the key group but is never shown by this form.
    btnChkProfile->SetVisible(false);

    // Beside the keys: the owner, shown only, and the VLAN a rule may apply to.
    grpOther = MakeGroup("grpOther", "Other", 346, 4, 338, 74);
    AddLabel(grpOther, "Owner", 10, Row(0) + 3);
    OwnerComboBox = MakeFieldCombo(grpOther, "OwnerComboBox", 120, Row(0), 110);
    // The owner is shown from the read row but never typed: the combo is disabled and bound plain,
    // and ClearEditor sets its text to acl.
    OwnerComboBox->SetEnabled(false);
    PlaceVlanBased(grpOther, Row(1), {10, 110, 120, 60});
    cbxRow = MakeRowStatusBox(grpOther);
    chkOwner = MakeKeyBox(grpOther, "chkOwner", false);

    auto* option = MakeGroup("grpOption", "Option", 8, 82, 676, 116);
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const int top = 16 + i * 24;
        AddLabel(option, "Chunk " + n + " Value", 8, top + 1);
        edtChunkValue[i] = MakeFieldEdit(option, "edtChunk" + n + "Value", 110, top, 90);
        // Chunk values are read-only on a button-face colour. They are bound with no check box,
        // unlike the contents beside them.
        edtChunkValue[i]->SetReadOnly(true);
        edtChunkValue[i]->SetColor(clBtnFace);
        cbxChunkOffset[i] =
            MakeFieldBox(option, "cbxChunk" + n + "Offset", "Chunk " + n + " Content", 240, top, 130);
        edtChunkOffset[i] = MakeFieldEdit(option, "edtChunk" + n + "Offset", 380, top, 90);
        // Unused offset boxes, kept hidden.
        MakeFieldBox(option, "chkOffset" + n, "", 210, top, 17)->SetVisible(false);
    }

    auto* permit = MakeGroup("grpPermit", "Permit", 8, 202, 676, 140);
    // Box and edit x positions of the left (lb, le) and right (rb, re) columns of the action
    // group.
    const int lb = 8, le = 160, rb = 430, re = 560;
    Action.cbxPermit = MakeFieldBox(permit, "cbxPermit", "Permit", lb, 16, 130);
    Action.PermitComboBox = MakeFieldCombo(permit, "PermitComboBox", le, 16, 100);
    cbxEnablePriority = MakeFieldBox(permit, "cbxEnablePriority", "Enable Priority", lb, 40, 130, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(permit, "EnablePriorityComboBox", le, 40, 100, 1);
    Action.cbxPriority = MakeFieldBox(permit, "cbxPriority", "Priority (0-7)", lb, 64, 130, 1);
    Action.PriorityEdit = MakeFieldEdit(permit, "PriorityEdit", le, 64, 40, 1);
    Action.cbxReplacePriority =
        MakeFieldBox(permit, "cbxReplacePriority", "Replace Priority", lb, 88, 130, 1);
    Action.ReplacePriorityComboBox = MakeFieldCombo(permit, "ReplacePriorityComboBox", le, 88, 100, 1);
    cbxRxRate = MakeFieldBox(permit, "cbxRxRate", "RX Rate (0-15625)", rb, 112, 130, 1);
    RxRateEdit = MakeFieldEdit(permit, "RxRateEdit", re, 112, 60, 1);
    Action.cbxMirrorGroup = MakeFieldBox(permit, "cbxMirrorGroup", "Mirror Group ID (1-4)", lb, 112, 150);
    Action.MirrorGroupEdit = MakeFieldEdit(permit, "MirrorGroupEdit", le, 112, 40);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(permit, "cbxEnableReplaceDSCP", "Replace DSCP", rb, 16, 130, 1);
    Action.EnableReplaceDSCPComboBox = MakeFieldCombo(permit, "EnableReplaceDSCPComboBox", re, 16, 100, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(permit, "cbxEnableDSCPValue", "DSCP Value (0-63)", rb, 40, 130, 1);
    Action.DSCPEdit = MakeFieldEdit(permit, "DSCPEdit", re, 40, 40, 1);
    Action.cbxRepTosState = MakeFieldBox(permit, "cbxRepTosState", "Replace ToS State", rb, 64, 130, 1);
    Action.RepTosStateComboBox = MakeFieldCombo(permit, "RepTosStateComboBox", re, 64, 100, 1);
    Action.cbxRepTosValue = MakeFieldBox(permit, "cbxRepTosValue", "ToS Value (0-7)", rb, 112, 130, 1);
    Action.TosValueEdit = MakeFieldEdit(permit, "TosValueEdit", re, 112, 40, 1);

    DuplicateRefusal =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
    PermitRefusal = "Permit option must be checked.";
    DscpTosExclusive = false;
    AddWaitsForRead = false;
    ReplaceBothRefusal = "Only Can Set Replace DSCP or Replace Tos Each Time.";
    HideRxRateRow();
    WireActionRules();
    // The base's check buttons are rewired to this form's handlers, which also cover the four
    // chunk content boxes.
    AddCheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    CleanCheButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
}

// The RX rate row stays hidden. The ToS value box and edit take its top, which is the same 112
// they were placed at.
void TPktContentRuleForm::HideRxRateRow() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
    Action.cbxRepTosValue->SetTop(cbxRxRate->Top());
    Action.TosValueEdit->SetTop(RxRateEdit->Top());
}

void TPktContentRuleForm::BindFields() {
    // The profile and access IDs are the row's keys, each paired with its key box.
    BindKeyField(ProfileId, "%i{n1x6l1}", edtProfile, chkMaskID);
    BindKeyField(AccessId, "%i{n0x256l3}", edtAccess, chkAccessID);
    for (int i = 0; i < 4; ++i) {
        // Chunk i binds its value at Chunk1Value + 2i with no check box, and its content at Chunk1
        // + 2i with cbxChunkOffset[i]; i = 0 gives columns 2 and 3.
        BindEditField(Request, Chunk1Value + 2 * i, "%i", edtChunkValue[i], nullptr);
        // Chunk 3 takes any character as typed; only the check on Add and Edit stops it.
        BindEditField(Request, Chunk1 + 2 * i, i == 2 ? "%s{l8f}" : "%h{l8f}", edtChunkOffset[i],
                      cbxChunkOffset[i]);
    }
    BindComboField(Request, EnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, Priority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, ReplacePriority, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, EnableReplaceDscp, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, Dscp, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, Permit, Action.PermitComboBox, Action.cbxPermit);
    BindPortList(Ports);
    BindComboField(Request, RowStatus, RowComboBox, cbxRow);
    // RowStatusIndex and VlanBasedIndex give the base these columns right after they are bound.
    RowStatusIndex = RowStatus;
    BindPlain(OwnerColumn, OwnerComboBox);
    BindComboField(Request, EnableReplaceTos, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, TosValue, "%i{n0x7l1}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, VlanBased, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VlanBased;
    BindEditField(Request, MirrorGroup, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
}

void TPktContentRuleForm::ClearEditor() {
    for (TEdit* edit : {edtProfile, edtAccess, Action.PriorityEdit, Action.DSCPEdit, Action.TosValueEdit})
        edit->SetText("");
    for (int i = 0; i < 4; ++i) {
        edtChunkValue[i]->SetText("");
        edtChunkOffset[i]->SetText("");
    }
    // The key edits are enabled again so a new rule's IDs can be typed.
    EnableControls({edtProfile, edtAccess});
    for (TComboBox* combo : {Action.RepTosStateComboBox, Action.EnablePriorityComboBox,
                             Action.ReplacePriorityComboBox, Action.EnableReplaceDSCPComboBox})
        combo->SetText("disabled");
    OwnerComboBox->SetText("acl");
    Action.PermitComboBox->SetText("deny");
    RowComboBox->SetText("createAndGo");
    // The priority, DSCP and ToS rules run after their combos are set to disabled, so the fields
    // that depend on them follow that state. UncheckButtonClick then unticks every field box it
    // covers.
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    Frame.UpdateSampleCounter();
    UncheckButtonClick(UncheckButton);
    PortSelector->UncheckAllPorts();
}

void TPktContentRuleForm::OpenEditor() {
    // Adds the VLAN-based and permit rules, which ClearEditor does not run.
    ClearEditor();
    VLANBaseChkBoxClick(VLANBaseChkBox);
    PermitComboBoxChange(Action.PermitComboBox);
}

void TPktContentRuleForm::RefreshEditor() {
    // The clear runs on both sides of AddMode, so the editor ends with the clear's values whatever
    // AddMode set.
    ClearEditor();
    AddMode();
    ClearEditor();
}

void TPktContentRuleForm::AfterWrite(bool /*add*/) {
    ClearEditor();
    AddMode();
}

void TPktContentRuleForm::SelectRow(TListItem* item) {
    // EditMode loads the row first. The rules then run against the loaded combo texts, and
    // SelectIngressPlace uses the same item to show where the rule applies.
    EditMode(item);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    SelectIngressPlace(item);
}

void TPktContentRuleForm::DeselectRow() {
    // The permit rule runs after the clear because the clear sets permit to deny without running
    // it.
    AddMode();
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    ClearEditor();
    PermitComboBoxChange(Action.PermitComboBox);
}

void TPktContentRuleForm::CheckButtonClick(TObject* /*Sender*/) {
    // Ticks every chunk content box, Enable Priority and Permit without condition. Priority and
    // Replace Priority are ticked only when enabled. The DSCP and ToS pairs are enabled and then
    // ticked only when their combo reads "enabled". The mirror group and VLAN boxes are not
    // touched.
    for (TCheckBox* box : cbxChunkOffset)
        box->SetChecked(true);
    cbxEnablePriority->SetChecked(true);
    Action.cbxPermit->SetChecked(true);
    for (TCheckBox* box : {Action.cbxPriority, Action.cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(true);
    if (Action.EnableReplaceDSCPComboBox->Text() == "enabled")
        for (TCheckBox* box : {Action.cbxEnableDSCPValue, Action.cbxEnableReplaceDSCP}) {
            box->SetEnabled(true);
            box->SetChecked(true);
        }
    if (Action.RepTosStateComboBox->Text() == "enabled")
        for (TCheckBox* box : {Action.cbxRepTosState, Action.cbxRepTosValue}) {
            box->SetEnabled(true);
            box->SetChecked(true);
        }
}

void TPktContentRuleForm::UncheckButtonClick(TObject* /*Sender*/) {
    // Unticks every box CheckButtonClick can tick; the mirror group box is left as it is.
    for (TCheckBox* box : cbxChunkOffset)
        box->SetChecked(false);
    for (TCheckBox* box : {cbxEnablePriority, Action.cbxPriority, Action.cbxReplacePriority, Action.cbxPermit,
                           Action.cbxEnableDSCPValue, Action.cbxEnableReplaceDSCP, Action.cbxRepTosState,
                           Action.cbxRepTosValue})
        box->SetChecked(false);
}

bool TPktContentRuleForm::ValidateInput() {
    // Checks run in order and stop at the first refusal. First come both keys, then each ticked
    // chunk content, which must be filled and accepted by IsContentText. Next come the action
    // fields through CheckActionFilled and CheckReplaceBoth, then the mirror group when ticked,
    // and last where the rule applies.
    if (!CheckRequired(MaskIDEdit, "IP Rule ID must be set.")) return false;
    if (!CheckRequired(AccessEdit, "IP Rule Access ID must be set.")) return false;
    for (int i = 0; i < 4; ++i) {
        // An unticked chunk content is not checked at all, even if its edit holds text.
        if (!cbxChunkOffset[i]->Checked()) continue;
        TEdit* content = edtChunkOffset[i];
        if (!CheckRequired(content, "Some checked field is empty")) return false;
        if (!IsContentText(content->Text())) {
            return RefuseField(content);
        }
    }
    if (!CheckActionFilled(cbxEnablePriority, CheckedEmpty, false) || !CheckReplaceBoth()) return false;
    if (!CheckRequiredIfChecked(Action.cbxMirrorGroup, Action.MirrorGroupEdit, "Some check field is empty!"))
        return false;
    return CheckIngressPlace();
}
