/*
 * Shows and writes the switch's SSL settings through one single-value request. The constructor
 * lays out the state combo, the time-out edit, four enabled/disabled combo boxes and a hidden edit
 * bound to the cipher-suite octet; FormCreate binds these and starts the first read. The four
 * combo boxes are not bound to the request themselves. After each successful read the octet text
 * in the hidden edit is spread over them, and before each write they are folded back into that
 * edit.
 */
#include "forms/l3sys/SSLManagementTable.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_ssl.h"
#include "vcl/Dialogs.h"

#include <cctype>

TSSLManagementForm* SSLManagementForm = nullptr;

namespace {
// Positions of the three variables in SSLManagementVarDefs, passed with their column captions to
// ExpectColumns in the constructor.
enum { StateVar, SuitesVar, TimeoutVar };
constexpr TColumnName Columns[] = {
    {StateVar, "Status Administration"}, {SuitesVar, "Cipher Suites"}, {TimeoutVar, "Cache Timeout"}};
// Captions of the four suite combo boxes in bit order: entry i is shown by cbxciphersuites(i+1)
// and stands for bit 8 >> i of the hex digit.
const char* const SuiteNames[] = {"RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA",
                                  "DHE-DSS-with-3DES-EDE-CBC-SHA", "RSA-EXPORT-with-RC4-40-MD5"};
} // namespace

TSSLManagementForm::TSSLManagementForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(SSLManagementVarDefs, Columns);
    SetName("SSLManagementForm");
    SetCaption("SSL Global Settings");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);

    Shape.ValueLeft = 210;
    Shape.ValueWidth = 120;
    Shape.BeginGroup("GroupBox1", "SSL Settings");
    Shape.RowCaption("Label1", "SSL State");
    cbxSSLVersion = Shape.RowCombo("cbxSSLVersion");
    Shape.RowCaption("Label2", "Cache Timeout");
    edtCacheTimeOut = Shape.RowEdit("edtCacheTimeOut");
    Shape.BeginGroup("GroupBox2", "SSL Ciphersuite Settings");
    // The order of these addresses fixes which combo box holds which suite, and so which bit.
    TComboBox** combos[] = {&cbxciphersuites1, &cbxciphersuites2, &cbxciphersuites3, &cbxciphersuites4};
    for (int i = 0; i < 4; ++i) {
        Shape.RowCaption("Label" + std::to_string(3 + i), SuiteNames[i]);
        TComboBox* combo = Shape.RowCombo("cbxciphersuites" + std::to_string(i + 1));
        // Item 0 means disabled and item 1 enabled; CipherSuitesToText and HexDigitToCipherCombos
        // rely on these indices.
        combo->Items()->Add("disabled");
        combo->Items()->Add("enabled");
        *combos[i] = combo;
    }
    const auto buttons =
        Shape.Finish({{"btnGet", "Refresh"}, {"btnSet", "Set"}, {"btn1", "Close"}}, &StatusBar1);
    btnGet = buttons[0];
    btnSet = buttons[1];
    btn1 = buttons[2];
    // The octet's own edit is never shown: the combo boxes stand for it.
    edtciphersuites = layout::Edit(this, this, "edtciphersuites", 0, 0, 40);
    edtciphersuites->SetVisible(false);

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btn1->OnClick = [this](TObject* s) { btn1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TSSLManagementForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TSSLManagementForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(SSLManagementVarDefs, SVT_SV, 0);
    Frame.Guard([&] {
        Request->BindComboBox(StateVar, cbxSSLVersion);
        Request->BindEdits(SuitesVar, "%s{l2}", edtciphersuites);
        Request->BindEdits(TimeoutVar, "%i{n60x86400l5}", edtCacheTimeOut);
        NameFields(Request, {{edtCacheTimeOut, "Cache Timeout"}});
        // A failed read leaves the combo boxes as they were, and is said.
        Request->OnGetResult = [this](KvSNMPRequest2Controls* sender, const KvSNMPError* e) {
            // A null error or code 0 counts as success, and only then is the octet text copied
            // into the combo boxes.
            if (!e || e->Code == 0)
                TextToCipherSuites();
            else
                sender->ReportGetError(e);
        };
        Frame.ReportTo(Request);
        Request->Get();
    });
}

std::string TSSLManagementForm::CipherSuitesToText() const {
    int value = 0;
    const TComboBox* combos[] = {cbxciphersuites1, cbxciphersuites2, cbxciphersuites3, cbxciphersuites4};
    for (int i = 0; i < 4; ++i)
        if (combos[i]->ItemIndex() == 1) value |= 8 >> i;
    return std::string(1, "0123456789ABCDEF"[value]);
}

void TSSLManagementForm::TextToCipherSuites() {
    const std::string text = edtciphersuites->Text();
    // Example: "A0" passes 'A' on; "A" or an empty text passes nothing.
    if (text.size() == 2) HexDigitToCipherCombos(text[0]);
}

void TSSLManagementForm::HexDigitToCipherCombos(char digit) {
    // Lower-case digits are accepted, and a non-hex character returns before any combo box
    // changes. Example: 'a' becomes 10, binary 1010, so suites 1 and 3 are set enabled and suites
    // 2 and 4 disabled.
    const char c = char(std::toupper(static_cast<unsigned char>(digit)));
    int value;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    else
        return;
    TComboBox* combos[] = {cbxciphersuites1, cbxciphersuites2, cbxciphersuites3, cbxciphersuites4};
    for (int i = 0; i < 4; ++i)
        combos[i]->SetItemIndex((value & (8 >> i)) ? 1 : 0);
}

void TSSLManagementForm::btnGetClick(TObject*) {
    // Once the frame is closing, no new read is started.
    if (Frame.Closing()) return;
    Request->Get();
}

void TSSLManagementForm::btnSetClick(TObject*) {
    Frame.Guard([&] {
        const std::string texts[] = {cbxSSLVersion->Text(),    edtCacheTimeOut->Text(),
                                     cbxciphersuites1->Text(), cbxciphersuites2->Text(),
                                     cbxciphersuites3->Text(), cbxciphersuites4->Text()};
        // All six values must be non-empty, the four suite combo boxes included; an empty one
        // stops the write before the hidden edit is touched.
        for (const std::string& text : texts)
            if (text.empty()) {
                MessageDlg("Some items are empty.", mtWarning, TMsgDlgButtons{mbOK});
                SetActiveControl(btnSet);
                return;
            }
        // A refused time-out also stops the write before the hidden edit is overwritten.
        if (!RecheckFields(Request, {edtCacheTimeOut})) return;
        // The combo digit is the high nibble and "0" the low one, so the text always has two
        // characters. Example: only suite 2 enabled gives "4" + "0" = "40".
        edtciphersuites->SetText(CipherSuitesToText() + "0");
        // The reread after a successful write goes through the same result handler, which puts the
        // switch's value back on the combo boxes.
        Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
    });
}

void TSSLManagementForm::btn1Click(TObject*) {
    Close();
}

void TSSLManagementForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close();
}
