#pragma once
// The frame of the access profile windows: one synchronous request over a
// one-key profile table, every variable bound in list order, the list, the
// counter, status panel 0, add and selected modes, and the shared create and
// delete sequences. A window gives its table, its controls and layout, its
// checks, its skip rule and its dependency rules.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"

#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TPanel;
class TStaticText;
class TStatusBar;
struct KvSNMPVarDef;

// One variable's control: an edit with its format (and validator), or a combo box.
struct TAclBinding {
    int Var;
    TControl* Control;
    const char* Format = nullptr;
    bool (*Validator)(TEdit*) = nullptr;
};

struct TAclProfileDesign {
    const KvSNMPVarDef* Table;
    int Width;
    int Height;
    const char* Caption; // the form resource's
    int RowStatusIndex;
    int NameIndex;  // the Profile Name variable, whose cell the duplicate check reads
    int ListHeight; // of the list above the editor
    // Control names as the window's form resource has them.
    const char* RefreshName;
    const char* SetName; // the hidden Set/Edit button; null when there is none
    const char* AddName;
    const char* DeleteName;
    const char* CounterName;
    const char* SamplesLabelName;
    const char* IdEditName;
};

class TAclProfileForm : public TBasicForm {
public:
    TAclProfileForm(TComponent* AOwner, const TAclProfileDesign& design);
    ~TAclProfileForm() override;
    // The profile windows scale once more on top of the base form's step.
    void AfterConstruction() override;

    TPanel* Panel1;
    TLabel* SamplesLabel;
    TStaticText* Counter;
    TButton* RefreshButton;
    TButton* SetButton = nullptr;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CloseButton;
    TPanel* Panel2;
    TListView* ListView1;
    TPanel* pnl1;
    TStatusBar* StatusBar1;
    TGroupBox* grpProfile;
    TGroupBox* grpOption;
    TGroupBox* grpOther;
    TEdit* IdEdit;
    TEdit* edtProfileName;
    TComboBox* cbbRowStatus;
    TComboBox* cbbOwner = nullptr; // ingress tables only
    TEdit* EntriesEdit = nullptr;

    // The request holder, close sequence, status line and sample counter.
    TFeatureFrame Frame;
    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void RefreshClick(TObject* Sender);
    void AddClick(TObject* Sender);
    void DeleteClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender, TListItem* Item, TItemChange Change);

    // The text of a list row's cell of a variable (every variable is a column).
    std::string CellText(int row, int varIndex) const;
    bool IsListed(int varIndex, const std::string& text) const;
    void ShowStatusText(const std::string& text);
    void UpdateCounter();
    // Refuses with a message and the focus on the control when it is enabled.
    bool Refuse(const std::string& message, TWinControl* focus = nullptr);

protected:
    // Layout helpers: a label and its control on one row of a group.
    TLabel* AddLabel(TWinControl* parent, const std::string& caption, int left, int top,
                     const std::string& name = "");
    TEdit* AddEdit(TWinControl* parent, const std::string& name, int left, int top, int width = 121);
    TComboBox* AddCombo(TWinControl* parent, const std::string& name, int left, int top, int width = 121);
    // The controls of the "Other" group: owner (when the table has one),
    // entries, the hidden row status.
    void BuildOtherGroup(const std::string& entriesName, bool withOwner, int top = 20);

    // Binds the window's variables in list order (value-control list filled).
    virtual void BindVariables() = 0;
    virtual void InitialSelections() = 0;
    // Add mode: editor cleared, Add on, Delete off, ID and name editable, rules run.
    virtual void ResetEditor() = 0;
    // A row was clicked: Add off, Delete on, ID and name locked, rules run.
    virtual void SelectedMode() = 0;
    // Required fields, duplicates and value checks in the window's order.
    virtual bool CheckAdd() = 0;
    // The variables the Add leaves out: what the window does not send.
    virtual void LeaveOut(std::vector<int>& vars) = 0;
    // The controls shown read-only; the list change and the resets use it.
    virtual void MakeReadOnly();
    // The state the first read leaves (failed: it raised); add mode by default.
    virtual void FirstReadDone(bool /*failed*/) { ResetEditor(); }
    // Checks of values beyond their edits' formats, made before a write.
    virtual bool CheckValues() { return true; }
    // Whether a write that raised is followed by a read of the table.
    virtual bool ReadAfterFailedAdd() const { return false; }
    virtual bool ReadAfterFailedDelete() const { return false; }
    // The editor after a Delete the agent answered; add mode by default.
    virtual void AfterDelete() { ResetEditor(); }
    // Where the message of a Delete that raised goes: the status line.
    virtual void ShowDeleteFailure(const std::string& text) { ShowStatusText(text); }
    // The variables the default skip rule leaves out: disabled controls and
    // combo boxes showing exactly "none" or "other".
    void LeaveOutDisabledAndNone(std::vector<int>& vars);
    // Binds every variable in list order and fills the value-control list.
    void BindInOrder(std::vector<TAclBinding> rows);
    void SetModeButtons(bool addMode);
    void SelectItem(TComboBox* combo, int index);
    // Sends the row as the editor holds it (create: as a new row), reads the
    // table again and returns to add mode.
    void WriteProfile(bool create);

    const TAclProfileDesign& Design;

private:
    // Every edit the write would send passes its format (and validator);
    // otherwise the refusal, with the text kept and the focus on the edit.
    bool FieldsAccepted();
    bool Idle();
    void FitColumns();
};
