/*
 * Declares the read-only 802.1p bridge window: public controls and frame, with three requests held
 * privately and handed out through const getters.
 */
#pragma once
// The bridge's 802.1p information: device capabilities, traffic classes and
// GMRP state, read only.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPBridgeConfigForm : public TForm {
public:
    explicit TPBridgeConfigForm(TComponent* AOwner);

    TStaticText* Edit_DeviceCapabilities;
    TComboBox* TrafficClassesState;
    TComboBox* GmrpStatus;
    TButton* BT_Get;
    // Created but hidden by the constructor.
    TButton* BT_Set;
    TButton* Button1;
    TStatusBar* StatusBar1;

    // These getters return null before FormCreate and after FormClose.
    KvSNMPRequest2Edits* CapabilitiesRequest() const { return FCapabilities; }
    KvSNMPRequest2Edits* TrafficClassesRequest() const { return FTrafficClasses; }
    KvSNMPRequest2Edits* GmrpRequest() const { return FGmrp; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    // Set in FormCreate and reset to null in FormClose.
    KvSNMPRequest2Edits* FCapabilities = nullptr;
    KvSNMPRequest2Edits* FTrafficClasses = nullptr;
    KvSNMPRequest2Edits* FGmrp = nullptr;
};

// What the device is known to do; shown instead of reading it.
inline constexpr const char* kDeviceCapabilitiesText =
    "dot1dExtendedFilteringServices,dot1dTrafficClasses,dot1qIVLCapable,dot1qConfigurablePvidTagging";

// Declared for other code; this unit defines it only as null.
extern TPBridgeConfigForm* PBridgeConfigForm;
