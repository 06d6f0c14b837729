#pragma once
// The panels generic SNMP windows are built from: the button column, the
// message line, the editor rows over a request's variables, and the SNMP
// panel with its settings-editor form.
#include "kvsnmp/KvEditConstraint.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KvSNMPRequest2Edits;

// The right-hand column of command buttons. It decides nothing itself: the
// content panel chooses the visible buttons and assigns the handlers.
class TCtrlBtnPanel : public TPanel {
public:
    explicit TCtrlBtnPanel(TComponent* AOwner);

    // Re-stacks the layout list after visibility changes.
    void ArrangeButtons();
    // The height the stacked buttons need (Close's bottom + 10); the
    // column's own height follows its parent once it is aligned.
    int ArrangedHeight() const { return FArrangedHeight; }
    TLabel* CreateHiddenLabel(TWinControl* parent);

    TLabel* HiddenLabel = nullptr;
    TLabel* SamplesLabel = nullptr;
    TStaticText* SampleCounter = nullptr;
    TBitBtn* RefreshBtn = nullptr;
    TBitBtn* EditBtn = nullptr;
    TBitBtn* SetCheckedBtn = nullptr;
    TBitBtn* AddBtn = nullptr;
    TBitBtn* DeleteBtn = nullptr;
    TBitBtn* CheckAllBtn = nullptr;
    TBitBtn* ClearChecksBtn = nullptr;
    TBitBtn* CloseBtn = nullptr;
    TBitBtn* StopBtn = nullptr;
    int32_t LeftMargin = 10;
    int32_t TopStart = 10;
    std::vector<TControl*> LayoutList;

private:
    void LoadGlyphs();
    int FArrangedHeight = 0;
};

// The bottom message line; its status bar is a request's status output.
class TMsgPanel : public TPanel {
public:
    explicit TMsgPanel(TComponent* AOwner);
    TStatusBar* StatusBar = nullptr;
};

// Number-picker settings of an editor row.
struct UINumberPicker {
    int32_t Columns = 0;
    int32_t Count = 0;
};

// One editor row.
struct UISnmpVar {
    // 0 terminator; 1 read-only edit; 2 writable edit; 3 writable drop-down
    // list; 4 read-only edit showing the option name; 5 a caller's own panel.
    int32_t Kind = 0;
    std::string Format;
    TControl* ValueCtrl = nullptr;
    TCheckBox* CheckBox = nullptr;
    TLabel* Label = nullptr;
    std::unique_ptr<UINumberPicker> Picker;
};

// Tag markers the panels and their callers agree on.
constexpr int RowHiddenTag = 6666; // check box of a row hidden by HideRow
constexpr int NeverEmptyTag = 99;  // value control: the row never counts as empty
constexpr int KeepStatusTag = 100; // value control: no Tag dependency, status row written again

// One row per variable of a request: write check box, label and value
// control, all bound to the request.
class TEditsPanel : public TPanel {
public:
    TEditsPanel(TWinControl* parent, KvSNMPRequest2Edits* request);
    ~TEditsPanel() override;

    void BuildRows(KvSNMPRequest2Edits* request);
    void SetEditWidth(int width, int mode);
    void ArrangeRows(int mode, bool resize);
    void SetDefaultChecked(bool state);
    void SetReadOnlyColors(TColor fontColor, TColor backColor);
    void SetRowReadOnly(int row);
    void SetRowEditable(int row);
    void HideRow(int row);
    void ShowRow(int row);
    void UncheckRow(int row);
    void EnableRow(int row);
    void DisableRow(int row);
    void ClearRow(int row);
    void ClearAllRows();
    void SetRowText(int row, const std::string& text);
    std::string GetRowText(int row) const;
    bool IsRowReadOnly(int row) const;
    bool IsKeyRow(int row) const;
    bool IsRowEmpty(int row) const;
    bool AllRowsReadOnly() const;
    int CountSelectableRows() const;
    int CountCheckedRows() const;
    // Makes the row's edit open a dialog of numbered check boxes, one per
    // bit of the value, instead of taking typed text.
    void SetNumberPicker(int row, int columns, int count);
    void ShowNumberPicker(int row);
    void PickerCheckAllClick(TObject* sender);
    void PickerClearChecksClick(TObject* sender);
    // Picker edits take no typing, whatever state their row is in.
    void KeepPickersReadOnly();
    // Chooses the buttons of a settings editor.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);
    void RowCheckClick(TObject* sender);
    void ComboChange(TObject* sender);

