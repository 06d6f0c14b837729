/*
 * Builds the frame that the CPU filter rule windows share, on top of the ACL rule form. It reuses
 * the base form's key edit, labels and row status combo inside new groups. It also records every
 * edit bound through BindKeys or BindField together with its format. Subclasses bind their columns
 * in BindFields, and their ValidateFields combine CheckFilled, CheckActionFilled and CheckFormats.
 * The editor handlers leave the window in add mode with a cleared editor.
 */
#include "forms/acl/CPUFilterRuleForm.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "kvsnmp/KvEditFormat.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {
// The two key columns every CPU filter rule table starts with.
enum { VarProfileId, VarAccessId };
const char* const EmptyField = "Some check field is empty";
} // namespace

TCPUFilterRuleForm::TCPUFilterRuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height,
                                       const std::string& caption, bool synchronous, bool rowStatusShown)
    : TAclRuleForm(AOwner, table, width, height) {
    SetCaption(caption);
    // Uses mode 0 when synchronous and 1 otherwise. The IPv6 and packet content windows pass true,
    // so they get mode 0.
    Request->Mode = synchronous ? 0 : 1;
    UsesReadFlag = false;
    AddWaitsForRead = false;
    KeyRefusal = "Profile ID must be set.";
    PermitRefusal = "Permit option must be checked.";
    // This family has no Stop: Close takes its place.
    StopButton->SetVisible(false);
    // Renames the close button to Button1, the name of the header's Button1Click handler, and
    // moves it up to the hidden Stop button's top.
    CloseButton->SetName("Button1");
    CloseButton->SetTop(StopButton->Top());
    VLANBaseChkBox->SetVisible(false);
    VLANBasedVIDEdit->SetVisible(false);

    grpRule = MakeGroup("grpRule", "Rule", 8, 4, 210, 100);
    // The base form's key edit serves as the profile ID. It is renamed, relabelled and moved into
    // the Rule group together with its label.
    ProfileIDEdit = MaskIDEdit;
    ProfileIDEdit->SetName("ProfileIDEdit");
    lblMaskID->SetParent(grpRule);
    lblMaskID->SetCaption("Profile ID (1-5)");
    lblMaskID->SetBounds(10, 21, lblMaskID->Width(), lblMaskID->Height());
    ProfileIDEdit->SetParent(grpRule);
    ProfileIDEdit->SetBounds(115, 18, 50, 21);
    lblAccessID->SetParent(grpRule);
    lblAccessID->SetCaption("Access ID (0-100)");
    lblAccessID->SetBounds(10, 47, lblAccessID->Width(), lblAccessID->Height());
    AccessEdit->SetParent(grpRule);
    AccessEdit->SetBounds(115, 44, 50, 21);
    AddLabel(grpRule, "0 = auto_assign", 10, 70);
    chkMaskID = MakeFieldBox(grpRule, "chkMaskID", "", 170, 18, 17);
    chkAccessID = MakeFieldBox(grpRule, "chkAccessID", "", 170, 44, 17);
    // The key boxes stay ticked but are locked and hidden, so the user can never leave a key out.
    for (TCheckBox* key : {chkMaskID, chkAccessID}) {
        key->SetChecked(true);
        key->SetEnabled(false);
        key->SetVisible(false);
    }
    btnChkProfile = layout::Button(this, grpRule, "btnChkProfile", "Check", 150, 70, 50, 21);
    btnChkProfile->SetVisible(false);

    grpPermit = MakeGroup("grpPermit", "Permit", 8, 108, 210, 50);
    cbxPermit = MakeFieldBox(grpPermit, "cbxPermit", "Permit", 10, 18, 90);
    PermitComboBox = MakeFieldCombo(grpPermit, "PermitComboBox", 115, 18, 85);
    Action.cbxPermit = cbxPermit;
    Action.PermitComboBox = PermitComboBox;

    Panel5 = layout::Place<TPanel>(this, pnlEditor, "Panel5", 8, 162, 210, 34);
    // Only the row status panel depends on rowStatusShown. RowComboBox is moved into the panel and
    // made visible, so hiding the panel hides the combo as well.
    Panel5->SetVisible(rowStatusShown);
    cbxRow = MakeFieldBox(Panel5, "cbxRow", "Row Status", 10, 6, 95);
    RowComboBox->SetParent(Panel5);
    RowComboBox->SetBounds(115, 6, 85, 21);
    RowComboBox->SetVisible(true);
    RuleOwnerComboBox = MakeFieldCombo(pnlEditor, "RuleOwnerComboBox", 0, 0, 85);
    RuleOwnerComboBox->SetVisible(false);

    // Option fills the space to the right of the left column, leaving 120 pixels on the right. For
    // a width of 820 it is 474 wide.
    grpOption = MakeGroup("grpOption", "Option", 226, 4, width - 226 - 120, 200);
}

