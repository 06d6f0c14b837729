#pragma once
// Stack topology, force-master role and stacking mode; a changed mode
// reboots the switch, so it is written only when the user changed it.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TEquipmentBasicInfoForm : public TForm {
public:
    explicit TEquipmentBasicInfoForm(TComponent* AOwner);

    TEdit* Edit1;
    TComboBox* cbxTopology;
    TComboBox* ForceMasterRoleComboBox;
    TComboBox* cbxStackMode;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TButton* BitBtn1;
    TButton* bbtnSet;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }
    // The stack mode as the switch last reported or accepted it.
    const std::string& SavedStackMode() const { return FSavedStackMode; }

    void FormCreate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void bbtnSetClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void Read();

    KvSNMPRequest2Edits* FRequest = nullptr;
    std::string FSavedStackMode;
};

extern TEquipmentBasicInfoForm* EquipmentBasicInfoForm;
