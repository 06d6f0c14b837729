#pragma once
// The login (kind 1) and enable (kind 0) method lists of access
// authentication: a named list of up to four methods tried in order. Methods
// after "local" (or "local-enabled") or "none" never take effect; the window
// asks before writing such an order.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

#include <array>
#include <cstdint>

class TLoginMethodListForm : public TBasicForm {
public:
    TLoginMethodListForm(TComponent* AOwner, int kind);

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TEdit* ListnameEdit;
    std::array<TComboBox*, 4> ComboBoxType;
    std::array<TEdit*, 4> ServerEdit;
    TComboBox* RowComboBox;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    uint8_t Kind; // 1 login, 0 enable
    std::array<int, 4> MethodPositions{-1, -1, -1, -1};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ComboBoxTypeChange(int method);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ResetFields();
    // Fills the method positions; false when a method follows a final one.
    bool CheckMethodOrder();
    void SkipIneffectiveMethods(class TAccessMarkGuard& marks);

private:
    // Yes to the question: false, nothing is written. No: true with skip set.
    bool ConfirmOrder(bool& skip);
    void Reset();
};

extern TLoginMethodListForm* LoginMethodListForm;
