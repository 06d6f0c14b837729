/*
 * Lists the hosts in the IMPB blocked table and lets the selected one be deleted. The constructor
 * hands ExpectColumns the Columns headings with ImpbBlockedDefs, lays out the window and wires its
 * handlers. FormCreate makes the one Request, binds lv1 and the hidden ComboType to it and reads
 * the table. Refresh and Delete each return at once while closing, without a Request or while it
 * is busy, and closing frees the form.
 */
#include "forms/l3sys/IpMacBindBlockedFormUnitUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_ipmacbind.h"

TIpMacBindBlockedForm* IpMacBindBlockedForm = nullptr;

namespace {
// Variable positions in ImpbBlockedDefs order; Columns pairs each with its heading.
enum { VlanVar, MacVar, NameVar, PortVar, StatusVar };
constexpr TColumnName Columns[] = {{VlanVar, "VLAN ID"},
                                   {MacVar, "MAC Address"},
                                   {NameVar, "VLAN Name"},
                                   {PortVar, "Port"},
                                   {StatusVar, " Row Status"}};
} // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(ImpbBlockedDefs, Columns);
    using namespace layout;
    SetName("IpMacBindBlockedForm");
    SetCaption("IMPB Blocked Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(556);
    SetClientHeight(300);

    lv1 = ReportList(this, this, "lv1", 8, 8, 450, 264);
    ComboType = Combo(this, this, "ComboType", 470, 200, 75);
    ComboType->SetVisible(false);
    btnGet = Button(this, this, "btnGet", "Refresh", 470, 8);
    btnDelete = Button(this, this, "btnDelete", "Delete", 470, 40);
    btnClose = Button(this, this, "btnClose", "Close", 470, 72);
    // The Samples label is not kept; txt1 beside it shows the count.
    Label(this, this, "LabelSamples", "Samples", 470, 114);
    txt1 = Counter(this, this, "txt1", 520, 114);
    StatusBar1 = StatusBar(this, this);

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    lv1->OnClick = [this](TObject* s) { lv1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TIpMacBindBlockedForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TIpMacBindBlockedForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // Request is made before the guard, so it exists even when a guarded step fails.
    Request = Frame.AddRequest(ImpbBlockedDefs, MVT_UMV, 2);
    Frame.Guard([&] {
        Request->BindListView(lv1, true);
        layout::WidenColumns(lv1, 100);
        // The row status is bound to the hidden ComboType, which Delete's write takes as its
        // status field.
        Request->BindComboBox(StatusVar, ComboType);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(lv1, txt1);
        Request->Mode = 0;
        Request->Get();
    });
    Frame.UpdateSampleCounter();
    btnDelete->SetEnabled(false);
}

void TIpMacBindBlockedForm::btnGetClick(TObject*) {
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([&] { Request->Get(); });
    Frame.UpdateSampleCounter();
}

void TIpMacBindBlockedForm::lv1Click(TObject*) {
    // Delete follows whether a row is selected after the click.
    btnDelete->SetEnabled(lv1->Selected() != nullptr);
}

void TIpMacBindBlockedForm::btnDeleteClick(TObject*) {
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request) || !lv1->Selected()) return;
    // The selected row's keys with its status alone; the table is read again
    // after the answer, a refusal too.
    Frame.Guard(
        [&] { Frame.Write(Request, TWrite::Delete(StatusVar, ComboType).LeaveOut({}).RereadOnSuccess()); });
    // The counter is updated whatever the write's outcome.
    Frame.UpdateSampleCounter();
}

void TIpMacBindBlockedForm::btnCloseClick(TObject*) {
    Close();
}

void TIpMacBindBlockedForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(lv1);
    Request = nullptr;
    // caFree frees the form once closed; Request was cleared first.
    Action = caFree;
}
