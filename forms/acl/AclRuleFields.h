#pragma once
// Field rules and checks the address rule windows share: the layer-4
// protocol rule, the address-and-mask pairs, and the "ticked but empty"
// check over a list of field boxes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TBasicForm;
class TCheckBox;
class TControl;
class TEdit;

// What a ticked field left empty is refused with.
inline constexpr char AclCheckFieldEmpty[] = "Some check field is empty.";

// Plain enabling: check states and texts stay, a shut field is not written.
void SetEnabledAll(bool on, std::initializer_list<TControl*> controls);

// The first ticked box whose edit is empty shows the message and focuses
// its edit (when enabled); false then.
bool RequireTicked(TBasicForm* form, std::initializer_list<std::pair<TCheckBox*, TEdit*>> fields,
                   const std::string& message);

// Each ticked MAC field must hold an address (IsMacEdit tells what is
// wrong); false with the focus on the first that does not.
bool CheckMacFields(std::initializer_list<std::pair<TCheckBox*, TEdit*>> fields);

// A ticked field's number within the switch's limits, which may be narrower
// than its edit admits; else the message, the focus on the edit, false.
struct TAclRange {
    TCheckBox* Box;
    TEdit* Edit;
    int64_t Low;
    int64_t High;
    const char* Message;
};
bool CheckRanges(std::initializer_list<TAclRange> ranges);

// An address box opens its mask box and both edits; unticked it shuts the
// mask box and the edits (plain enabling).
void ApplyAddressRule(TCheckBox* address, TCheckBox* mask, TEdit* addressEdit, TEdit* maskEdit);

// The source address and the two masks of an IPv4 rule: a ticked empty one
// shows the message; a ticked malformed one is refused with the focus only.
struct TIPv4AddressFields {
    TCheckBox* cbxSourceIP;
    TEdit* SourceIPEdit;
    TCheckBox* cbxSourceIPMask;
    TEdit* SourceIPMaskEdit;
    TCheckBox* cbxDestIPMask;
    TEdit* DestIPMaskEdit;
};
bool CheckAddressFields(TBasicForm* form, const TIPv4AddressFields& fields, const std::string& emptyMessage);

// The controls each IPv4 protocol opens (boxes with their edits).
struct TIPv4ProtocolFields {
    std::vector<TControl*> Type, Code, Ports, Flags, PortMasks, ProtocolId;
};
// By the protocol combo's item (none, icmp, igmp, tcp, udp, protocolId):
// the fields of that protocol enabled, the others disabled and emptied; no
// selection changes nothing.
void ApplyIPv4ProtocolRule(TBasicForm* form, int itemIndex, const TIPv4ProtocolFields& fields);
