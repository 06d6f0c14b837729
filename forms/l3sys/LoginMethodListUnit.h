#pragma once
// The login (kind 1) and enable (kind 0) method lists of access
// authentication: a named list of up to four methods tried in order. Methods
// after "local" (or "local-enabled") or "none" never take effect; the window
// asks before writing such an order.
#include "forms/l3sys/AacTableFormBase.h"

#include <array>
#include <cstdint>

class TLoginMethodListForm : public TAacTableFormBase {
public:
    TLoginMethodListForm(TComponent* AOwner, int kind);

    TEdit* ListnameEdit;
    std::array<TComboBox*, 4> ComboBoxType;
    std::array<TEdit*, 4> ServerEdit;
    TStaticText* StaticText1;
    uint8_t Kind; // 1 login, 0 enable
    std::array<int, 4> MethodPositions{-1, -1, -1, -1};

    void FormCreate(TObject* Sender) override;
    void GetButtonClick(TObject* Sender) override;
    void EditButtonClick(TObject* Sender) override;
    void AddButtonClick(TObject* Sender) override;
    void DeleteButtonClick(TObject* Sender) override;
    void ListView1Click(TObject* Sender) override;
    void ComboBoxTypeChange(int method);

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
