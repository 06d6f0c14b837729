#pragma once
// Secrets (passwords, keys, communities) are shown masked: in the generic
// window's editor rows and in its list columns, and in feature windows that
// use the same pieces.
#include <string>

class TAccessMarkGuard;
class KvSNMPRequest2Edits;
struct KvSNMPVar;
class TEdit;
class TEditsPanel;
class TListView;

// True for a variable label that names a secret.
bool IsSecretLabel(const std::string& label);
// Masks the edit's text as typed and shown.
void MaskSecretEdit(TEdit* edit);
// A variable whose value is a secret: a string under a secret label.
bool IsSecretVar(const KvSNMPVar& var);
// Masks the value edits of every secret row of an editor.
void MaskSecretRows(TEditsPanel* editor);
// A secret edit is written only when the user retyped it since it was last
// filled: what a read put there (or a mask) never goes back to the switch.
bool SecretRetyped(const TEdit* edit);
// Leaves the secret's variable out of the write guarded by marks unless the
// user retyped it.
void LeaveOutUnlessRetyped(TAccessMarkGuard& marks, int index, const TEdit* edit);
// After a write the next one needs a fresh retype.
void ForgetSecretRetype(TEdit* edit);
// The text a list cell of a secret column shows in place of its value.
std::string MaskedCellText(const std::string& value);

// Masks the list cells of every secret variable of the request's list; the
// request keeps the values themselves for the row it reads back. Call it
// once the variable list is set, before the first read.
void MaskSecretColumns(KvSNMPRequest2Edits* request);
