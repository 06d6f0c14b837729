/*
 * Runs the route redistribution table window. One multi-row SNMP request fills the list, and the
 * source and destination combos, a hidden type combo, the metric edit and a hidden status combo
 * are bound to its columns. The ten radio buttons stand for the type combo: a checked button
 * copies its position into it, and Src_ComboBoxChange enables only the buttons allowed for the
 * chosen protocol pair. Clicking a row locks the protocols as the row's key. Set and Add check the
 * metric against the destination's bound before writing, and Delete rereads the table after a
 * completed delete. Frame.Closing is checked after each guarded call, so no later step touches a
 * closing window.
 */
#include "forms/l3sys/RouteRedistributFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_routing.h"
#include "vcl/Dialogs.h"

TRouteRedistributForm* RouteRedistributForm = nullptr;

namespace {
constexpr TColumnName Columns[] = {{RdSource, "Source Protocol"},
                                   {RdDestination, "Destination Protocol"},
                                   {RdType, "Type"},
                                   {RdMetric, "Metric"},
                                   {RdStatus, "Row Status"}};

// Index n is the type text the list shows for radio button n; ListView1Click matches the row's
// Type cell against these names.
const char* const TypeNames[] = {"other",    "all",      "type-1",   "type-2",   "internal",
                                 "external", "inter-E1", "inter-E2", "extType1", "extType2"};
// Captions for the buttons. They differ from TypeNames only at indexes 6 and 7, where the captions
// use '+' and the names use '-'.
const char* const TypeCaptions[] = {"other",    "all",      "type-1",   "type-2",   "internal",
                                    "external", "inter+E1", "inter+E2", "extType1", "extType2"};

// The value of the leading digits; 0 without any.
uint64_t LeadingNumber(const std::string& text) {
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + uint64_t(c - '0');
        if (value > UINT32_MAX) return value; // already out of every bound
    }
    return value;
}

} // namespace

TRouteRedistributForm::TRouteRedistributForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    ExpectColumns(RouteRedistributVarDefs, Columns);
    SetCaption("Route Redistribute Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(560);
    SetClientHeight(380);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(500);
    StaticText1 = layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel",
                                        {{&RefreshBtn, "RefreshBtn", "Refresh"},
                                         {&EditBtn, "EditBtn", "Set"},
                                         {&AddBtn, "AddBtn", "Add"},
                                         {&DeleteBtn, "DeleteBtn", "Delete"},
                                         {&CloseBtn, "CloseBtn", "Close"}})
                      .Counter;
    auto* left = layout::Place<TPanel>(this, this, "Panel2", 0, 0, 464, 341);
    left->SetAlign(alClient);
    left->SetBevelOuter(bvNone);
    ListView1 = layout::Place<TListView>(this, left, "ListView1", 0, 0, 464, 104);
    ListView1->SetAlign(alTop);
    ScrollBox1 = layout::Place<TScrollBox>(this, left, "ScrollBox1", 0, 104, 464, 84);
    ScrollBox1->SetAlign(alTop);
    ScrollBox1->SetBorderStyle(bsNone);
    GroupBox1 = layout::Place<TGroupBox>(this, ScrollBox1, "GroupBox1", 4, 2, 452, 78);
    layout::Label(this, GroupBox1, "Label1", "Source Protocol", 10, 20);
    Src_ComboBox = layout::Place<TComboBox>(this, GroupBox1, "Src_ComboBox", 130, 16, 100, 21);
    layout::Label(this, GroupBox1, "Label2", "Destination Protocol", 10, 48);
    DST_ComboBox = layout::Place<TComboBox>(this, GroupBox1, "DST_ComboBox", 130, 44, 100, 21);
    Label5 = layout::Label(this, GroupBox1, "Label5", "Metric (0-16)", 250, 20);
    MetricEdit = layout::Place<TEdit>(this, GroupBox1, "MetricEdit", 250, 44, 120, 21);
    MetricEdit->SetMaxLength(8);
    MapNameLabel = layout::Label(this, GroupBox1, "Label6", "Map Name", 380, 20);
    MapNameEdit = layout::Place<TEdit>(this, GroupBox1, "MapNameEdit", 380, 44, 60, 21);
    MapNameLabel->SetVisible(false);
    MapNameEdit->SetVisible(false);
    GroupBox2 = layout::Place<TGroupBox>(this, left, "GroupBox2", 0, 188, 464, 80);
    GroupBox2->SetAlign(alClient);
    GroupBox2->SetCaption("Type");
    // Slot k places the buttons three to a row, 140 pixels apart. Button 6 (n = 5) gets k = 4, so
    // it sits at x 150, y 44. Button 1 shares slot 0 with button 2, and it is hidden below.
    for (int n = 0; n < 10; ++n) {
        // Button 1 ("other") is hidden: the other nine in three rows.
        const int k = n == 0 ? 0 : n - 1;
        auto* button = layout::Place<TRadioButton>(this, GroupBox2, "RadioButton" + std::to_string(n + 1),
                                                   10 + (k % 3) * 140, 20 + (k / 3) * 24, 120, 17);
        button->SetCaption(TypeCaptions[n]);
        button->OnClick = [this](TObject* s) { RadioButton1Click(s); };
        // RadioButtons[n] holds button n + 1, and n is also the index RadioButton1Click writes
        // into ComboBox3.
        RadioButtons[size_t(n)] = button;
    }
    RadioButtons[0]->SetVisible(false);
    // The type and status combos share one spot and both stay hidden; they only carry values for
    // their bound columns.
    ComboBox3 = layout::Place<TComboBox>(this, GroupBox2, "ComboBox3", 300, 80, 100, 21);
    StComboBox = layout::Place<TComboBox>(this, GroupBox2, "StComboBox", 300, 80, 100, 21);
    for (TComboBox* c : {Src_ComboBox, DST_ComboBox, ComboBox3, StComboBox})
        c->SetStyle(csDropDownList);
    ComboBox3->SetVisible(false);
    StComboBox->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    EditBtn->OnClick = [this](TObject* s) { EditBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    Src_ComboBox->OnChange = [this](TObject* s) { Src_ComboBoxChange(s); };
    // Both protocol combos rerun the same equality check and button filter.
    DST_ComboBox->OnChange = [this](TObject* s) { Src_ComboBoxChange(s); };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TRouteRedistributForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        Request = Frame.AddRequest(RouteRedistributVarDefs, MVT_UMV, 2);
        Request->BindListView(ListView1, true);
        // Room for the longest type name ("inter-E1").
        layout::WidenColumns(ListView1, 70);
        Request->BindComboBox(RdSource, Src_ComboBox);
        Request->BindComboBox(RdDestination, DST_ComboBox);
        Request->BindComboBox(RdType, ComboBox3);
        Request->BindEdits(RdMetric, "%u{n0x4294967295l10}", MetricEdit);
        Request->BindComboBox(RdStatus, StComboBox);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    // Set and Delete need a selected row, so they start disabled.
    EditBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
}

