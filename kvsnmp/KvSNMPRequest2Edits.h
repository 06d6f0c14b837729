#pragma once
// The form-bound request of configuration windows: variables (or byte and bit
// parts of them) bound to edits, labels, static texts, combo boxes, radio
// groups and check boxes, and table rows shown in a report list view.
#include "kvsnmp/KvControlBinding.h"
#include "kvsnmp/KvEditConstraint.h"
#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "vcl/ComCtrls.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TStaticText;

class KvSNMPRequest2Edits : public KvSNMPRequest2Controls {
public:
    explicit KvSNMPRequest2Edits(TWinControl* owner);
    ~KvSNMPRequest2Edits() override;

    std::function<void()> BeforeGetHook;
    std::function<void()> BeforeSetHook;
    std::function<void()> AfterGetHook;
    std::function<void()> AfterSetHook;
    TLVSelectItemEvent SavedOnSelectItem;
    TComponentRef<TListView> ListView;
    // The text a list cell shows for a variable's value (a masked secret,
    // say); empty: the value itself. With it set the request keeps each row's
    // values apart from the cells, and reading the selected row back takes
    // the values, never the texts shown.
    std::function<std::string(int varIndex, const std::string& value)> ListCellText;
    std::vector<std::unique_ptr<KvControlBinding>> Bindings;
    std::unique_ptr<KvEditConstraint> Constraint;
    bool EnableOnSelect = true;

    void BeforeGet() override;
    void BeforeSet() override;
    void OnGetRow() override;
    void PrepareSet() override;
    void AfterGet() override;
    void AfterSet() override;
    virtual void ListViewSelectItem(TObject* sender, TListItem* item, bool selected);

    void BindControl(int varIndex, TControl* control);
    void BindStaticText(int varIndex, TStaticText* text);
    void BindComboBox(int varIndex, TComboBox* box);
    // One edit per "%" conversion of the format, in order.
    template <class... More>
    void BindEdits(int varIndex, const std::string& format, TEdit* edit, More*... more) {
        BindEditList(varIndex, 0, -1, nullptr, format, {edit, more...}, nullptr);
    }
    void BindEdit(int varIndex, const std::string& format, TEdit* edit, KvEditValidator validator);
    // One check box per bit index of the comma-separated list.
    template <class... More>
    void BindCheckBoxArgs(int varIndex, const std::string& bits, TCheckBox* box, More*... more) {
        BindCheckBoxes(varIndex, bits, {box, more...});
    }
    void BindCheckBoxes(int varIndex, const std::string& bits, const std::vector<TCheckBox*>& boxes);
    void BindComboBoxPart(int varIndex, int byteOffset, int partSyntax, KvOptionList* options,
                          TComboBox* box);
    template <class... More>
    void BindEditsPart(int varIndex, int byteOffset, int partSyntax, KvOptionList* options,
                       const std::string& format, TEdit* edit, More*... more) {
        BindEditList(varIndex, byteOffset, partSyntax, options, format, {edit, more...}, nullptr);
    }
    void BindListView(TListView* view, bool enableOnSelect);

    void Unbind(int varIndex);
    void SetConstraintOwner(TWinControl* window);
    // -1: every variable.
    void ValuesToControls(int varIndex);
    void ControlsToValues(int varIndex);
    // The variable whose controls the last ControlsToValues could not turn
    // into a value (-1: none), so a window can name the field.
    int RefusedVariable() const { return FRefusedVar; }
    void EnableControls(bool enabled);

    void BuildColumns();
    void AddListRow();
    void SelectedRowToValues();

protected:
    // partSyntax -1: the whole variable.
    void BindEditList(int varIndex, int byteOffset, int partSyntax, KvOptionList* options,
                      const std::string& format, const std::vector<TEdit*>& edits, KvEditValidator validator);
    void AddBinding(std::unique_ptr<KvControlBinding> binding);
    // Variable indexes in column order: hidden columns first, then visible ones.
    std::vector<int> ColumnVariables() const;
    // The column order of the view's columns, fixed when they were built:
    // marks set later for one write must not move cells to other variables.
    const std::vector<int>& ColumnOrder();

private:
    // Empties the list once a read has brought its first row or ended.
    void ClearPendingRows();
    bool FClearPending = false;
    int64_t FSerialAtGet = 0;
    int FRefusedVar = -1;
    // Value texts as they were before PrepareSet emptied them; a port list
    // typed into an edit takes its width from there when the text is empty.
    std::vector<std::string> FPreparedFrom;
    // Zeros as wide as the port list of a new row: the width the same column
    // has in the rows read, else the whole stack's ports.
    std::string ReadPortListWidth(int varIndex);
    std::vector<int> FColumnOrder;
    // The values of the rows this request added while ListCellText was set,
    // in column order. An item points at its own entry through Data, so an
    // item that merely took a deleted row's address is never matched.
    std::map<const TListItem*, std::vector<std::string>> FRowValues;
};
