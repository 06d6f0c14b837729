#include "gui/GUIGenerator.h"

#include "gui/AccessMarkGuard.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/Files.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int ButtonWidth = 96;
constexpr int ButtonGap = 5;

struct GlyphFile {
    const char* Name;
    TBitBtn* TCtrlBtnPanel::*Button;
};

// Looked up in the current directory, in this order.
const GlyphFile GlyphFiles[] = {
    {"\\Get.bmp", &TCtrlBtnPanel::RefreshBtn},
    {"\\Set.bmp", &TCtrlBtnPanel::EditBtn},
    {"\\SetCheck.bmp", &TCtrlBtnPanel::SetCheckedBtn},
    {"\\Add.bmp", &TCtrlBtnPanel::AddBtn},
    {"\\Delete.bmp", &TCtrlBtnPanel::DeleteBtn},
    {"\\SelectAll.bmp", &TCtrlBtnPanel::CheckAllBtn},
    {"\\SelectNone.bmp", &TCtrlBtnPanel::ClearChecksBtn},
    {"\\Close.bmp", &TCtrlBtnPanel::CloseBtn},
    {"\\Stop.bmp", &TCtrlBtnPanel::StopBtn},
};

TBitBtn* NewButton(TCtrlBtnPanel* column, const char* caption) {
    auto* button = new TBitBtn(column);
    button->SetCaption(caption);
    button->SetParent(column);
    return button;
}

void SetColors(TControl* control, TColor font, TColor back) {
    control->Font()->SetColor(font);
    control->SetColor(back);
}

} // namespace

// ------------------------------------------------------------- TCtrlBtnPanel

TCtrlBtnPanel::TCtrlBtnPanel(TComponent* AOwner) : TPanel(AOwner) {
    SampleCounter = new TStaticText(this);
    SampleCounter->SetCaption("0");
    SampleCounter->SetParent(this);
    SamplesLabel = new TLabel(this);
    SamplesLabel->SetCaption("Samples");
    SamplesLabel->SetParent(this);
    LayoutList.push_back(SampleCounter);
    LayoutList.push_back(SamplesLabel);

    RefreshBtn = NewButton(this, "Refresh");
    SamplesLabel->SetAutoSize(false);
    SamplesLabel->SetAlignment(taCenter);
    SampleCounter->SetAlignment(taCenter);
    SampleCounter->SetBorderStyle(sbsSunken);
    SampleCounter->SetAutoSize(false);

    EditBtn = NewButton(this, "Edit");
    SetCheckedBtn = NewButton(this, "Set Checked");
    AddBtn = NewButton(this, "Add");
    DeleteBtn = NewButton(this, "Delete");
    CheckAllBtn = NewButton(this, "Check All");
    ClearChecksBtn = NewButton(this, "Clear Checks");
    StopBtn = NewButton(this, "Stop");
    CloseBtn = NewButton(this, "Close");
    HiddenLabel = CreateHiddenLabel(this);

    for (TControl* c : std::initializer_list<TControl*>{RefreshBtn, EditBtn, SetCheckedBtn, AddBtn, DeleteBtn,
                                                        CheckAllBtn, ClearChecksBtn, StopBtn, CloseBtn,
                                                        HiddenLabel})
        LayoutList.push_back(c);

    LoadGlyphs();
    LeftMargin = 10;
    TopStart = 10;
    AddBtn->Hide();
    DeleteBtn->Hide();
    StopBtn->Hide();
    ArrangeButtons();

    SetWidth(2 * LeftMargin + RefreshBtn->Width());
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    SetAlign(alRight);
}

void TCtrlBtnPanel::LoadGlyphs() {
    // Glyphs are decoration: the first file that fails ends the search and
    // the buttons keep their captions.
    try {
        const std::string dir = GetCurrentDir();
        for (const GlyphFile& g : GlyphFiles) {
            const std::string path = dir + g.Name;
            if (!FileExists(path)) continue;
            TBitBtn* button = this->*g.Button;
            button->Glyph()->LoadFromFile(path);
            button->SetCaption("");
        }
    } catch (const std::exception&) {
    }
}

