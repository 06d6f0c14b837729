#include "forms/l3sys/IPCtrlEditUnit.h"

#include "forms/AddressChecks.h"
#include "forms/FrameControls.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "vcl/Dialogs.h"

TIPCtrlEdtForm* IPCtrlEdtForm = nullptr;

namespace {

const char* const InvalidMask = "Please input a valid subnet mask.";

struct TRowPlacer {
    TForm* Form;
    int Row = 0;
    int Top() const { return 10 + Row * 24; }
    TCheckBox* Box(const std::string& name) {
        auto* box = PlaceControl<TCheckBox>(Form, Form, name, 8, Top() + 2, 17, 17);
        return box;
    }
    TLabel* Label(const std::string& name, const std::string& caption) {
        return PlaceLabel(Form, Form, name, caption, 30, Top() + 4);
    }
    template <class T> T* Control(const std::string& name) {
        T* control = PlaceControl<T>(Form, Form, name, 200, Top(), 200, 21);
        ++Row;
        return control;
    }
};

} // namespace

TIPCtrlEdtForm::TIPCtrlEdtForm(TComponent* AOwner) : TBasicForm(AOwner) {
    SetCaption("IP Control Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(510);
    SetClientHeight(470);

    TRowPlacer rows{this};
    CheckBox1 = rows.Box("CheckBox1");
    rows.Label("Label1", "Interface Name");
    edtInterface = rows.Control<TEdit>("edtInterface");
    rows.Label("Label2", "IF Index");
    edtIndex = rows.Control<TEdit>("edtIndex");
    edtIndex->SetEnabled(false);
    CheckBox2 = rows.Box("CheckBox2");
    rows.Label("Label3", "IP Address");
    edtIPAddr = rows.Control<TEdit>("edtIPAddr");
    CheckBox3 = rows.Box("CheckBox3");
    rows.Label("Label4", "Subnet Mask");
    edtMask = rows.Control<TEdit>("edtMask");
    CheckBox4 = rows.Box("CheckBox4");
    rows.Label("Label5", "VLAN Name");
    edtVlan = rows.Control<TEdit>("edtVlan");
    CheckBox5 = rows.Box("CheckBox5");
    rows.Label("Label6", "Secondary");
    cbxSecondary = rows.Control<TComboBox>("cbxSecondary");
    CheckBox6 = rows.Box("CheckBox6");
    rows.Label("Label7", "Mode");
    cbxMode = rows.Control<TComboBox>("cbxMode");
    CheckBox7 = rows.Box("CheckBox7");
    rows.Label("Label8", "Admin State");
    cbxAdmin = rows.Control<TComboBox>("cbxAdmin");
    CheckBox8 = rows.Box("CheckBox8");
    rows.Label("Label9", "IPv4 Admin State");
    cbxIpv4Admin = rows.Control<TComboBox>("cbxIpv4Admin");
    CheckBox15 = rows.Box("CheckBox15");
    rows.Label("Label10", "IP Interface MTU");
    IPMTUEdit = rows.Control<TEdit>("IPMTUEdit");
    CheckBox14 = rows.Box("CheckBox14");
    rows.Label("Label11", "Broadcast State");
    BroadcastState = rows.Control<TComboBox>("BroadcastState");

    // The proxy ARP and IPv6 rows are hidden in the designed form and shown
    // when the dialog opens.
    const auto optional = [this](std::initializer_list<TControl*> controls) {
        for (TControl* c : controls) {
            c->SetVisible(false);
            FOptionalRows.push_back(c);
        }
    };
    CheckBox9 = rows.Box("CheckBox9");
    TLabel* l = rows.Label("Label12", "Proxy ARP");
    ProxyARPComboBox = rows.Control<TComboBox>("ProxyARPComboBox");
    optional({CheckBox9, l, ProxyARPComboBox});
    CheckBox10 = rows.Box("CheckBox10");
    l = rows.Label("Label13", "Proxy ARP Local State");
    ProxyARPStateComboBox = rows.Control<TComboBox>("ProxyARPStateComboBox");
    optional({CheckBox10, l, ProxyARPStateComboBox});
    CheckBox11 = rows.Box("CheckBox11");
    l = rows.Label("Label14", "IPv6 Admin State");
    cbxIpv6Admin = rows.Control<TComboBox>("cbxIpv6Admin");
    optional({CheckBox11, l, cbxIpv6Admin});
    CheckBox12 = rows.Box("CheckBox12");
    l = rows.Label("Label15", "IPv6 Link Local Auto State");
    IPv6AutoStateComboBox = rows.Control<TComboBox>("IPv6AutoStateComboBox");
    optional({CheckBox12, l, IPv6AutoStateComboBox});
    l = rows.Label("Label16", "IPv6 Link Local Address");
    edtIpv6Addr = rows.Control<TEdit>("edtIpv6Addr");
    edtIpv6Addr->SetReadOnly(true);
    optional({l, edtIpv6Addr});
    l = rows.Label("Label17", "IPv6 Link Local Prefix Length");
    edtIPv6Prefix = rows.Control<TEdit>("edtIPv6Prefix");
    edtIPv6Prefix->SetReadOnly(true);
    optional({l, edtIPv6Prefix});
    CheckBox16 = rows.Box("CheckBox16");
    rows.Label("Label18", "DHCPv6 Client State");
    DhcpclientState = rows.Control<TComboBox>("DhcpclientState");

    // Hidden rows: the status, and two operation states nothing is bound to.
    CheckBox13 = rows.Box("CheckBox13");
    l = rows.Label("Label19", "State");
    cbxState = rows.Control<TComboBox>("cbxState");
    for (TControl* c : std::initializer_list<TControl*>{CheckBox13, l, cbxState})
        c->SetVisible(false);
    FIPv4OperLabel = rows.Label("Label20", "IPv4 Operation State");
    FIPv4OperLabel->SetVisible(false);
    ++rows.Row;
    FIPv6OperLabel = rows.Label("Label21", "IPv6 Operation State");
    FIPv6OperLabel->SetVisible(false);

    for (TComboBox* c :
         {cbxSecondary, cbxMode, cbxAdmin, cbxIpv4Admin, BroadcastState, ProxyARPComboBox,
          ProxyARPStateComboBox, cbxIpv6Admin, IPv6AutoStateComboBox, DhcpclientState, cbxState})
        c->SetStyle(csDropDownList);

    btnSet = PlaceButton(this, this, "btnSet", "Set", 420, 10);
    btnClose = PlaceButton(this, this, "btnClose", "Close", 420, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TIPCtrlEdtForm::FormActivate(TObject*) {
    CheckBox1->SetEnabled(false);
    CheckBox1->SetChecked(true);
    CheckBox13->SetChecked(true);
    CheckBox13->SetVisible(false);
    for (TControl* c : FOptionalRows)
        c->SetVisible(true);
    SetHeight(cbxIpv4Admin->Top() + 310);
    if (Mode == 0) {
        for (TEdit* e : {edtInterface, edtIndex, edtIPAddr, edtMask, edtVlan, IPMTUEdit})
            e->SetText("");
        IPv6AutoStateComboBox->SetItemIndex(1);
        cbxSecondary->SetItemIndex(1);
        cbxMode->SetItemIndex(0);
        cbxAdmin->SetItemIndex(0);
        cbxIpv4Admin->SetItemIndex(0);
        cbxIpv6Admin->SetItemIndex(1);
        ProxyARPComboBox->SetItemIndex(0);
        ProxyARPStateComboBox->SetItemIndex(0);
        edtInterface->SetEnabled(true);
        cbxSecondary->SetEnabled(true);
        cbxState->SetItemIndex(3);
        cbxState->SetEnabled(false);
        btnSet->SetCaption("Add");
    } else {
        for (TControl* c : std::initializer_list<TControl*>{edtInterface, cbxSecondary, edtIndex, cbxState})
            c->SetEnabled(false);
        btnSet->SetCaption("Edit");
    }
}

bool TIPCtrlEdtForm::CheckInterfaceName() {
    const std::string& name = edtInterface->Text();
    if (name.empty()) {
        ShowMessage("Please input Interface Name.");
        return false;
    }
    auto* owner = dynamic_cast<TIpCtrlForm*>(Owner());
    TListView* view = owner ? owner->ListView1 : nullptr;
    for (int i = 0; view && i < view->Items()->Count(); ++i)
        if (view->Items()->Item(i)->Caption() == name) {
            ShowMessage("Please input different Interface Name.");
            return false;
        }
    return true;
}

bool TIPCtrlEdtForm::CheckVlanName() {
    const std::string& vlan = edtVlan->Text();
    if (vlan.empty()) {
        ShowMessage("Please input a VLAN name.");
        return false;
    }
    auto* owner = dynamic_cast<TIpCtrlForm*>(Owner());
    TListView* view = owner ? owner->ListView1 : nullptr;
    for (int i = 0; view && i < view->Items()->Count(); ++i) {
        TStrings* cells = view->Items()->Item(i)->SubItems();
        if (cells->Count() >= IpcVlan && cells->Strings(IpcVlan - 1) == vlan) {
            ShowMessage("The VLAN already has a IP Interface!");
            return false;
        }
    }
    return true;
}

bool TIPCtrlEdtForm::ValidateInterfaceFields() {
    // The address and its mask go together: both or neither.
    if (!edtIPAddr->Text().empty() || !edtMask->Text().empty()) {
        if (!IsIPv4Edit(edtIPAddr)) {
            ShowMessage(InvalidIPv4Message);
            return false;
        }
        if (!IsNetmaskEdit(edtMask)) {
            ShowMessage(InvalidMask);
            return false;
        }
    }
    return CheckInterfaceName() && CheckVlanName();
}

void TIPCtrlEdtForm::SetCheckedFields() {
    auto* window = dynamic_cast<TIpCtrlForm*>(Owner());
    const bool skipAddress = Mode == 0 && edtIPAddr->Text().empty() && edtMask->Text().empty();
    // The library takes dotted addresses without leading zeros.
    for (TEdit* e : {edtIPAddr, edtMask})
        if (!e->Text().empty()) e->SetText(CanonicalIPv4Text(e->Text()));
    window->Frame.Write(window->Request, TWrite::Settings().LeaveOut(window->SkippedFields(skipAddress)));
}

void TIPCtrlEdtForm::btnSetClick(TObject*) {
    auto* window = dynamic_cast<TIpCtrlForm*>(Owner());
    if (!window || !window->Request) {
        Close();
        return;
    }
    if (Mode == 0 && !ValidateInterfaceFields()) return;
    const bool written = window->Frame.Guard([&] {
        if (Mode == 0) {
            CheckBox13->SetChecked(true);
            cbxState->SetItemIndex(3);
        }
        SetCheckedFields();
    });
    if (written) Close();
}

void TIPCtrlEdtForm::btnCloseClick(TObject*) {
    Close();
}
