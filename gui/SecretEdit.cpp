#include "gui/SecretEdit.h"

#include "gui/AccessMarkGuard.h"
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <cctype>
#include <set>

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
    // "Authentication Key" (OSPF, RADIUS) is key material; its "Key ID" is a number.
    const bool id = l.size() >= 3 && l.compare(l.size() - 3, 3, " id") == 0;
    for (const char* word : {"authentication key", "privacy key"})
        if (l.find(word) != std::string::npos && !id) return true;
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

void MaskSecretColumns(KvSNMPRequest2Edits* request) {
    if (!request) return;
    const KvSNMPVarList& list = request->Request.VarList;
    std::set<int> secret;
    for (int i = 0; i < list.GetCount(); ++i)
        if (IsSecretLabel(list.GetVar(i)->Label)) secret.insert(i);
    if (secret.empty()) {
        request->ListCellText = nullptr;
        return;
    }
    request->ListCellText = [secret](int varIndex, const std::string& value) {
        return secret.count(varIndex) ? MaskedCellText(value) : value;
    };
}
