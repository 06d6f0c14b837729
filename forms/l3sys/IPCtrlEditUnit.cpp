/*
 * Builds and runs the row dialog of the IP interface table, which the table window creates as its
 * child and steers through Mode. The constructor lays out one numbered row per field and hides the
 * key, status and proxy ARP/IPv6 rows. FormActivate shows the optional rows on each open and, for
 * Add (Mode 0), resets the values. btnSetClick checks a new row's name, VLAN and address pair. It
 * then has the window's frame guard run SetCheckedFields, which writes through the window's
 * request and leaves out the fields SkippedFields names. Every method reaches the window by
 * casting Owner(), so the checks against the table and the write itself need a TIpCtrlForm owner.
 */
#include "forms/l3sys/IPCtrlEditUnit.h"

#include "forms/AddressChecks.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/IPCtrlUnit.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "vcl/Dialogs.h"

// Set by the table window's FormCreate when it makes the dialog; the window's Delete and
// SkipEmptyAddress reach the dialog through it, and Add and Edit do nothing while it is null.
TIPCtrlEdtForm* IPCtrlEdtForm = nullptr;

namespace {

const char* const InvalidAddress = "Please input a valid IP Address.";
const char* const InvalidMask = "Please input a valid subnet mask.";

} // namespace

TIPCtrlEdtForm::TIPCtrlEdtForm(TComponent* AOwner) : TBasicForm(AOwner) {
    SetCaption("IP Control Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(510);
    SetClientHeight(470);

    // One row every 24 pixels: the row's tick box, its label and its field.
    const layout::TFieldRows rows{this, this, 10, 24, 30, 200, 200};
    const auto box = [&rows](int k, const std::string& name) { return rows.Box(k, name, "", 8, 17); };
    // The name is the key: always written, its box never offered.
    CheckBox1 = box(0, "CheckBox1");
    CheckBox1->SetVisible(false);
    edtInterface = rows.LabelledEdit(0, "Label1", "Interface Name", "edtInterface");
    edtIndex = rows.LabelledEdit(1, "Label2", "IF Index", "edtIndex");
    // The index only shows what a read gave: it is bound without a check box, so SkippedFields
    // never looks at it, and the user can't type into it.
    edtIndex->SetEnabled(false);
    CheckBox2 = box(2, "CheckBox2");
    edtIPAddr = rows.LabelledEdit(2, "Label3", "IP Address", "edtIPAddr");
    CheckBox3 = box(3, "CheckBox3");
    edtMask = rows.LabelledEdit(3, "Label4", "Subnet Mask", "edtMask");
    CheckBox4 = box(4, "CheckBox4");
    edtVlan = rows.LabelledEdit(4, "Label5", "VLAN Name", "edtVlan");
    CheckBox5 = box(5, "CheckBox5");
    cbxSecondary = rows.LabelledCombo(5, "Label6", "Secondary", "cbxSecondary");
    CheckBox6 = box(6, "CheckBox6");
    cbxMode = rows.LabelledCombo(6, "Label7", "Mode", "cbxMode");
    CheckBox7 = box(7, "CheckBox7");
    cbxAdmin = rows.LabelledCombo(7, "Label8", "Admin State", "cbxAdmin");
    CheckBox8 = box(8, "CheckBox8");
    cbxIpv4Admin = rows.LabelledCombo(8, "Label9", "IPv4 Admin State", "cbxIpv4Admin");
    CheckBox15 = box(9, "CheckBox15");
    IPMTUEdit = rows.LabelledEdit(9, "Label10", "IP Interface MTU", "IPMTUEdit");
    CheckBox14 = box(10, "CheckBox14");
    BroadcastState = rows.LabelledCombo(10, "Label11", "Broadcast State", "BroadcastState");

    // The proxy ARP and IPv6 rows are hidden in the designed form and shown
    // when the dialog opens.
    const auto optional = [this](std::initializer_list<TControl*> controls) {
        for (TControl* c : controls) {
            c->SetVisible(false);
            FOptionalRows.push_back(c);
        }
    };
    CheckBox9 = box(11, "CheckBox9");
    TLabel* l = rows.Label(11, "Label12", "Proxy ARP", 30);
    ProxyARPComboBox = rows.Combo(11, "ProxyARPComboBox", 200, 200);
    optional({CheckBox9, l, ProxyARPComboBox});
    CheckBox10 = box(12, "CheckBox10");
    l = rows.Label(12, "Label13", "Proxy ARP Local State", 30);
    ProxyARPStateComboBox = rows.Combo(12, "ProxyARPStateComboBox", 200, 200);
    optional({CheckBox10, l, ProxyARPStateComboBox});
    CheckBox11 = box(13, "CheckBox11");
    l = rows.Label(13, "Label14", "IPv6 Admin State", 30);
    cbxIpv6Admin = rows.Combo(13, "cbxIpv6Admin", 200, 200);
    optional({CheckBox11, l, cbxIpv6Admin});
    CheckBox12 = box(14, "CheckBox12");
    l = rows.Label(14, "Label15", "IPv6 Link Local Auto State", 30);
    IPv6AutoStateComboBox = rows.Combo(14, "IPv6AutoStateComboBox", 200, 200);
    optional({CheckBox12, l, IPv6AutoStateComboBox});
    l = rows.Label(15, "Label16", "IPv6 Link Local Address", 30);
    edtIpv6Addr = rows.Edit(15, "edtIpv6Addr", 200, 200);
    // Both IPv6 link-local fields are bound without a check box, so they only display the last
    // read's values.
    edtIpv6Addr->SetReadOnly(true);
    optional({l, edtIpv6Addr});
    l = rows.Label(16, "Label17", "IPv6 Link Local Prefix Length", 30);
    edtIPv6Prefix = rows.Edit(16, "edtIPv6Prefix", 200, 200);
    edtIPv6Prefix->SetReadOnly(true);
    optional({l, edtIPv6Prefix});
    CheckBox16 = box(17, "CheckBox16");
    DhcpclientState = rows.LabelledCombo(17, "Label18", "DHCPv6 Client State", "DhcpclientState");

    // Hidden rows: the status, and two operation states nothing is bound to.
    CheckBox13 = box(18, "CheckBox13");
    l = rows.Label(18, "Label19", "State", 30);
    cbxState = rows.Combo(18, "cbxState", 200, 200);
    for (TControl* c : std::initializer_list<TControl*>{CheckBox13, l, cbxState})
        c->SetVisible(false);
    FIPv4OperLabel = rows.Label(19, "Label20", "IPv4 Operation State", 30);
    FIPv4OperLabel->SetVisible(false);
    FIPv6OperLabel = rows.Label(20, "Label21", "IPv6 Operation State", 30);
    FIPv6OperLabel->SetVisible(false);

    btnSet = layout::Button(this, this, "btnSet", "Set", 420, 10);
    btnClose = layout::Button(this, this, "btnClose", "Close", 420, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TIPCtrlEdtForm::FormActivate(TObject*) {
    // The name box is ticked and locked on every open and the hidden status box is ticked, so
    // neither can end up among the unticked fields.
    CheckBox1->SetEnabled(false);
    CheckBox1->SetChecked(true);
    CheckBox13->SetChecked(true);
    CheckBox13->SetVisible(false);
    for (TControl* c : FOptionalRows)
        c->SetVisible(true);
    // The height is tied to the IPv4 admin row's position, so moving rows in the constructor also
    // moves the dialog's bottom edge.
    SetHeight(cbxIpv4Admin->Top() + 310);
    // Add clears every text field and preselects combo items; Edit changes no value and only locks
    // the key, secondary, index and status controls.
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
        // The same status item that btnSetClick sets again just before the write.
        cbxState->SetItemIndex(3);
        cbxState->SetEnabled(false);
        btnSet->SetCaption("Add");
    } else {
        for (TControl* c : std::initializer_list<TControl*>{edtInterface, cbxSecondary, edtIndex, cbxState})
            c->SetEnabled(false);
        btnSet->SetCaption("Edit");
    }
}

// Refuses an empty name, and any name equal to a row caption in the owning table (an exact,
// case-sensitive string compare). Without a table owner only the empty check is made.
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
        // SubItems leave out the caption column, so variable IpcVlan (4) sits at sub-item 3; a row
        // with fewer than 4 sub-items is passed over.
        if (cells->Count() >= IpcVlan && cells->Strings(IpcVlan - 1) == vlan) {
            ShowMessage("The VLAN already has a IP Interface!");
            return false;
        }
    }
    return true;
}