TLabel* TCtrlBtnPanel::CreateHiddenLabel(TWinControl* parent) {
    auto* label = new TLabel(this);
    label->SetParent(parent);
    label->Hide();
    return label;
}

void TCtrlBtnPanel::ArrangeButtons() {
    int top = TopStart;
    for (TControl* c : LayoutList) {
        c->SetBounds(LeftMargin, top, ButtonWidth, c->Height());
        if (c->Visible()) top = c->Top() + c->Height() + ButtonGap;
    }
    FArrangedHeight = CloseBtn->Top() + CloseBtn->Height() + 10;
    SetHeight(FArrangedHeight);
}

// ----------------------------------------------------------------- TMsgPanel

TMsgPanel::TMsgPanel(TComponent* AOwner) : TPanel(AOwner) {
    SetHeight(20);
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetSimplePanel(true);
    StatusBar->SetHeight(20);
    StatusBar->SetAlign(alBottom);
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}

// --------------------------------------------------------------- TEditsPanel

TEditsPanel::TEditsPanel(TWinControl* parent, KvSNMPRequest2Edits* request) : TPanel(parent) {
    ScrollBox = new TScrollBox(parent);
    ScrollBox->SetBorderStyle(bsNone);
    ScrollBox->SetParent(this);
    ScrollBox->SetAlign(alClient);
    Request = request;
    ValueWidth = 121;
    DefaultChecked = false;
    SetParent(parent);
    if (request) BuildRows(request);
    ReparentRows();
    CreateBottomLabel();
    SetReadOnlyColors(clBlack, clBtnFace);
}

TEditsPanel::~TEditsPanel() = default;

int TEditsPanel::RowCount() const {
    return Rows.empty() ? 0 : int(Rows.size()) - 1;
}

void TEditsPanel::CreateRowArray() {
    Rows.clear();
    const KvSNMPVarList& list = Request->Request.VarList;
    Rows.resize(size_t(list.GetCount()) + 1);
    for (int i = 0; i < list.GetCount(); ++i) {
        const KvSNMPVar* var = list.GetVar(i);
        UISnmpVar& row = Rows[size_t(i)];
        row.Picker.reset();
        if (!list.IsSettable(i))
            row.Kind = var->Options ? 4 : 1;
        else
            row.Kind = var->Options ? 3 : 2;
        row.Format = var->Syntax == ipaddress ? "%s{I}" : "%s";
    }
    Rows.back().Kind = 0;
}

void TEditsPanel::BuildRows(KvSNMPRequest2Edits* request) {
    Request = request;
    CreateRowArray();
    for (int i = 0; Rows[size_t(i)].Kind != 0; ++i) {
        UISnmpVar& row = Rows[size_t(i)];
        row.CheckBox = new TCheckBox(this);
        row.CheckBox->SetParent(this);
        row.CheckBox->SetWidth(20);
        row.CheckBox->Tag = i;
        row.CheckBox->OnClick = [this](TObject* sender) { RowCheckClick(sender); };
        row.CheckBox->SetTabStop(false);

        row.Label = new TLabel(this);
        row.Label->SetParent(this);
        row.Label->SetAutoSize(true);
        row.Label->SetCaption(request->Request.VarList.GetVar(i)->Label);
        row.Label->Tag = i;

        if (row.Kind == 3) {
            auto* box = new TComboBox(this);
            box->SetParent(this);
            box->Tag = 0;
            box->OnChange = [this](TObject* sender) { ComboChange(sender); };
            row.ValueCtrl = box;
            request->BindComboBox(i, box);
        } else {
            auto* edit = new TEdit(this);
            edit->SetParent(this);
            edit->Tag = i;
            row.ValueCtrl = edit;
            request->BindEdits(i, row.Kind == 4 ? std::string("%s") : row.Format, edit);
        }
    }
    SetDefaultChecked(false);
    ArrangeRows(2, true);
}

