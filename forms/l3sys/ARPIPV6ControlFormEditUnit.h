#pragma once
// The add dialog of the IPv6 neighbour cache: a static entry, keyed by its
// IPv6 address, MAC address and interface, created with createAndGo alone.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TARPIPv6ControlEditForm : public TForm {
public:
    explicit TARPIPv6ControlEditForm(TComponent* AOwner);

    TEdit* edtAddress;
    TEdit* edtMac;
    TEdit* edtInterface;
    TComboBox* cbxState;
    TComboBox* cbxRowStatus;
    TButton* btnSet;
    TButton* btnClose;

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    bool ValidateNeighborFields();
    bool CheckIPv6HexText(const std::string& text);
    bool CheckMacHexText(const std::string& text);
};

extern TARPIPv6ControlEditForm* ARPIPv6ControlEditForm;
