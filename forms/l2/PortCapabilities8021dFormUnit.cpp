/*
 * Lists each bridge port's 802.1p capabilities in a list that fills the window, with a sample
 * counter beside the Refresh and Close buttons. FormCreate binds one multi-row request to the list
 * and starts its read. Refresh starts another read only when the frame admits the request.
 */
#include "forms/l2/PortCapabilities8021dFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_bridge.h"

using namespace layout;

TPortCapabilities8021dForm* PortCapabilities8021dForm = nullptr;

TPortCapabilities8021dForm::TPortCapabilities8021dForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PortCapabilities8021dForm");
    SetPosition(poMainFormCenter);
    SetWidth(520);
    SetHeight(450);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    RefreshBtn = buttons.Button(0, "RefreshBtn", "Refresh");
    btn1 = buttons.Button(1, "btn1", "Close");
    ST_Count = buttons.SampleBox(2, "ST_Count");
    LV_dot1dPortCapabilitiesEntry = ReportList(this, this, "LV_dot1dPortCapabilitiesEntry", alClient);
    // The frame's read flag is set false before any request exists; FormCreate hands the request
    // to UseReadFlag afterwards.
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btn1->OnClick = [this](TObject* s) { btn1Click(s); };
}

void TPortCapabilities8021dForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(LV_dot1dPortCapabilitiesEntry, ST_Count);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(PortCapabilities8021dVarDefs, MVT_FMV, 1);
        FRequest->BindListView(LV_dot1dPortCapabilitiesEntry, true);
        Frame.ReportTo(FRequest);
        Frame.UseReadFlag(FRequest);
        FRequest->OnSetResult = Frame.WriteResultHandler();
        Frame.StartRead(FRequest);
    });
    Frame.UpdateSampleCounter();
}

void TPortCapabilities8021dForm::RefreshBtnClick(TObject*) {
    // Refresh does nothing without a request, or when Frame.Admit refuses it.
    if (!FRequest || !Frame.Admit(FRequest, "Get data not complete")) return;
    Frame.Guard([&] { Frame.StartRead(FRequest); });
    Frame.UpdateSampleCounter();
}

void TPortCapabilities8021dForm::btn1Click(TObject*) {
    Close();
}

// The request is deleted here too once idle, not only stopped.
void TPortCapabilities8021dForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1dPortCapabilitiesEntry);
    // Cleared so that a later Refresh returns at once.
    FRequest = nullptr;
}