void TEditsPanel::ReparentRows() {
    for (UISnmpVar& row : Rows) {
        if (row.Kind == 0) break;
        row.Label->SetParent(ScrollBox);
        row.CheckBox->SetParent(ScrollBox);
        if (row.ValueCtrl) row.ValueCtrl->SetParent(ScrollBox);
    }
}

void TEditsPanel::CreateBottomLabel() {
    BottomLabel = new TLabel(this);
    BottomLabel->SetParent(ScrollBox);
    BottomLabel->Hide();
}

void TEditsPanel::SetEditWidth(int width, int mode) {
    ValueWidth = width;
    ArrangeRows(mode, true);
}

int TEditsPanel::MaxLabelWidthInColumn() const {
    int widest = 0;
    for (int i = 0; i < RowCount(); ++i)
        widest = std::max(widest, Rows[size_t(i)].Label->Width());
    return widest;
}

void TEditsPanel::ArrangeRows(int /*mode*/, bool resize) {
    const int n = RowCount();
    for (int i = 0; i < n; ++i)
        Rows[size_t(i)].ValueCtrl->SetWidth(ValueWidth);

    const int checkLeft = 20;
    int top = 20;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < n; ++i) {
        UISnmpVar& row = Rows[size_t(i)];
        const bool laidOut =
            !(Request->Request.VarList.GetVar(i)->Access & hidden) && row.ValueCtrl->Visible();
        if (!laidOut) continue;
        TControl* value = row.ValueCtrl;
        if (i != 0) {
            if (value->Height() < 20) value->SetHeight(21);
            top += value->Height() + 5;
        }
        value->SetTop(top);
        row.CheckBox->SetTop(top + (value->Height() - row.CheckBox->Height()) / 2);
        row.Label->SetTop(top + (value->Height() - row.Label->Height()) / 2);

        row.CheckBox->SetLeft(checkLeft);
        const int labelLeft = checkLeft + row.CheckBox->Width() + 5;
        row.Label->SetLeft(labelLeft);
        value->SetLeft(labelLeft + MaxLabelWidthInColumn() + 5);

        right = std::max(right, value->Left() + value->Width());
        bottom = std::max(bottom, value->Top() + value->Height());
    }
    if (resize) {
        SetAlign(alNone);
        SetWidth(right + 40);
        SetHeight(bottom + 40);
    }
}

void TEditsPanel::SetDefaultChecked(bool state) {
    DefaultChecked = state;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i) || IsKeyRow(i))
            SetRowReadOnly(i);
        else
            SetRowEditable(i);
    }
}

void TEditsPanel::SetReadOnlyColors(TColor fontColor, TColor backColor) {
    ReadOnlyFontColor = fontColor;
    ReadOnlyColor = backColor;
    for (int i = 0; i < RowCount(); ++i)
        if (IsRowReadOnly(i)) SetRowReadOnly(i);
}

void TEditsPanel::SetRowReadOnly(int row) {
    const int limit = ComponentCount() / 3;
    if (row < 0 || row >= limit || row >= RowCount()) {
        ShowMessage("aIdx is overtop!\n you may define < " + IntToStr(limit));
        return;
    }
    UISnmpVar& r = Rows[size_t(row)];
    r.CheckBox->SetEnabled(false);
    r.CheckBox->Hide();
    r.CheckBox->SetChecked(false);
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        SetColors(edit, ReadOnlyFontColor, ReadOnlyColor);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetEnabled(false);
        SetColors(box, ReadOnlyFontColor, ReadOnlyColor);
    }
}

void TEditsPanel::SetRowEditable(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    r.CheckBox->SetEnabled(true);
    r.CheckBox->Show();
    r.CheckBox->SetChecked(DefaultChecked);
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetReadOnly(false);
        SetColors(edit, clBlack, clWhite);
        edit->SetTabStop(true);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetEnabled(true);
        SetColors(box, clBlack, clWhite);
    }
}

