#pragma once
// The rule windows of the CPU access profile list: the ACL rule frame with a
// "Rule" group (profile ID 1-5, access ID 0-100), an "Option" group the window
// fills, a "Permit" group with "deny" and "permit", a row status field that
// a window may show, and the port list with every write. No Stop button and
// no read-finished flag.
#include "forms/acl/AclRuleForm.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TCPUFilterRuleForm : public TAclRuleForm {
public:
    // rowStatusShown: the row status field sits in Panel5 under the action.
    TCPUFilterRuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height,
                       const std::string& caption, bool synchronous, bool rowStatusShown);

    TGroupBox* grpRule;
    TEdit* ProfileIDEdit; // the frame's key edit, under this window's name
    TCheckBox* chkMaskID;
    TCheckBox* chkAccessID;
    TButton* btnChkProfile;
    TGroupBox* grpOption;
    TGroupBox* grpPermit;
    TCheckBox* cbxPermit;
    TComboBox* PermitComboBox;
    TPanel* Panel5;
    TCheckBox* cbxRow;
    TComboBox* RuleOwnerComboBox; // bound to nothing

    void Button1Click(TObject* Sender) { CloseButtonClick(Sender); }

protected:
    // A freshly opened window offers "permit" and "createAndGo"; a cleared
    // editor shows the first items, "deny" and "active".
    void OpenEditor() override;
    void ResetOwnFields() override;
    // Refresh and every write end in add mode with the editor cleared; a
    // selection runs no rule of the frame's own.
    void RefreshEditor() override;
    void AfterWrite(bool add) override;
    void SelectRow(TListItem* item) override { EditMode(item); }
    // Profile and access ID edits, bound with their invisible boxes.
    void BindKeys(const std::string& profileFormat);
    // An edit with its field box; its format is checked again before a write.
    void BindField(int varIndex, const std::string& format, TEdit* edit, TCheckBox* box);
    void BindPermit(int varIndex);
    void BindRowStatus(int varIndex);
    // In turn: a ticked box over an empty field gives "Some check field is empty".
    bool CheckFilled(std::initializer_list<std::pair<TCheckBox*, TControl*>> fields);
    // The permit and row status pairs, which every member checks last.
    bool CheckActionFilled();
    // The IDs and every ticked, open field as their edits accept them on
    // leaving, which a click on a button does not do: the edit's own message
    // otherwise, so a short payload or address never goes out padded.
    bool CheckFormats();

private:
    struct TFormattedField {
        TEdit* Edit;
        TCheckBox* Box; // null for the IDs
        std::string Format;
    };
    std::vector<TFormattedField> FFormatted;
};
