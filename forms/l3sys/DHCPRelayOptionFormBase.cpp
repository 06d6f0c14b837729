/*
 * Builds one relay-option settings window from a TRelayOptionKind. Every row gets a check box;
 * each row but the last gets a combo, and the last gets the text edit. FormCreate binds combo i to
 * variable i and the edit to the variable after them, reads once, then lets ControlChange enable
 * or disable the text row. Set writes all values, leaving out the text variable while it does not
 * count, and then refreshes. FKind is held by reference, so the kind must outlive the window.
 */
#include "forms/l3sys/DHCPRelayOptionFormBase.h"

#include "gui/AccessMarkGuard.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"

TDHCPRelayOptionFormBase::TDHCPRelayOptionFormBase(TComponent* AOwner, const TRelayOptionKind& kind)
    : TForm(AOwner), FKind(kind) {
    SetName(kind.Name);
    SetCaption(kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 150;
    // Wide enough that the caption with the agent's address is not cut.
    Shape.ValueWidth = 290;
    // Row i becomes variable i. With three rows, rows 0 and 1 are combos and row 2 is the edit,
    // which TextVar names as 2, the combo count.
    for (size_t i = 0; i < kind.Rows.size(); ++i) {
        const TRelayOptionRow& row = kind.Rows[i];
        RowBoxes.push_back(Shape.RowBox(row.BoxName, row.Caption));
        if (i + 1 < kind.Rows.size())
            Combos.push_back(Shape.RowCombo(row.ControlName));
        else
            TextEdit = Shape.RowEdit(row.ControlName);
    }
    const auto buttons =
        Shape.Finish({{"btnRefresh", "Refresh"}, {"btnSet", "Set"}, {"StopBtn", "Close"}}, &StatusBar1);
    btnRefresh = buttons[0];
    btnSet = buttons[1];
    StopBtn = buttons[2];

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    StopBtn->OnClick = [this](TObject* s) { StopBtnClick(s); };
    // Only the controlling combo reports changes. ControlVar must index an existing combo, so it
    // must be below Rows.size() - 1.
    Combos[size_t(kind.ControlVar)]->OnChange = [this](TObject*) { ControlChange(); };
}

void TDHCPRelayOptionFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(FKind.Table, SVT_SV, 0);
    Frame.Guard([&] {
        for (size_t i = 0; i < Combos.size(); ++i)
            Request->BindComboBox(int(i), Combos[i]);
        // A kind with no validator binds the edit through BindEdits with its format alone.
        if (FKind.TextValidator)
            Request->BindEdit(TextVar(), FKind.TextFormat, TextEdit, FKind.TextValidator);
        else
            Request->BindEdits(TextVar(), FKind.TextFormat, TextEdit);
        Frame.ReportTo(Request);
        Request->Mode = 0;
        Request->Get();
    });
    // Runs after the first read, so the text row matches the mode the switch reported. It is
    // outside the guard, so it runs even when the read failed.
    ControlChange();
}

bool TDHCPRelayOptionFormBase::TextUnused() const {
    return Combos[size_t(FKind.ControlVar)]->ItemIndex() == FKind.SkipItem;
}

void TDHCPRelayOptionFormBase::TextFieldFollows() {
    const bool used = !TextUnused();
    // The last row box belongs to the text field, because the constructor built that row last.
    TCheckBox* box = RowBoxes.back();
    TextEdit->SetEnabled(used);
    box->SetEnabled(used);
    // A disabled row is also unchecked.
    if (!used) box->SetChecked(false);
}

void TDHCPRelayOptionFormBase::btnRefreshClick(TObject*) {
    // Does nothing while closing, after close has dropped the request, or while the request is
    // still busy.
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([&] { Request->Get(); });
    ControlChange();
}

void TDHCPRelayOptionFormBase::btnSetClick(TObject*) {
    if (Frame.Closing() || !Request || TFeatureFrame::IsBusy(Request)) return;
    // A text typed but never left (Set from the keyboard) is checked now, as leaving
    // the edit would: otherwise the read that follows wipes it and its refusal unsaid.
    if (!TextUnused() && !RecheckFields(Request, {TextEdit})) return;
    Frame.Guard([&] {
        // For option 61 with the mode at item 1, unused is {2}, so the relay IP variable is not
        // written.
        const std::vector<int> unused = TextUnused() ? std::vector<int>{TextVar()} : std::vector<int>{};
        Frame.Write(Request, TWrite::Settings().LeaveOut(unused).RereadOnSuccess());
    });
    // Whatever the outcome, the controls show the switch's values again.
    btnRefreshClick(nullptr);
}

void TDHCPRelayOptionFormBase::StopBtnClick(TObject*) {
    Close();
}

void TDHCPRelayOptionFormBase::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    Frame.Close();
    // With the request cleared, any later Refresh or Set returns at once.
    Request = nullptr;
}