void TEditsPanel::HideRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    Request->Request.VarList.GetVar(row)->Access |= hidden;
    r.ValueCtrl->Hide();
    r.CheckBox->Hide();
    r.Label->Hide();
    r.CheckBox->Tag = RowHiddenTag;
}

void TEditsPanel::ShowRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    Request->Request.VarList.GetVar(row)->Access &= ~uint32_t(hidden);
    r.ValueCtrl->Show();
    r.CheckBox->Show();
    r.Label->Show();
}

void TEditsPanel::UncheckRow(int row) {
    Rows.at(size_t(row)).CheckBox->SetChecked(false);
}

void TEditsPanel::EnableRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    r.ValueCtrl->SetEnabled(true);
    r.CheckBox->SetEnabled(true);
    if (dynamic_cast<TEdit*>(r.ValueCtrl) || dynamic_cast<TComboBox*>(r.ValueCtrl))
        SetColors(r.ValueCtrl, clBlack, clWhite);
}

void TEditsPanel::DisableRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    r.ValueCtrl->SetEnabled(false);
    r.CheckBox->SetEnabled(false);
    if (dynamic_cast<TEdit*>(r.ValueCtrl) || dynamic_cast<TComboBox*>(r.ValueCtrl))
        SetColors(r.ValueCtrl, ReadOnlyFontColor, ReadOnlyColor);
}

void TEditsPanel::ClearRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl))
        edit->SetText("");
    else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl))
        box->SetItemIndex(-1);
    Request->Request.VarList.GetVar(row)->Value.clear();
}

void TEditsPanel::ClearAllRows() {
    for (int i = 0; i < Request->Request.VarList.GetCount(); ++i)
        ClearRow(i);
}

void TEditsPanel::SetRowText(int row, const std::string& text) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetText(text);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetItemIndex(box->Items()->IndexOf(text));
    }
    Request->Request.VarList.GetVar(row)->Value = text;
}

std::string TEditsPanel::GetRowText(int row) const {
    const UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) return edit->Text();
    if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) return box->Text();
    return "";
}

bool TEditsPanel::IsRowReadOnly(int row) const {
    return !Request->Request.VarList.IsSettable(row);
}

bool TEditsPanel::IsKeyRow(int row) const {
    return row < Request->Request.VarList.KeyCount;
}

bool TEditsPanel::IsRowEmpty(int row) const {
    const UISnmpVar& r = Rows.at(size_t(row));
    if (r.ValueCtrl->Tag == NeverEmptyTag) return false;
    if (!r.CheckBox->Visible()) return false;
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) return edit->Text().empty();
    if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) return box->Text().empty();
    if (auto* panel = dynamic_cast<TPanel*>(r.ValueCtrl)) return panel->Caption().empty();
    return true;
}

bool TEditsPanel::AllRowsReadOnly() const {
    for (int i = 0; i < RowCount(); ++i)
        if (!IsRowReadOnly(i) && !IsKeyRow(i)) return false;
    return true;
}

int TEditsPanel::CountSelectableRows() const {
    int n = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[size_t(i)].CheckBox->Visible() && Rows[size_t(i)].CheckBox->Enabled()) ++n;
    return n;
}