// Called for Add only. For example, a valid address with an empty mask passes the address check
// and then reaches the mask check; with both empty, the pair goes unchecked and SkipEmptyAddress
// later leaves it out of the write.
bool TIPCtrlEdtForm::ValidateInterfaceFields() {
    // The address and its mask go together: both or neither.
    if (!edtIPAddr->Text().empty() || !edtMask->Text().empty()) {
        if (!IsIPv4Edit(edtIPAddr)) {
            ShowMessage(InvalidAddress);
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
    // The owner is not checked for null here; btnSetClick has already checked it before the guard
    // runs this method.
    auto* window = dynamic_cast<TIpCtrlForm*>(Owner());
    // The library takes dotted addresses without leading zeros.
    for (TEdit* e : {edtIPAddr, edtMask})
        if (!e->Text().empty()) e->SetText(CanonicalIPv4Text(e->Text()));
    // Rows whose box is unticked or disabled are left out of the write.
    window->Frame.Write(window->Request, TWrite::Settings().LeaveOut(window->SkippedFields()));
    // Puts the saved access bits back, which also clears the invalid marks SkipEmptyAddress set,
    // so the next write starts from the saved state.
    window->RestoreAccessFlags();
    // The read that follows a dialog write leaves the window's actions to
    // the busy request, not to the read-finished flag.
    window->Frame.ReadFinished = true;
}

void TIPCtrlEdtForm::btnSetClick(TObject*) {
    auto* window = dynamic_cast<TIpCtrlForm*>(Owner());
    // Without the table window or its request there is nothing to write to, so the dialog just
    // closes.
    if (!window || !window->Request) {
        Close();
        return;
    }
    // Only Add is validated; an Edit goes straight to the write.
    if (Mode == 0 && !ValidateInterfaceFields()) return;
    // Guard's result decides what follows: true closes the dialog.
    const bool written = window->Frame.Guard([&] {
        if (Mode == 0) {
            // For a new row, an empty address pair is kept out of the write, and the status box
            // and item are set again right before writing, whatever the last open left in them.
            window->SkipEmptyAddress();
            CheckBox13->SetChecked(true);
            cbxState->SetItemIndex(3);
        }
        SetCheckedFields();
    });
    if (written) {
        Close();
    } else if (!window->Frame.Closing()) {
        window->RestoreAccessFlags();
    }
}

void TIPCtrlEdtForm::btnCloseClick(TObject*) {
    Close();
}