void TCPUFilterRuleForm::BindKeys(const std::string& profileFormat) {
    BindEditField(Request, VarProfileId, profileFormat, ProfileIDEdit, chkMaskID);
    BindEditField(Request, VarAccessId, "%i{n0x100l3}", AccessEdit, chkAccessID);
    // A null box makes CheckFormats test the IDs whenever they hold text.
    FFormatted.push_back({ProfileIDEdit, nullptr, profileFormat});
    FFormatted.push_back({AccessEdit, nullptr, "%i{n0x100l3}"});
}

void TCPUFilterRuleForm::BindField(int varIndex, const std::string& format, TEdit* edit, TCheckBox* box) {
    BindEditField(Request, varIndex, format, edit, box);
    // FFormatted keeps the binding order, which is also the order in which CheckFormats refuses
    // fields.
    FFormatted.push_back({edit, box, format});
}

bool TCPUFilterRuleForm::CheckFormats() {
    for (const TFormattedField& field : FFormatted) {
        // Skips unticked or disabled fields. Empty fields are skipped too, because CheckFilled
        // reports those.
        if (field.Box && !(field.Box->Checked() && field.Box->Enabled())) continue;
        if (field.Edit->Text().empty()) continue;
        KvEditFormat format;
        int width = 0;
        ParseEditFormat(field.Format, format, width);
        std::string message;
        if (CheckEditText(format, field.Edit->Text(), message)) continue;
        // Stops at the first bad text and returns whatever RefuseField gives for that edit.
        return RefuseField(field.Edit, message);
    }
    return true;
}

void TCPUFilterRuleForm::BindPermit(int varIndex) {
    BindComboField(Request, varIndex, PermitComboBox, cbxPermit);
}

void TCPUFilterRuleForm::BindRowStatus(int varIndex) {
    BindComboField(Request, varIndex, RowComboBox, cbxRow);
    // Records this column for the frame in RowStatusIndex.
    RowStatusIndex = varIndex;
}

void TCPUFilterRuleForm::ResetOwnFields() {
    RowComboBox->SetItemIndex(0);
}

void TCPUFilterRuleForm::OpenEditor() {
    // Clears first, so the defaults offered below are not wiped out.
    ClearEditor();
    PermitComboBox->SetText("permit");
    RowComboBox->SetText("createAndGo");
}

void TCPUFilterRuleForm::RefreshEditor() {
    AddMode();
    ClearEditor();
}

void TCPUFilterRuleForm::AfterWrite(bool /*add*/) {
    AddMode();
    ClearEditor();
}

bool TCPUFilterRuleForm::CheckFilled(std::initializer_list<std::pair<TCheckBox*, TControl*>> fields) {
    // An empty list passes. The first failing pair ends the check.
    for (const auto& [box, control] : fields)
        if (!CheckRequiredIfChecked(box, control, EmptyField)) return false;
    return true;
}

bool TCPUFilterRuleForm::CheckActionFilled() {
    return CheckFilled({{cbxPermit, PermitComboBox}, {cbxRow, RowComboBox}});
}