int TEditsPanel::CountCheckedRows() const {
    int n = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[size_t(i)].CheckBox->Checked()) ++n;
    return n;
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    if (!Request) throw Exception("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    for (TControl* c : std::initializer_list<TControl*>{buttons->SamplesLabel, buttons->SampleCounter,
                                                        buttons->EditBtn, buttons->AddBtn, buttons->DeleteBtn,
                                                        buttons->StopBtn})
        c->Hide();
    for (TControl* c : std::initializer_list<TControl*>{buttons->RefreshBtn, buttons->SetCheckedBtn,
                                                        buttons->CheckAllBtn, buttons->ClearChecksBtn,
                                                        buttons->CloseBtn})
        c->Show();

    if (AllRowsReadOnly()) {
        buttons->SetCheckedBtn->Hide();
        buttons->CheckAllBtn->Hide();
        buttons->ClearChecksBtn->Hide();
    } else if (CountSelectableRows() <= 1) {
        buttons->CheckAllBtn->Hide();
        buttons->ClearChecksBtn->Hide();
        buttons->SetCheckedBtn->SetCaption("Set");
        buttons->SetCheckedBtn->SetEnabled(true);
        if (CountCheckedRows() <= 1)
            for (int i = 0; i < RowCount(); ++i)
                Rows[size_t(i)].CheckBox->Hide();
        // With the boxes hidden, "Set" writes every writable row except
        // those hidden by HideRow.
        for (int i = 0; i < RowCount(); ++i) {
            TCheckBox* box = Rows[size_t(i)].CheckBox;
            if (box->Visible() && box->Enabled())
                box->SetChecked(false);
            else
                box->SetChecked(box->Tag != RowHiddenTag);
        }
    }
    buttons->ArrangeButtons();
}

void TEditsPanel::RowCheckClick(TObject* /*sender*/) {
    TWinControl* client = Parent();
    auto* host = client ? dynamic_cast<TSNMPPanel*>(client->Parent()) : nullptr;
    if (!host || !host->BtnPanel) return;
    host->BtnPanel->SetCheckedBtn->SetEnabled(CountCheckedRows() > 0);
}

void TEditsPanel::ComboChange(TObject* sender) {
    auto* box = dynamic_cast<TComboBox*>(sender);
    if (box && box->Tag > 0 && box->Tag != KeepStatusTag) ApplyTagDependencies(box);
}

void TEditsPanel::ApplyTagDependencies(TComboBox* box) {
    const int tag = box->Tag;
    if (tag <= 0 || tag == KeepStatusTag) return;
    const int controlling = tag / 1000;
    const std::string digits = IntToStr(tag % 1000);
    auto comboOf = [this](int row) -> TComboBox* {
        return row >= 0 && row < RowCount() ? dynamic_cast<TComboBox*>(Rows[size_t(row)].ValueCtrl) : nullptr;
    };
    auto enable = [](TControl* c) {
        c->SetEnabled(true);
        c->SetColor(clWhite);
    };
    for (char d : digits) {
        const int row = d - '0';
        if (row >= RowCount()) continue; // a code naming a row this window does not have
        TControl* value = Rows[size_t(row)].ValueCtrl;
        TComboBox* dependent = comboOf(row);
        if (box->ItemIndex() < 0) {
            if (!dependent) continue;
            TComboBox* master = comboOf(controlling);
            if (controlling < 1 || (master && master->ItemIndex() < 1)) {
                enable(dependent);
            } else {
                dependent->SetEnabled(false);
                dependent->SetColor(clBtnFace);
                dependent->SetItemIndex(0);
            }
        } else if (dependent && box->Text() != "tunnel") {
            dependent->SetEnabled(false);
            dependent->SetColor(clBtnFace);
            dependent->SetItemIndex(0);
        } else {
            enable(value);
            if (dependent) dependent->SetItemIndex(1);
        }
    }
}

// ---------------------------------------------------------------- TSNMPPanel

TSNMPPanel::TSNMPPanel(TComponent* AOwner, TMsgPanel* sharedMsg, KvSNMPRequest2Edits* request)
    : TPanel(AOwner) {
    Content = nullptr;
    Request = request;
    if (!sharedMsg) {
        MsgPanel = new TMsgPanel(this);
        MsgPanel->SetAlign(alBottom);
        if (Request) Request->SetStatusOutput(MsgPanel->StatusBar);
    } else if (Request) {
        Request->SetStatusOutput(sharedMsg->StatusBar);
    }
    BtnPanel = new TCtrlBtnPanel(this);
    BtnPanel->RefreshBtn->OnClick = [this](TObject* s) { RefreshClick(s); };
    BtnPanel->CloseBtn->OnClick = [this](TObject* s) { CloseClick(s); };
    BtnPanel->StopBtn->OnClick = [this](TObject* s) { StopClick(s); };
    BtnPanel->SetAlign(alRight);

    Splitter = new TSplitter(this);
    Splitter->SetParent(this);
    // Left of the column, whatever the panel's width is now.
    Splitter->SetLeft(BtnPanel->Left() - Splitter->Width());
    Splitter->SetAlign(alRight);

    ClientPanel = new TPanel(this);
    // No frame of its own: the content gets the width it was sized for.
    ClientPanel->SetBevelOuter(bvNone);
    ClientPanel->SetParent(this);
    ClientPanel->SetAlign(alClient);

    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    SetWidth(0);
    SetHeight(0);
}

