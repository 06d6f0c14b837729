#pragma once
// The read-only lists of the ACL profiles and rules that IP-MAC-port binding
// owns: one table read synchronously, a selected row shown in read-only
// fields (and, for the rule lists, its ports on the port selector).
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

struct KvSNMPVarDef;
class TStackingPortUitForm;

// One field of a list: an edit with its format, or (no format) the
// disabled combo box of an option column.
struct TIBPField {
    const char* Name;
    const char* Caption;
    const char* Format;
};

struct TIBPListShape {
    const KvSNMPVarDef* Table;
    int KeyCount;
    std::vector<TIBPField> Fields; // in variable order, the port list excluded
    int PortIndex;                 // -1: no port selector
    const char* RefreshName;       // "btnRefresh" or "BT_Get"
    // Where the fields and the status line sit: the Ethernet rule list has
    // its fields under the list and its status line under the whole window,
    // the IP rule list its fields above the list and its status line in the
    // list's panel, the mask lists their status line in the fields' panel.
    enum class TLayout { FieldsBelow, FieldsAbove, StatusInFields };
    TLayout Layout;
    int Width;
    int Height;
};

class TIBPListForm : public TForm {
public:
    TIBPListForm(TComponent* AOwner, TIBPListShape shape);
    void AfterConstruction() override;

    TPanel* Panel1;
    TSplitter* Splitter1 = nullptr;
    TButton* RefreshButton;
    TStaticText* StaticText1;
    TButton* btnClose;
    TPanel* Panel2;
    TListView* ListView1;
    TPanel* Panel3;
    TPageControl* PageControl1 = nullptr;
    TStatusBar* StatusBar1;
    std::vector<TEdit*> Edits;
    TComboBox* Combo = nullptr;

    TFeatureFrame Frame{this};
    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* PortSelector = nullptr;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void RefreshClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    // The member's reset: fields empty, the combo box without item and disabled, no port ticked.
    void Reset();

private:
    TIBPListShape FShape;
};
