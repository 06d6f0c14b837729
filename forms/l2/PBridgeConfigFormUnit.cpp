/*
 * Shows the bridge's capabilities, traffic class state and GMRP status, read only. FormCreate adds
 * one single-value request per field. The capabilities field shows a fixed text, while the two
 * combos are read at once and again on Refresh. The combos are disabled and the Set button is
 * hidden, and no handler here writes.
 */
#include "forms/l2/PBridgeConfigFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_bridge.h"

using namespace layout;

TPBridgeConfigForm* PBridgeConfigForm = nullptr;

TPBridgeConfigForm::TPBridgeConfigForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PBridgeConfigForm");
    SetPosition(poMainFormCenter);
    SetWidth(520);
    SetHeight(170);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    BT_Get = buttons.Button(0, "BT_Get", "Refresh");
    BT_Set = buttons.Button(1, "BT_Set", "Set");
    Button1 = buttons.Button(2, "Button1", "Close");
    BT_Set->SetVisible(false);
    // The close button takes the place of the hidden set button.
    Button1->SetTop(BT_Set->Top());

    Label(this, this, "Label1", "Device Capabilities", 12, 17);
    Edit_DeviceCapabilities = Shown(this, this, "Edit_DeviceCapabilities", 140, 15, 260);
    Edit_DeviceCapabilities->SetBorderStyle(sbsSunken);
    Edit_DeviceCapabilities->SetShowHint(true);
    Label(this, this, "Label2", "Traffic Classes State", 12, 49);
    TrafficClassesState = Combo(this, this, "TrafficClassesState", 140, 45, 120);
    TrafficClassesState->SetEnabled(false);
    Label(this, this, "Label3", "GMRP Status", 12, 81);
    GmrpStatus = Combo(this, this, "GmrpStatus", 140, 77, 120);
    GmrpStatus->SetEnabled(false);
    // Scaling comes after every control is placed and before the handlers are wired.
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TPBridgeConfigForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        // Bound but never read: every device of the family has the same
        // capabilities.
        FCapabilities = Frame.AddRequest(PBridgeConfigDeviceCapabilitiesVarDefs, SVT_SV, 0);
        FCapabilities->BindStaticText(0, Edit_DeviceCapabilities);
        Frame.ReportTo(FCapabilities);
        // The hint repeats the text, so the whole list can be read when the 260-wide field cuts it
        // off.
        Edit_DeviceCapabilities->SetCaption(kDeviceCapabilitiesText);
        Edit_DeviceCapabilities->SetHint(kDeviceCapabilitiesText);

        FTrafficClasses = Frame.AddRequest(PBridgeConfigTrafficClassesEnabledVarDefs, SVT_SV, 0);
        FTrafficClasses->BindComboBox(0, TrafficClassesState);
        Frame.ReportTo(FTrafficClasses);
        // Each readable request gets its first read as soon as it is bound.
        FTrafficClasses->Get();

        FGmrp = Frame.AddRequest(PBridgeConfigGmrpStatusVarDefs, SVT_SV, 0);
        FGmrp->BindComboBox(0, GmrpStatus);
        Frame.ReportTo(FGmrp);
        FGmrp->Get();
    });
}

void TPBridgeConfigForm::BT_GetClick(TObject*) {
    // Both requests are null until FormCreate sets them and again after FormClose, so Refresh does
    // nothing then.
    if (!FTrafficClasses || !FGmrp) return;
    Frame.Guard([&] {
        FTrafficClasses->Get();
        FGmrp->Get();
    });
}

void TPBridgeConfigForm::Button1Click(TObject*) {
    Close();
}

// The requests are deleted here too once idle, not only stopped.
void TPBridgeConfigForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close();
    // Cleared after Frame.Close, so a later Refresh finds null requests and returns.
    FCapabilities = FTrafficClasses = FGmrp = nullptr;
}
