/*
 * Builds run-time variable lists from static definition tables and answers access questions about
 * their items. AppendRows copies each row before the first null Oid into a KvSNMPVar the list
 * owns. Copy construction and assignment both go through Assign, which copies every item, so two
 * lists never share a KvSNMPVar, although the copied Options pointers still point at the same
 * option lists. The access predicates read Access through GetVar, so an index outside the list
 * raises the index error. The three name lists are constant-initialized empty; InitKvNameLists
 * fills them before use and FreeKvNameLists destroys them in reverse order.
 */
#include "kvsnmp/KvSNMPVarList.h"

#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"

namespace {

// A null text becomes no value rather than an empty text, so a row without a formula stays
// distinct from a row whose formula is "".
std::optional<std::string> OptionalText(const char* text) {
    if (!text) return std::nullopt;
    return std::string(text);
}

const KvOptionDef ItemTypeNameRows[] = {
    {SVT_SV, "SVT_SV"}, {MVT_SV, "MVT_SV"}, {MVT_FMV, "MVT_FMV"}, {MVT_UMV, "MVT_UMV"}, {0, nullptr},
};

const KvOptionDef SyntaxNameRows[] = {
    {integer, "integer"},
    {bitstr, "bitstr"},
    {octetstr, "octetstr"},
    {null, "null"},
    {objectid, "objectid"},
    {ipaddress, "ipaddress"},
    {counter, "counter"},
    {guage, "guage"},
    {timeticks, "timeticks"},
    {opaque, "opaque"},
    {counter64, "counter64"},
    {boolean, "boolean"},
    {nsapaddr, "nsapaddr"},
    {uinteger, "uinteger"},
    {double_, "double"},
    {macaddress, "macaddress"},
    {datetime, "datetime"},
    {bcdatetime, "bcdatetime"},
    {displaystr, "displaystr"},
    {bool8, "bool8"},
    {int8, "int8"},
    {uint8, "uint8"},
    {bool16, "bool16"},
    {int16, "int16"},
    {uint16, "uint16"},
    {ipv6address, "ipv6address"},
    {bitlist, "bitlist"},
    {inetaddress, "inetaddress"},
    {0, nullptr},
};

// The implied bit (64) has no row here.
const KvOptionDef AccessNameRows[] = {
    {notaccess, "notaccess"}, {readonly, "readonly"}, {writeonly, "writeonly"}, {readwrite, "readwrite"},
    {derived, "derived"},     {hidden, "hidden"},     {invalid, "invalid"},     {0, nullptr},
};

} // namespace

// constinit means these exist before any dynamic initializer runs; they hold nothing until
// InitKvNameLists constructs them.
constinit KvOptionList ItemTypeNames;
constinit KvOptionList SyntaxNames;
constinit KvOptionList AccessNames;

void InitKvNameLists() {
    ItemTypeNames.Construct(ItemTypeNameRows, KvOptionList::vtInteger, 0);
    SyntaxNames.Construct(SyntaxNameRows, KvOptionList::vtInteger, 0);
    AccessNames.Construct(AccessNameRows, KvOptionList::vtInteger, 0);
}

void FreeKvNameLists() {
    AccessNames.Destroy();
    SyntaxNames.Destroy();
    ItemTypeNames.Destroy();
}

// KeyCount and ItemType are set before AppendRows runs; the table only adds items.
KvSNMPVarList::KvSNMPVarList(const KvSNMPVarDef* table, uint8_t itemType, int32_t keyCount)
    : KeyCount(keyCount), ItemType(itemType) {
    AppendRows(table);
}

// The new list starts with default members; Assign then overwrites them, but InstanceSuffix stays
// empty because Assign does not copy it.
KvSNMPVarList::KvSNMPVarList(const KvSNMPVarList& other) {
    Assign(other);
}

KvSNMPVarList::~KvSNMPVarList() {
    Clear();
}

KvSNMPVarList& KvSNMPVarList::operator=(const KvSNMPVarList& other) {
    Assign(other);
    return *this;
}

