#pragma once
// The window behind which the main window builds its front-panel views: on
// its first activation it reads the stack units, rebuilds the views and
// closes itself.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

// What the waiting window asks of the window that owns it (the main window,
// which this folder does not see).
class TFrontPanelBuilder {
public:
    // True for the first build after start-up, false for a refresh.
    virtual bool IsInitialPanelBuild() const = 0;
    virtual bool ReadUnitInformation() = 0;
    virtual void ClosePanelForms() = 0;
    virtual void CreateFrontPanels() = 0;
    virtual void UpdateUnitMenus() = 0;

protected:
    ~TFrontPanelBuilder() = default;
};

class TWaitingForm : public TForm {
public:
    explicit TWaitingForm(TComponent* AOwner);

    TProgressBar* ProgressBar1;
    TTimer* Timer1;
    bool activated = false;

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void BuildPanels();
};

extern TWaitingForm* WaitingForm;
