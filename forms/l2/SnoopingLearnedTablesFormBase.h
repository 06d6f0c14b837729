#pragma once
// The read-only windows of what IGMP and MLD snooping learned: the group
// tables (include, exclude and router ports with up and expiry time) and the
// forwarding tables (member ports), each per VLAN, source and group
// address. One window, set by its table of differences.
#include "forms/l2/SnoopingFormBase.h"

#include <vector>

struct TLearnedTableKind : TSnoopingTwin {
    struct Field {
        int Var;
        const char* Name; // the control's name
        const char* Label;
        const char* Format; // null: a static text
    };
    struct PortTab {
        int Var;
        const char* Caption;
    };
    uint8_t ItemType;
    // A forwarding window empties its fields also when Refresh raised.
    bool ResetOnFailedRefresh;
    int AddressWidth; // dotted IPv4 or 32 hexadecimal digits
    std::vector<Field> Fields;
    std::vector<PortTab> PortTabs;
};

// The fields and port tabs of both group tables.
extern const std::vector<TLearnedTableKind::Field> GroupTableFields;
extern const std::vector<TLearnedTableKind::PortTab> GroupTablePortTabs;

class TLearnedTableForm : public TSnoopingFormBase {
public:
    TLearnedTableForm(TComponent* AOwner, const TLearnedTableKind& kind);

    const TLearnedTableKind& Kind;

    TListView* ListView1;
    std::vector<TControl*> Fields; // in the order of the kind's fields

    std::vector<TStackingPortUitForm*> PortPages;

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;

    void ResetEntryControls();
};
