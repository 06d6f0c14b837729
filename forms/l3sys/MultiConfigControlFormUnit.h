/*
 * Declares the multiple configuration window. Frame and the read-only Request() accessor are
 * public, so the edit dialog can write through the list's request and check that the window is not
 * closing.
 */
#pragma once
// The switch's stored configurations and their last action; the action is
// applied through TMultiConfigControlEditForm.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TMultipleConfigControlForm : public TForm {
public:
    explicit TMultipleConfigControlForm(TComponent* AOwner);
    ~TMultipleConfigControlForm() override;

    TListView* ListView1;
    TButton* btnEdit;
    TButton* btnGet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    // Null before FormCreate and after the close query; callers check it before use.
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TMultipleConfigControlForm* MultipleConfigControlForm;
