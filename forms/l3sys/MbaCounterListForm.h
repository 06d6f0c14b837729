#pragma once
// The read-only per-host counter lists of MAC-based authentication: one row
// per MAC address and port, both taken from the instance; Refresh and Close
// only, every read synchronous.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TMbaCounterListForm : public TForm {
public:
    TMbaCounterListForm(TComponent* AOwner, const std::string& name, const std::string& caption,
                        const KvSNMPVarDef* table);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* Label1;
    TStaticText* txtCount;
    TButton* Button1;
    TButton* btnClose;
    TStatusBar* statBar;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Changing(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    const KvSNMPVarDef* FTable;
};
