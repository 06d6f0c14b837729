#pragma once
// The row dialog of the IP interface table: Add (a new interface, created
// with createAndGo) and Edit (the selected one). Each value row has a check
// box; only ticked and enabled rows are written, and the boxes keep their
// state from one use of the dialog to the next.
#include "gui/TBasicFormUnit.h"
#include "vcl/StdCtrls.h"

#include <string>

class TIPCtrlEdtForm : public TBasicForm {
public:
    explicit TIPCtrlEdtForm(TComponent* AOwner);

    TButton* btnSet;
    TButton* btnClose;
    // Field check boxes, as the fields they stand for.
    TCheckBox* CheckBox1;  // interface name (key): hidden, always written
    TCheckBox* CheckBox2;  // IP address
    TCheckBox* CheckBox3;  // subnet mask
    TCheckBox* CheckBox4;  // VLAN name
    TCheckBox* CheckBox5;  // secondary
    TCheckBox* CheckBox6;  // mode
    TCheckBox* CheckBox7;  // admin state
    TCheckBox* CheckBox8;  // IPv4 admin state
    TCheckBox* CheckBox9;  // proxy ARP
    TCheckBox* CheckBox10; // local proxy ARP
    TCheckBox* CheckBox11; // IPv6 admin state
    TCheckBox* CheckBox12; // IPv6 link-local auto state
    TCheckBox* CheckBox13; // status: hidden, checked
    TCheckBox* CheckBox14; // directed broadcast
    TCheckBox* CheckBox15; // MTU
    TCheckBox* CheckBox16; // DHCPv6 client
    TEdit* edtInterface;
    TEdit* edtIndex;
    TEdit* edtIPAddr;
    TEdit* edtMask;
    TEdit* edtVlan;
    TComboBox* cbxSecondary;
    TComboBox* cbxMode;
    TComboBox* cbxAdmin;
    TComboBox* cbxIpv4Admin;
    TEdit* IPMTUEdit;
    TComboBox* BroadcastState;
    TComboBox* ProxyARPComboBox;
    TComboBox* ProxyARPStateComboBox;
    TComboBox* cbxIpv6Admin;
    TComboBox* IPv6AutoStateComboBox;
    TEdit* edtIpv6Addr;
    TEdit* edtIPv6Prefix;
    TComboBox* DhcpclientState;
    TComboBox* cbxState;

    // 0 Add, 1 Edit.
    int Mode = 0;

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    bool ValidateInterfaceFields();
    bool CheckInterfaceName();
    bool CheckVlanName();
    void SetCheckedFields();

private:
    // The rows that FormActivate shows, made hidden in the designed form.
    std::vector<TControl*> FOptionalRows;
    TLabel* FIPv4OperLabel;
    TLabel* FIPv6OperLabel;
};

extern TIPCtrlEdtForm* IPCtrlEdtForm;
