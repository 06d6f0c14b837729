#pragma once
// The MSTP instances: create and delete an instance, and edit the VLANs
// mapped to it and its bridge priority. The switch keeps an instance's VLANs
// as eight 512-bit blocks; the window shows and edits each block as a VLAN
// list text.
#include "forms/FeatureFrame.h"
#include "forms/RowTransformRequest.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <array>
#include <string>

// Turns the eight bitmaps of a row into VLAN list texts as the row arrives,
// and the ticked list texts back into bitmaps before a Set.
class MSTPNewRequestEdits : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;
    void PrepareSet() override;

protected:
    void TransformRow() override;
};

class TMSTPVLANUnitForm : public TBasicForm {
public:
    explicit TMSTPVLANUnitForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* EditorPanel;
    TCheckBox* chkVID;
    TEdit* VIDEdit;
    std::array<TCheckBox*, 8> cbxVlanRange{};
    std::array<TEdit*, 8> VLANRangeEdit{};
    TCheckBox* cbxType;
    TComboBox* TypeComboBox;
    TCheckBox* cbxState;
    TComboBox* StateComboBox;
    TCheckBox* CheckBoxPriority;
    TEdit* PriorityEdit;
    // CheckBox1 to CheckBox11 and Edit1 to Edit11: the read-only columns.
    std::array<TCheckBox*, 11> CheckBoxes{};
    std::array<TEdit*, 11> Edits{};
    TCheckBox* cbxRow;
    TComboBox* RowComboBox;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CheckButton;
    TButton* UncheckButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    // 1 Add, 2 Edit: what the request's prepare step writes.
    int EditMode = 1;

    MSTPNewRequestEdits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void AddLayout();
    void NoSelectionButtons();
    // The ticked fields and the key written; false when the write raised.
    bool WriteTicked();

    MSTPNewRequestEdits* FRequest = nullptr;
};

extern TMSTPVLANUnitForm* MSTPVLANUnitForm;

// Whether text is a VLAN list that block (0 to 7) can hold: numbers and
// ascending ranges "a-b" separated by commas, each number either within the
// block's own VLANs or 1 to 512 (the block's place), a range's two ends on
// the same side; 0 names no VLAN and goes with either.
bool IsVlanBlockList(const std::string& text, int block);
// The refusal naming the block by its column label.
std::string VlanBlockRefusal(int block);
