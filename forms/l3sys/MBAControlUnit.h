#pragma once
// Global MAC-based access control: state, method, the local password and
// the clear-all action, and the guest VLAN by name with its member ports.
// A guest VLAN name on the switch is never renamed in place: it is deleted
// first. The password is masked and written only when retyped.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TMBAControlForm : public TForm {
public:
    explicit TMBAControlForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TComboBox* Cbox_State;
    TComboBox* Cbox_Method;
    TEdit* edtPassWord;
    TComboBox* Cbox_ClearAllAction;
    TEdit* edtName;
    TComboBox* cbxDel; // hidden
    TEdit* Edit1;      // hidden: the guest VLAN name as last read
    TPageControl* pgc1;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* SettingsRequest = nullptr;
    KvSNMPRequest2Edits* GuestRequest = nullptr;
    KvSNMPRequest2Edits* DeleteRequest = nullptr;
    KvSNMPRequest2Edits* NameRequest = nullptr;
    TStackingPortUitForm* GuestPorts = nullptr;

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    // A read whose failure is reported and does not stop the next one.
    void Read(KvSNMPRequest2Edits* request);
};

extern TMBAControlForm* MBAControlForm;