// Copies are built in a local vector first, so if an allocation throws partway through, this list
// keeps its old items, type, key count and title.
void KvSNMPVarList::Assign(const KvSNMPVarList& other) {
    if (&other == this) return;
    std::vector<std::unique_ptr<KvSNMPVar>> copies;
    copies.reserve(other.Vars.size());
    for (const auto& var : other.Vars)
        copies.push_back(std::make_unique<KvSNMPVar>(*var));
    Vars = std::move(copies);
    ItemType = other.ItemType;
    KeyCount = other.KeyCount;
    Title = other.Title;
}

// Counts rows up to the first null Oid; a null table counts 0, so AppendRows(nullptr) adds
// nothing.
int KvSNMPVarList::CountDefinitionRows(const KvSNMPVarDef* table) {
    int n = 0;
    if (table)
        while (table[n].Oid)
            ++n;
    return n;
}

void KvSNMPVarList::AppendRows(const KvSNMPVarDef* table) {
    const int n = CountDefinitionRows(table);
    Vars.reserve(Vars.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        const KvSNMPVarDef& row = table[i];
        auto var = std::make_unique<KvSNMPVar>();
        var->Oid = row.Oid;
        // A null label becomes ""; Oid needs no such test because the count stops at the first
        // null Oid.
        var->Label = row.Label ? row.Label : "";
        var->Syntax = row.Syntax;
        var->Access = row.Access;
        var->Options = row.Options;
        var->ReadFormula = OptionalText(row.ReadFormula);
        var->WriteFormula = OptionalText(row.WriteFormula);
        var->Extra = OptionalText(row.Extra);
        if (row.InitialValue) var->Value = *row.InitialValue;
        if (row.InitialLastOid) var->LastOid = *row.InitialLastOid;
        Vars.push_back(std::move(var));
    }
}

// Example: suffix "3" turns "1.3.6.1.2.1.2.2.1.2" into "1.3.6.1.2.1.2.2.1.2.3"; a second call
// appends ".3" again.
void KvSNMPVarList::AppendOidSuffix(const std::string& suffix) {
    for (auto& var : Vars)
        var->Oid += "." + suffix;
}

void KvSNMPVarList::Clear() {
    Vars.clear();
}

void KvSNMPVarList::RaiseIndexOutOfRange() {
    RaiseKvError(kvIndexOutOfRange);
}

// readwrite (6) includes the writeonly bit, so it is settable. Otherwise only key columns of a
// table-walk list qualify: with KeyCount 2 in an MVT_FMV list, a readonly item at index 1 is
// settable and one at index 2 is not.
bool KvSNMPVarList::IsSettable(int index) const {
    const uint32_t a = AccessOf(index);
    if (a & invalid) return false;
    if (a & writeonly) return true;
    return (ItemType == MVT_FMV || ItemType == MVT_UMV) && index < KeyCount;
}

bool KvSNMPVarList::IsImplied(int index) const {
    return AccessOf(index) & implied;
}

// readwrite (6) carries the readonly bit and is visible; writeonly (4) alone carries none of the
// three bits and is not.
bool KvSNMPVarList::IsVisibleColumn(int index) const {
    const uint32_t a = AccessOf(index);
    return !(a & invalid) && !(a & hidden) && (a & (notaccess | derived | readonly));
}

// writeonly is tested by equality, so readwrite is not hidden. Access 0 is neither visible nor
// hidden, so the two counts need not add up to GetCount().
bool KvSNMPVarList::IsHiddenColumn(int index) const {
    const uint32_t a = AccessOf(index);
    return a == writeonly || (a & invalid) || (a & hidden);
}

int KvSNMPVarList::CountVisibleColumns() const {
    int n = 0;
    for (int i = 0; i < GetCount(); ++i)
        n += IsVisibleColumn(i);
    return n;
}

int KvSNMPVarList::CountHiddenColumns() const {
    int n = 0;
    for (int i = 0; i < GetCount(); ++i)
        n += IsHiddenColumn(i);
    return n;
}