    // The number of variables (rows without the terminator).
    int RowCount() const;

    std::vector<UISnmpVar> Rows;
    TLabel* BottomLabel = nullptr;
    TScrollBox* ScrollBox = nullptr;
    int32_t ValueWidth = 121;
    TColor ReadOnlyFontColor = clBlack;
    TColor ReadOnlyColor = clBtnFace;
    KvSNMPRequest2Edits* Request = nullptr;
    bool DefaultChecked = false;

protected:
    void CreateRowArray();
    void ReparentRows();
    void CreateBottomLabel();
    int MaxLabelWidthInColumn() const;
    void ApplyTagDependencies(TComboBox* box);
};

// A request joined to a screen area: content, button column and message line.
class TSNMPPanel : public TPanel {
public:
    TSNMPPanel(TComponent* AOwner, TMsgPanel* sharedMsg, KvSNMPRequest2Edits* request);

    void SetContent(TControl* control);
    void FitHostForm(TForm* form);
    void RefreshClick(TObject* sender);
    void CloseClick(TObject* sender);
    void StopClick(TObject* sender);

    KvSNMPRequest2Edits* Request = nullptr;
    TCtrlBtnPanel* BtnPanel = nullptr;
    TPanel* ClientPanel = nullptr;
    TMsgPanel* MsgPanel = nullptr;
    TComponentRef<TForm> HostForm;
    TControl* Content = nullptr;
    TSplitter* Splitter = nullptr;
};

// The settings editor: an SNMP panel whose content is the editor rows.
class TSNMPEditorPanel : public TSNMPPanel {
public:
    TSNMPEditorPanel(TComponent* AOwner, KvSNMPRequest2Edits* request);

    void SetEditWidth(int width);
    void SetVarFormat(int row, const std::string& format);
    void SetVarFormatValidator(int row, const std::string& format, KvEditValidator validator);
    void SetCheckedClick(TObject* sender);
    void CheckAllClick(TObject* sender);
    void ClearChecksClick(TObject* sender);

    TEditsPanel* Editor = nullptr;

private:
    // The button column of the panel whose client area shows the editor now.
    TCtrlBtnPanel* HostButtons() const;
};

// A table's rows in a report list view bound to a request.
class TListViewPanel : public TPanel {
public:
    TListViewPanel(TWinControl* parent, KvSNMPRequest2Edits* request);
    // Chooses the buttons of a table window.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    TListView* ListView = nullptr;
    int32_t DeleteStatusRow = -1; // -1: no Delete
    int32_t AddStatusRow = -1;    // -1: no Add
    std::string AddStatusText;
    std::string DeleteStatusText;
};

// The table window's panel: the table view as content, the editor hidden
// except inside the modal Add and Edit dialogs it builds on demand.
class TSNMPListViewPanel : public TSNMPEditorPanel {
public:
    TSNMPListViewPanel(TComponent* AOwner, KvSNMPRequest2Edits* request);

    // The row-status row and the option name that creates (deletes) a row.
    void SetAddStatus(int row, const std::string& text);
    void SetDeleteStatus(int row, const std::string& text);
    void ShowStopButton();
    void RefreshClick(TObject* sender);
    void EditClick(TObject* sender);
    void AddClick(TObject* sender);
    void DeleteClick(TObject* sender);
    void ListClick(TObject* sender);
    void ListDblClick(TObject* sender);
    void ListChange(TObject* sender, TListItem* item, TItemChange change);
    void ListMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void ShowAddDialog();
    void ShowEditDialog();

    TListViewPanel* TableView = nullptr;

private:
    std::string DialogCaption(const std::string& suffix) const;
    // A dialog over the editor (steps shared by Add and Edit); the returned
    // panel is the dialog's.
    TSNMPPanel* NewRowDialog(TForm* dialog, bool setEnabled);
    // Gives the editor back, ends the dialog and reads the table again.
    void EndRowDialog(TForm* dialog);
    void DialogSetClick(TObject* sender);
    void UpdateSampleCounter();
};
