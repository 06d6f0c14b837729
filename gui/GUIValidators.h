#pragma once
// Edit validators shared by the windows, the row delete confirmation and the
// child-control helpers. The number-list <-> 512-bit map codecs come with
// the text checks.
#include "kvsnmp/KvTextChecks.h"

#include <cstdint>
#include <string>

class TComponent;
class TEdit;
class KvSNMPRequest2Edits;

// Validators: true when the edit's text is acceptable. Only those that say
// so show a message; only NormalizeHex4Edit rewrites the text.
bool ValidateIPv4Edit(TEdit* edit); // "Please input a valid IP."
bool IsIPv4Edit(TEdit* edit);
bool IsIPv4MulticastEdit(TEdit* edit);
bool IsNetmaskEdit(TEdit* edit);
bool IsHex32Edit(TEdit* edit);
bool IsMacAddressEdit(TEdit* edit);
bool IsMacEdit(TEdit* edit);      // with a message
bool IsPlainMacEdit(TEdit* edit); // with a message
bool IsMulticastMacEdit(TEdit* edit);
bool IsUnicastMacEdit(TEdit* edit);
bool NormalizeHex4Edit(TEdit* edit);
bool ValidateZeroOr60To1000000Edit(TEdit* edit);  // with a message
bool ValidateZeroOr64To10240000Edit(TEdit* edit); // with a message
// What a refusal by one of the silent validators above means, for a message
// that names the field; empty for those that show their own.
std::string SilentValidatorMessage(bool (*validator)(TEdit*));

// Asks "Are you sure to delete it?" and on OK deletes the row selected in the
// request's list view by writing deleteValue into its status column, then
// reads the table again. Without a selected row it says so and sends nothing.
inline constexpr const char* NoRowToDeleteMessage = "Please select the row to delete first.";
void ConfirmDeleteRow(KvSNMPRequest2Edits* request, int statusIndex, const std::string& deleteValue);
// The write step of a delete: ends a walk still out, then writes statusValue
// into the status column of the selected row alone, synchronously, with
// every other column marked out of the Set and the marks and mode restored
// afterwards. False when the request's owner went meanwhile.
bool WriteSelectedRowStatus(KvSNMPRequest2Edits* request, int statusIndex, const std::string& statusValue);

void ResetChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);
void DisableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);
void EnableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);
