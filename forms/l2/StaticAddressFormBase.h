#pragma once
// The windows of static address tables keyed by VLAN and MAC address with
// one port-list page: the static unicast and multicast filters and the NLB
// multicast FDB. The base lays out the list, the key edits, the hidden
// status, the port page, the buttons and the counter, reads the table and
// clears the editor; each window gives its names and texts and what its
// buttons write.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <utility>
#include <vector>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

struct TStaticAddressShape {
    const char* Name;
    const char* Caption;
    const char* ListName;
    const char* VidEditName;
    const char* MacLabel;
    const char* MacEditName;
    const char* StatusName;
    const char* PagesName;
    // Name and caption of each button, top to bottom.
    std::vector<std::pair<const char*, const char*>> Buttons;
    const char* PortPage;
    int PortsVar;
    int StatusVar;
    // Whether an exception while the table is first read is reported
    // through the request's status template.
    bool ReadStatusViaRequest;
};

class TStaticAddressFormBase : public TForm {
public:
    TStaticAddressFormBase(TComponent* AOwner, const TStaticAddressShape& shape);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TLabel* LabelVID = nullptr;
    TLabel* LabelMAC = nullptr;
    TLabel* LabelStatus = nullptr;
    TLabel* LabelSamples = nullptr;
    TStaticText* ST_Count = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    TListView* List = nullptr;
    TEdit* VidEdit = nullptr;
    TEdit* MacEdit = nullptr;
    TComboBox* StatusBox = nullptr;
    TPageControl* Pages = nullptr;
    TStackingPortUitForm* Ports = nullptr;
    // In the order of the shape's buttons.
    std::vector<TButton*> Buttons;

    virtual KvSNMPRequest2Edits* AddRequest() = 0;
    // The buttons' state once the first read has started, or (started
    // false) once starting it raised.
    virtual void Opened(bool started) = 0;

    void ResetEditor();
    // Starts a new read; false when the window would not start one.
    bool Reread();
    // Whether the key edits hold a VLAN ID and a whole MAC address; else
    // says so.
    bool KeyTyped() const;
    // The typed VLAN ID within its range; else refused again, kept typed.
    bool VidAccepted() const;
    // The selected row's key into the key edits.
    void ShowRowKey(TListItem* row);

private:
    const TStaticAddressShape& FShape;
};
