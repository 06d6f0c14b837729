#include "gui/SecretEdit.h"

#include "gui/AccessMarkGuard.h"
#include "gui/GUIGenerator.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

bool IsSecretLabel(const std::string& label) {
    const std::string l = Lower(label);
    // "Key" alone also matches "Key Index" and the like, which are numbers;
    // only key material is masked.
    for (const char* word : {"password", "passwd", "pass phrase", "passphrase", "secret", "community"})
        if (l.find(word) != std::string::npos) return true;
    for (const char* word : {"auth key", "priv key", "authkey", "privkey", "encryption key", "shared key"})
        if (l.find(word) != std::string::npos) return true;
    return false;
}

void MaskSecretEdit(TEdit* edit) {
    if (edit) edit->SetPasswordChar('*');
}

void MaskSecretRows(TEditsPanel* editor) {
    if (!editor) return;
    for (UISnmpVar& row : editor->Rows)
        if (row.Label && IsSecretLabel(row.Label->Caption()))
            MaskSecretEdit(dynamic_cast<TEdit*>(row.ValueCtrl));
}

bool SecretRetyped(const TEdit* edit) {
    return edit && edit->Modified();
}

void LeaveOutUnlessRetyped(TAccessMarkGuard& marks, int index, const TEdit* edit) {
    if (!SecretRetyped(edit)) marks.Mark(index);
}

void ForgetSecretRetype(TEdit* edit) {
    if (edit) edit->SetModified(false);
}

std::string MaskedCellText(const std::string& value) {
    return value.empty() ? std::string() : std::string(8, '*');
}