void TSNMPPanel::SetContent(TControl* control) {
    if (Content) {
        Content->Hide();
        Content->SetAlign(alNone);
    }
    Content = control;
    Content->Show();
    Content->SetAlign(alNone);
    Content->SetParent(ClientPanel);

    SetAlign(alNone);
    SetWidth(Content->Width() + BtnPanel->Width() + Splitter->Width() + 3);
    const int msgHeight = MsgPanel ? MsgPanel->Height() : 0;
    int height = Content->Height() + msgHeight;
    if (height < BtnPanel->ArrangedHeight()) height = BtnPanel->ArrangedHeight() + msgHeight;
    SetHeight(height);
    Content->SetAlign(alClient);
}

void TSNMPPanel::FitHostForm(TForm* form) {
    SetAlign(alNone);
    HostForm = form;
    form->SetPosition(poMainFormCenter);
    if (form->ClientWidth() < Width()) form->SetClientWidth(Width());
    if (form->ClientWidth() < 350) form->SetClientWidth(350);
    if (form->ClientHeight() < Height()) form->SetClientHeight(Height());
    if (form->ClientHeight() > 550) form->SetClientHeight(550);
    if (form->ClientWidth() > 800) form->SetClientWidth(800);
    SetAlign(alClient);
}

void TSNMPPanel::RefreshClick(TObject* /*sender*/) {
    if (!Request) return;
    Request->Request.Active = true;
    try {
        if (!Request->Busy) Request->Get();
    } catch (const Exception& e) {
        Request->ShowStatus(e.Message);
        Request->Request.Active = true;
    }
}

void TSNMPPanel::StopClick(TObject* /*sender*/) {
    try {
        if (!BtnPanel->RefreshBtn->Enabled()) BtnPanel->RefreshBtn->SetEnabled(true);
        if (Request) Request->Request.Active = false;
    } catch (const std::exception&) {
        ShowMessage("Getting SNMP Data!");
        if (Request) Request->Request.Active = true;
    }
}

void TSNMPPanel::CloseClick(TObject* /*sender*/) {
    try {
        if (Request) {
            Request->Request.Active = false;
            if (Request->Busy) Application->ProcessMessages();
        }
        TForm* host = HostForm.Get();
        if (!host) throw Exception("no host form");
        host->Close();
    } catch (const std::exception&) {
        ShowMessage("Please initial close form");
    }
}

// ---------------------------------------------------------- TSNMPEditorPanel

TSNMPEditorPanel::TSNMPEditorPanel(TComponent* AOwner, KvSNMPRequest2Edits* request)
    : TSNMPPanel(AOwner, nullptr, request) {
    Editor = new TEditsPanel(ClientPanel, request);
    BtnPanel->SetCheckedBtn->OnClick = [this](TObject* s) { SetCheckedClick(s); };
    BtnPanel->SetCheckedBtn->SetEnabled(false);
    BtnPanel->CheckAllBtn->OnClick = [this](TObject* s) { CheckAllClick(s); };
    BtnPanel->ClearChecksBtn->OnClick = [this](TObject* s) { ClearChecksClick(s); };
    Editor->ArrangeCtrlBtn(BtnPanel);
    SetContent(Editor);
}

void TSNMPEditorPanel::SetEditWidth(int width) {
    Editor->SetEditWidth(width, 2);
    SetContent(Editor);
    if (TForm* host = HostForm.Get()) FitHostForm(host);
}

