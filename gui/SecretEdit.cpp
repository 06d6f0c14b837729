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

bool IsSecretVar(const KvSNMPVar& var) {
    // Counters and states that merely mention a password or a community
    // ("SNMP In Bad Community Names") are numbers, not secrets.
    return (var.Syntax == displaystr || var.Syntax == octetstr) && IsSecretLabel(var.Label);
}

void MaskSecretRows(TEditsPanel* editor) {
    if (!editor) return;
    const KvSNMPVarList* list = editor->Request ? &editor->Request->Request.VarList : nullptr;
    for (size_t i = 0; i < editor->Rows.size(); ++i) {
        UISnmpVar& row = editor->Rows[i];
        if (!row.Label || !IsSecretLabel(row.Label->Caption())) continue;
        // A row of a variable that holds no string is never masked.
        if (list && int(i) < list->GetCount() && !IsSecretVar(*list->GetVar(int(i)))) continue;
        MaskSecretEdit(dynamic_cast<TEdit*>(row.ValueCtrl));
    }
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
        if (IsSecretVar(*list.GetVar(i))) secret.insert(i);
    if (secret.empty()) {
        request->ListCellText = nullptr;
        return;
    }
    request->ListCellText = [secret](int varIndex, const std::string& value) {
        return secret.count(varIndex) ? MaskedCellText(value) : value;
    };
}
