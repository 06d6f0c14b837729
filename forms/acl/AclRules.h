#pragma once
#include <cstddef>
// The dependency rules of the ACL editors: which mask edits a mask state
// uses, the VLAN mask edit, and which option combos each protocol type opens.
class TBasicForm;
class TComboBox;
class TControl;

// Mask state by combo item: 1 destination, 2 source, 3 both, anything else
// (the "other" item, no selection) neither. The same for MAC, IPv4, IPv6 and
// TCP/UDP port masks.
enum class TMaskUse { None, Destination, Source, Both };
TMaskUse MaskUseOfItem(int itemIndex);
bool UsesDestination(TMaskUse use);
bool UsesSource(TMaskUse use);
// Enables the edits the item uses and disables (and empties) the others.
void ApplyMaskState(TBasicForm* form, int itemIndex, TControl* destination, TControl* source);
// Item 0 ("enabled") opens the VLAN mask edit; anything else closes it.
void ApplyVlanRule(TBasicForm* form, TComboBox* vlan, TControl* mask);

// Which option combos a protocol type opens, by the type's combo item.
struct TAclProtocolRow {
    const char* Name;
    bool Icmp;
    bool Igmp;
    bool Tcp; // the TCP option and, where the table has one, the TCP flag bit option
    bool Udp;
    bool ProtocolId;
};
inline constexpr TAclProtocolRow IPv4ProtocolRows[] = {
    {"none", false, false, false, false, false}, {"icmp", true, false, false, false, false},
    {"igmp", false, true, false, false, false},  {"tcp", false, false, true, false, false},
    {"udp", false, false, false, true, false},   {"protocolID", false, false, false, false, true},
};
inline constexpr TAclProtocolRow IPv6ProtocolRows[] = {
    {"none", false, false, false, false, false},
    {"tcp", false, false, true, false, false},
    {"udp", false, false, false, true, false},
    {"icmp", true, false, false, false, false},
};
// The row of an item; null for no selection or an item beyond the table.
template <size_t N>
constexpr const TAclProtocolRow* ProtocolRowOf(const TAclProtocolRow (&rows)[N], int itemIndex) {
    return itemIndex >= 0 && size_t(itemIndex) < N ? &rows[itemIndex] : nullptr;
}
