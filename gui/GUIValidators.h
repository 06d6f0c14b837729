#pragma once
// Edit validators shared by the windows, the row delete confirmation, the
// child-control helpers, and the number-list <-> 512-bit map codecs.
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

// Asks "Are you sure to delete it?" and on OK deletes the row selected in the
// request's list view by writing deleteValue into its status column, then
// reads the table again. Without a selected row it says so and sends nothing.
inline constexpr const char* NoRowToDeleteMessage = "Please select the row to delete first.";
void ConfirmDeleteRow(KvSNMPRequest2Edits* request, int statusIndex, const std::string& deleteValue);

void ResetChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);
void DisableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);
void EnableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes);

// Number map: entry k stands for number k + 1 of a block of 512 numbers.
constexpr int PortMapSize = 512;
extern uint8_t PortListMap[PortMapSize];

uint8_t PortBitsToByte(const int32_t entries[8]);
// Fills the map from a list such as "1-3,7" (numbers wrap modulo 512; 0 has no
// entry). False when a range ends below its start; a non-numeric or negative
// item raises EConvertError.
bool ParsePortListText(const std::string& text);
// Replaces a number list by the 128-digit hex image of its map; unchanged
// when the list has a descending range.
void PortListToHex(std::string& text);
std::string HexToPortList(const std::string& hex, int block, bool bracket);