// Button 0 is skipped, so the hidden "other" button keeps its state; every other button is enabled
// again and unchecked.
void TRouteRedistributForm::ResetRedistributionEditors() {
    Src_ComboBox->SetItemIndex(-1);
    DST_ComboBox->SetItemIndex(-1);
    MetricEdit->SetText("");
    MapNameEdit->SetText("");
    for (size_t n = 1; n < RadioButtons.size(); ++n) {
        RadioButtons[n]->SetEnabled(true);
        RadioButtons[n]->SetChecked(false);
    }
}

// Makes the protocol combos editable again, since with no row selected they are not yet a key.
void TRouteRedistributForm::ToNoSelection() {
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    Src_ComboBox->SetEnabled(true);
    DST_ComboBox->SetEnabled(true);
}

// Only rip and ospf destinations have a bound, so any other destination passes, and so does an
// empty metric, which is read as 0. For rip, "20" gives 20 > 16 and is refused through
// RefuseField, whose result is returned.
bool TRouteRedistributForm::CheckMetricBound() {
    const uint64_t metric = LeadingNumber(MetricEdit->Text());
    const std::string destination = DST_ComboBox->Text();
    const char* message = nullptr;
    if (destination == "rip" && metric > 16)
        message = "Metric out of Bound (0-16)";
    else if (destination == "ospf" && metric > 16777214)
        message = "Metric out of Bound (0-16777214)";
    if (!message) return true;
    return RefuseField(MetricEdit, message);
}

void TRouteRedistributForm::Src_ComboBoxChange(TObject*) {
    // Equal protocols show a message and leave the metric caption and the buttons as they were.
    if (Src_ComboBox->Text() == DST_ComboBox->Text()) {
        ShowMessage("Source protocol can't be same with destination protocol.");
        return;
    }
    const std::string destination = DST_ComboBox->Text();
    // The list holds 1-based button numbers, hence n + 1. For {3, 4} only RadioButtons[2] and [3],
    // type-1 and type-2, are enabled.
    const auto enableOnly = [this](std::initializer_list<int> types) {
        for (size_t n = 1; n < RadioButtons.size(); ++n)
            RadioButtons[n]->SetEnabled(std::find(types.begin(), types.end(), int(n + 1)) != types.end());
    };
    // Destinations other than rip and ospf change neither the metric caption nor the buttons.
    if (destination == "rip") {
        Label5->SetCaption("Metric (0-16)");
        // From ospf into rip every type except other, type-1 and type-2 is allowed; from any other
        // source only "all" is.
        if (Src_ComboBox->Text() == "ospf")
            enableOnly({2, 5, 6, 7, 8, 9, 10});
        else
            enableOnly({2});
    } else if (destination == "ospf") {
        Label5->SetCaption("Metric (0-16777214)");
        enableOnly({3, 4});
    }
}

