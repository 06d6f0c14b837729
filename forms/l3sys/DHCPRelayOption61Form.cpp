/*
 * Sets up the option 61 settings window on the shared relay-option base. It has combo rows for
 * state and default mode, and a relay IP edit checked as IPv4. The relay IP edit and its row box
 * are switched off while the default-mode combo stands at item 1. The constructor takes the named
 * controls from the base's combos and text edit, in row order.
 */
#include "forms/l3sys/DHCPRelayOption61Form.h"

#include "forms/ColumnNames.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_mainunit.h"

namespace {
enum { DefaultModeVar = 1 };
constexpr TColumnName Columns[] = {{DefaultModeVar, "Default Mode"}};
enum { DropItem = 1 };

// ControlVar 1 is the default-mode combo and SkipItem 1 is its item that leaves the relay IP out.
// The third row, being the last, becomes the text edit, which the base binds as variable 2.
const TRelayOptionKind Option61{"DHCPRelayOption61Form",
                                "DHCP Relay Option 61 State Settings",
                                DhcpRelayOption61Defs,
                                {{"CheckBoxState", "State", "ComboBoxState"},
                                 {"CheckBoxDefaultMode", "Default Mode", "ComboBoxDefaultMode"},
                                 {"CheckBoxRelayIP", "Default Relay IP", "EditRelayIP"}},
                                "%s{Z}",
                                &ValidateIPv4Edit,
                                DefaultModeVar,
                                DropItem};
} // namespace

TDHCPRelayOption61Form::TDHCPRelayOption61Form(TComponent* AOwner)
    : TDHCPRelayOptionFormBase(AOwner, Option61) {
    ExpectColumns(DhcpRelayOption61Defs, Columns);
    ComboBoxState = Combos[0];
    ComboBoxDefaultMode = Combos[1];
    EditRelayIP = TextEdit;
}

// ControlChange also comes here, so the base's create, Refresh and Set all keep the relay IP row
// in step with the mode.
void TDHCPRelayOption61Form::ComboBoxDefaultModeChange(TObject*) {
    TextFieldFollows();
}
