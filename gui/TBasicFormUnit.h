#pragma once
// Base of the hand-made rule, profile and instance windows: scaling and
// centring, the parallel lists of set check boxes and value controls, the
// embedded port selector and the small control operations they share.
#include <initializer_list>
#include <string>

#include "gui/GUIValidators.h" // IsPlainMacEdit, IsMacEdit, IsIPv4Edit
#include "vcl/Classes.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TAccessMarkGuard;
class TStackingPortUitForm;

class TBasicForm : public TForm {
public:
    explicit TBasicForm(TComponent* AOwner);
    ~TBasicForm() override;
    // Scales once the subclass has built its designed size, before OnCreate.
    void AfterConstruction() override;

    TList* FieldCheckBoxes;
    TList* ValueControls;
    int FieldCount = 0;
    int FieldKeyCount = 0;
    int RowStatusIndex = 0;
    TStackingPortUitForm* PortSelector = nullptr;

    void CreatePortSelector(TWinControl* panel, int columns);
    bool CheckPortChosen();
    void DisableControl(TControl* control);
    void DisableControls(std::initializer_list<TControl*> controls);
    void DisableControlsByTag(int tag);
    void EnableControl(TControl* control);
    void EnableControls(std::initializer_list<TControl*> controls);
    void EnableControlsByTag(int tag);
    bool CheckRequiredIfChecked(TCheckBox* box, TControl* control, const std::string& message);
    bool CheckRequired(TControl* control, const std::string& message);
    void ResetValueControls(TList* controls);
    void UncheckBoxes(TList* controls);
    void CheckEnabledBoxes(TList* controls);
    void SetReadOnly(TControl* control);
    void SetReadOnlyControls(std::initializer_list<TControl*> controls);
    void BindComboField(KvSNMPRequest2Edits* request, int varIndex, TComboBox* combo, TControl* checkBox);
    void BindEditField(KvSNMPRequest2Edits* request, int varIndex, const std::string& format, TEdit* edit,
                       TControl* checkBox);
    // Leaves the fields whose box is unticked or disabled out of the write
    // the guard belongs to; the guard's end clears the marks again, however
    // the write ends.
    void MarkUncheckedSkip(TAccessMarkGuard& marks) const;
};
