/*
 * Declares the form for port security per port and VLAN: a list of port and VLAN rows above an
 * editor panel for the port, VLAN ID, learned-address limit and an add choice, with a No Limit box
 * and Refresh, Add, Set and Close buttons. FRequest holds the form's one request and starts null.
 */
#pragma once
// Port security per port and VLAN: the learned-address limit of each pair
// (-1 for no limit); pairs are added and changed here.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPortSecurityVLANOnPortForm : public TForm {
public:
    explicit TPortSecurityVLANOnPortForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* EditorPanel;
    TEdit* PortEdit;
    TLabel* VIDLabel;
    TEdit* VIDEdit;
    TLabel* MaxAddressLabel;
    TEdit* MaxLearnAddressEdit;
    TLabel* AddLabel;
    TComboBox* Addcbx;
    TCheckBox* CBoxNolimit;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* AddButton;
    TButton* SetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    // Returns FRequest as it is, so callers get null while no request has been set.
    KvSNMPRequest2Edits* Request() const { return FRequest; }
    // Built with the form itself as its owner.
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void CBoxNolimitClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    bool InputChecked();
    void Write(bool add);

    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TPortSecurityVLANOnPortForm* PortSecurityVLANOnPortForm;
