#pragma once
// The dialog that adds a syslog server or edits the selected one, through
// the list window's request.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TLogHostEditForm : public TForm {
public:
    explicit TLogHostEditForm(TComponent* AOwner);

    TComboBox* cbxIndex;
    TComboBox* FacComboBox;
    TComboBox* SevComboBox;
    TEdit* PortEdit;
    TComboBox* StateComboBox;
    TComboBox* RowComboBox;
    TLabel* RowLabel;
    TComboBox* AddressTypeComboBox;
    TEdit* IPAddrEdit;
    TButton* SetButton;
    TButton* CloseButton;

    enum { EditMode = 1, AddMode = 2 };
    int Mode = EditMode;

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    static bool IsSyslogPortValid(const std::string& text);

private:
    // Shows the message, focuses the control when it can take the focus.
    void Refuse(const std::string& message, TWinControl* control);
    bool CheckAddress();
    void AddClick();
    void EditClick();
};

extern TLogHostEditForm* LogHostEditForm;