void TSNMPEditorPanel::SetVarFormat(int row, const std::string& format) {
    UISnmpVar& r = Editor->Rows.at(size_t(row));
    Request->Unbind(row);
    if (r.Kind == 1 || r.Kind == 2)
        Request->BindEdits(row, format, static_cast<TEdit*>(r.ValueCtrl));
    else if (r.Kind == 3)
        throw Exception("Can not set Var format to a ComboBox!");
    else
        throw Exception("Unknow UI Control type!");
}

void TSNMPEditorPanel::SetVarFormatValidator(int row, const std::string& format, KvEditValidator validator) {
    UISnmpVar& r = Editor->Rows.at(size_t(row));
    Request->Unbind(row);
    if (r.Kind == 1 || r.Kind == 2)
        Request->BindEdit(row, format, static_cast<TEdit*>(r.ValueCtrl), validator);
    else if (r.Kind == 3)
        throw Exception("Can not set Var format to a ComboBox!");
    else
        throw Exception("Unknow UI Control type!");
}

TCtrlBtnPanel* TSNMPEditorPanel::HostButtons() const {
    TWinControl* client = Editor->Parent();
    auto* host = client ? dynamic_cast<TSNMPPanel*>(client->Parent()) : nullptr;
    return host ? host->BtnPanel : BtnPanel;
}

void TSNMPEditorPanel::SetCheckedClick(TObject* sender) {
    if (!Request) return;
    KvSNMPRequest2Edits* request = Request;
    TEditsPanel* editor = Editor;
    bool itemEmpty = false;
    {
        TAccessMarkGuard marks(*request);
        request->Mode = 0;
        const KvSNMPVarList& list = request->Request.VarList;
        for (int i = list.KeyCount; i < list.GetCount() && i < editor->RowCount(); ++i) {
            const UISnmpVar& row = editor->Rows[size_t(i)];
            bool leaveOut = !row.CheckBox->Checked();
            // A hidden status row of an existing row is not written again.
            if (!leaveOut && !row.CheckBox->Visible() && row.ValueCtrl->Tag != KeepStatusTag &&
                list.GetVar(i)->Value == "active")
                leaveOut = true;
            if (leaveOut)
                marks.Mark(i);
            else if (i != 17 && editor->IsRowEmpty(i))
                itemEmpty = true;
        }
        try {
            request->PrepareSet();
            if (itemEmpty)
                MessageDlg("Some items are empty!", mtWarning, TMsgDlgButtons{mbOK});
            else
                request->Set(false, false, "", nullptr);
        } catch (const std::exception& e) {
            request->ShowStatus(e.what());
        }
    }
    if (itemEmpty) return;
    auto* button = dynamic_cast<TControl*>(sender);
    if (!button || button->Tag != 1) return;
    TWinControl* column = button->Parent();
    auto* panel = column ? dynamic_cast<TSNMPPanel*>(column->Parent()) : nullptr;
    TForm* dialog = panel && panel->HostForm ? panel->HostForm.Get() : GetParentForm(button);
    if (dialog) dialog->Close();
}

void TSNMPEditorPanel::CheckAllClick(TObject* /*sender*/) {
    for (int i = 0; i < Editor->RowCount(); ++i) {
        TCheckBox* box = Editor->Rows[size_t(i)].CheckBox;
        if (box->Enabled()) box->SetChecked(true);
    }
    if (Editor->CountCheckedRows() >= 1) HostButtons()->SetCheckedBtn->SetEnabled(true);
}

void TSNMPEditorPanel::ClearChecksClick(TObject* /*sender*/) {
    for (int i = 0; i < Editor->RowCount(); ++i) {
        TCheckBox* box = Editor->Rows[size_t(i)].CheckBox;
        if (box->Enabled()) box->SetChecked(false);
    }
    if (Editor->CountCheckedRows() == 0) HostButtons()->SetCheckedBtn->SetEnabled(false);
}
