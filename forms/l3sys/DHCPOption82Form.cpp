/*
 * Option 82 settings on the relay option base. The kind lists five rows of check box, caption and
 * control, the last of them an edit bound with "%s{l32}", and names the remote ID type column and
 * default item. The constructor copies the base's four combos and its edit into named members.
 */
#include "forms/l3sys/DHCPOption82Form.h"

#include "forms/ColumnNames.h"
#include "mibdefs/Oid_mainunit.h"

namespace {
enum { RemoteIdTypeVar = 3 };
constexpr TColumnName Columns[] = {{RemoteIdTypeVar, "Remote ID Type"}};
enum { DefaultItem = 0 };

const TRelayOptionKind Option82{"DHCPOption82Form",
                                "DHCP Relay Option 82 State Settings",
                                DhcpRelayOption82Defs,
                                {{"CheckBoxState", "State", "ComboBoxState"},
                                 {"CheckBoxCheckState", "Check State", "ComboBoxCheckState"},
                                 {"CheckBoxPolicy", "Policy", "ComboBoxPolicy"},
                                 {"CheckBoxRemoteID", "Remote ID Type", "ComboBoxRemoteID"},
                                 {"CheckBoxContent", "Remote ID Content", "EditContent"}},
                                "%s{l32}",
                                nullptr,
                                RemoteIdTypeVar,
                                DefaultItem};
} // namespace

TDHCPOption82Form::TDHCPOption82Form(TComponent* AOwner) : TDHCPRelayOptionFormBase(AOwner, Option82) {
    ExpectColumns(DhcpRelayOption82Defs, Columns);
    ComboBoxState = Combos[0];
    ComboBoxCheckState = Combos[1];
    ComboBoxPolicy = Combos[2];
    ComboBoxRemoteID = Combos[3];
    EditContent = TextEdit;
}

void TDHCPOption82Form::ComboBoxRemoteIDChange(TObject*) {
    // Delegates to TextFieldFollows; ControlChange calls this with a null sender.
    TextFieldFollows();
}