void TRouteRedistributForm::RadioButton1Click(TObject* Sender) {
    // Only a click that leaves its button checked copies the index, so the type-2 button (index 3)
    // sets ComboBox3 to item 3.
    for (size_t n = 0; n < RadioButtons.size(); ++n)
        if (RadioButtons[n] == Sender && RadioButtons[n]->Checked()) ComboBox3->SetItemIndex(int(n));
}

void TRouteRedistributForm::ListView1Changing(TObject*) {
    Frame.UpdateSampleCounter();
}

void TRouteRedistributForm::ListView1Click(TObject*) {
    TListItem* item = ListView1->Selected();
    if (!item) {
        ToNoSelection();
        ResetRedistributionEditors();
        return;
    }
    DeleteBtn->SetEnabled(true);
    EditBtn->SetEnabled(true);
    Src_ComboBox->SetEnabled(false);
    DST_ComboBox->SetEnabled(false);
    AddBtn->SetEnabled(false);
    // Sub-items start at the second column, so the Type column (index 2) is sub-item 1. A row with
    // fewer sub-items yields an empty type and checks no button.
    const std::string type = item->SubItems()->Count() >= RdType ? item->SubItems()->Strings(RdType - 1) : "";
    for (size_t n = 0; n < RadioButtons.size(); ++n)
        if (type == TypeNames[n]) RadioButtons[n]->SetChecked(true);
    // Reapplies the button filter for the selected row's protocols.
    Src_ComboBoxChange(Src_ComboBox);
}

void TRouteRedistributForm::RefreshBtnClick(TObject*) {
    // Closing is tested again after Guard, and the remaining steps are skipped if the window
    // started closing meanwhile.
    if (!Request || Frame.Closing()) return;
    const bool read = Frame.Guard([this] { Frame.StartRead(Request); });
    if (Frame.Closing()) return;
    ToNoSelection();
    // If the read did not start, the protocol combos stay disabled even though no row is selected.
    if (!read) {
        Src_ComboBox->SetEnabled(false);
        DST_ComboBox->SetEnabled(false);
    }
    ResetRedistributionEditors();
}

void TRouteRedistributForm::EditBtnClick(TObject*) {
    // Without a selected row the keys would come from the empty combos.
    if (!Request || Frame.Closing() || !ListView1->Selected()) return;
    // The metric is checked before any write is built, while the row's destination is still in
    // DST_ComboBox.
    if (!CheckMetricBound()) return;
    std::vector<int> leaveOut;
    // An empty metric is left out, so no metric value is sent.
    if (MetricEdit->Text().empty()) leaveOut.push_back(RdMetric);
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOut(leaveOut).RereadOnSuccess()); });
    if (Frame.Closing()) return;
    // The selection is dropped and the editors reset whatever the outcome of the write.
    ListView1->SetSelected(nullptr);
    ToNoSelection();
    ResetRedistributionEditors();
}

void TRouteRedistributForm::AddBtnClick(TObject*) {
    if (!Request || Frame.Closing()) return;
    // Without both protocols the row would be written at instance 0.
    if (Src_ComboBox->ItemIndex() < 0 || DST_ComboBox->ItemIndex() < 0) {
        ShowMessage("Please choose the source and destination protocols.");
        return;
    }
    if (Src_ComboBox->Text() == DST_ComboBox->Text()) {
        ShowMessage("Source protocol can't be same with destination protocol.");
        return;
    }
    if (!CheckMetricBound()) return;
    std::vector<int> leaveOut;
    if (MetricEdit->Text().empty()) leaveOut.push_back(RdMetric);
    // The checked button has put its type into the hidden combo.
    bool typeChosen = false;
    for (TRadioButton* button : RadioButtons)
        typeChosen = typeChosen || button->Checked();
    if (!typeChosen) leaveOut.push_back(RdType);
    Frame.Guard([&] {
        // The status combo is set to the create value inside Guard, just before the write reads
        // it.
        SelectStatusValue(Request, RdStatus, StComboBox, kCreateAndGoDestroy.Create);
        Frame.Write(Request, TWrite::Settings().LeaveOut(leaveOut).RereadOnSuccess());
    });
    if (Frame.Closing()) return;
    // Unlike Set, Add leaves the editors filled and the protocols editable.
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TRouteRedistributForm::DeleteBtnClick(TObject*) {
    if (!Request || Frame.Closing()) return;
    // When done is false the delete did not complete, and the table is then neither cleared nor
    // read again.
    const bool done = Frame.Guard([this] { ConfirmDeleteRow(Request, RdStatus, "destroy"); });
    if (Frame.Closing()) return;
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    if (!done) return;
    Frame.UpdateSampleCounter();
    ResetRedistributionEditors();
    // A completed delete ends with a full Refresh, which also resets the buttons and the editors.
    RefreshBtnClick(RefreshBtn);
}

void TRouteRedistributForm::CloseBtnClick(TObject*) {
    Close();
}

void TRouteRedistributForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}
