#pragma once
// The authentication server hosts: per server address and protocol, the
// port, the key, the time-out and the retry count. The key is a secret: it
// is masked in its edit and in the list, and written only when retyped.
#include "forms/l3sys/AacTableFormBase.h"

class TServerInformationForm : public TAacTableFormBase {
public:
    explicit TServerInformationForm(TComponent* AOwner);

    TEdit* IPEdit;
    TComboBox* ProtocolComboBox;
    TEdit* PortEdit;
    TEdit* KeyEdit;
    TEdit* TimeoutEdit;
    TEdit* RetryCEdit;
    TStaticText* Static;

    void FormCreate(TObject* Sender) override;
    void GetButtonClick(TObject* Sender) override;
    void EditButtonClick(TObject* Sender) override;
    void AddButtonClick(TObject* Sender) override;
    void DeleteButtonClick(TObject* Sender) override;
    void ListView1Click(TObject* Sender) override;

    void ClearFields();

private:
    void Read();
    void Reset();
    // Leaves out the settings with an empty edit and the key unless retyped.
    void MarkUnwritten(class TAccessMarkGuard& marks);
};

extern TServerInformationForm* ServerInformationForm;
