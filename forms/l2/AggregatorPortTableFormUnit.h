#pragma once
// The 802.3ad aggregation port table: actor and partner values of each port,
// and the administrative key, partner and state bits of one port set.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <array>

class TAggregatorPortTableForm : public TForm {
public:
    explicit TAggregatorPortTableForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* EditorPanel;
    TEdit* edtActorKey;
    TEdit* edtPartnerID;
    TEdit* edtPartnerKey;
    TPageControl* PageControl1;
    // CheckBox1 to CheckBox32: eight per tab, actor admin, actor oper,
    // partner admin, partner oper.
    std::array<TCheckBox*, 32> CheckBoxes{};
    TTabSheet* ActorOperSheet;
    TTabSheet* PartnerOperSheet;
    TButton* GetBtn;
    TButton* btnEdit;
    TButton* btnStop;
    TButton* btnClose;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetBtnClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void EnableEditor();
    void ResetEditor();

    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TAggregatorPortTableForm* AggregatorPortTableForm;
