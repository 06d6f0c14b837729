/*
 * Checks the module registry against the generated index: its order and registration kinds, the
 * order in which the whole-set build and free passes call each module's routines,
 * reference-counted unit initialisation, and where extra start-up steps run. TraceRecorder hooks
 * SetDefinitionModuleTrace so a test can capture the names of routines as they run, and unhooks it
 * when it goes out of scope. Each test that builds lists frees them again before it ends. That
 * matters for the empty-start assertion in BuildAndFreeInModuleOrderThenReverse, because the lists
 * are globals shared by every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "DefinitionIndex.h"
#include "kvsnmp/KvOptionList.h"
#include "mibdefs/DefinitionModules.h"
#include "mibdefs/Oid_stacking.h"
#include "mibdefs/SummerTime.h"

namespace {

// Every LED colour map the tests know of. These are a different type from the option lists reached
// through module slots, so AllListsEmpty checks them through this array.
KvSNMPLedColorMapList* const AllLedMaps[] = {
    &PowerLedColors,           &RpsLedColors,         &ConsoleLedColors,        &AlarmRedLedColors,
    &SecondStackPortLedColors, &PoeModeLedColors,     &FirstStackPortLedColors, &SpareStackPortLedColors,
    &CopperPortLedColors,      &SpareUplinkLedColors, &UplinkPortLedColors,     &MgmtLedColors,
    &SdCardLedColors,          &PoePortLedColors,
};

// Collects every slot of every module in registry order. Each module's slot array is walked up to
// its first slot with a null List, and a module with no slot array adds nothing.
std::vector<const KvOptionListSlot*> AllSlots() {
    std::vector<const KvOptionListSlot*> slots;
    for (int i = 0; i < DefinitionModuleCount; ++i)
        if (const KvOptionListSlot* s = DefinitionModuleList[i].OptionLists)
            for (; s->List; ++s)
                slots.push_back(s);
    return slots;
}

// Linear search by exact name. It returns -1 when nothing matches, so callers can guard with
// ASSERT_GE before indexing.
int IndexOfModule(const char* name) {
    for (int i = 0; i < DefinitionModuleCount; ++i)
        if (std::strcmp(DefinitionModuleList[i].Name, name) == 0) return i;
    return -1;
}

// A list is empty only if its count is zero and its storage pointer is null. A list that was freed
// but still has its buffer or its count fails this check.
bool AllListsEmpty() {
    for (const KvOptionListSlot* s : AllSlots())
        if (s->List->Count != 0 || s->List->Entries) return false;
    for (const KvSNMPLedColorMapList* m : AllLedMaps)
        if (m->Count != 0 || m->Items) return false;
    return true;
}

// Installs a callback that appends each reported routine name to Calls. The destructor clears it,
// because the lambda captures this and a later call would otherwise write into a destroyed
// recorder.
class TraceRecorder {
public:
    TraceRecorder() {
        SetDefinitionModuleTrace([this](const char* routine) { Calls.emplace_back(routine); });
    }
    ~TraceRecorder() { SetDefinitionModuleTrace(nullptr); }
    std::vector<std::string> Calls;
};

} // namespace

// Modules that are not CountOnly must match ModuleIndex one to one and in the same order.
// CountOnly modules are absent from the index and are checked by name below.
TEST(DefinitionModules, ListFollowsTheModuleOrderAndRegistrationKinds) {
    std::vector<const DefinitionModule*> modules;
    std::vector<std::string> countOnly;
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        const DefinitionModule& m = DefinitionModuleList[i];
        if (m.Registration == ModuleRegistration::CountOnly)
            countOnly.emplace_back(m.Name);
        else
            modules.push_back(&m);
    }
    ASSERT_EQ(static_cast<int>(modules.size()), ModuleIndexCount);
    for (int i = 0; i < ModuleIndexCount; ++i) {
        SCOPED_TRACE(ModuleIndex[i].Name);
        const DefinitionModule& m = *modules[i];
        EXPECT_STREQ(m.Name, ModuleIndex[i].Name);
        EXPECT_EQ(m.Registration, ModuleIndex[i].Registration);
        // Both sides must agree on whether an init name exists. The init and free names are
        // compared only when both sides have an init name.
        EXPECT_EQ(m.InitName == nullptr, ModuleIndex[i].InitName == nullptr);
        if (m.InitName && ModuleIndex[i].InitName) {
            EXPECT_STREQ(m.InitName, ModuleIndex[i].InitName);
            EXPECT_STREQ(m.FreeName, ModuleIndex[i].FreeName);
        }
        // A module registered as None has no init routine, free routine or slot array, and every
        // other kind must have all three.
        const bool hasRoutines = m.Registration != ModuleRegistration::None;
        EXPECT_EQ(m.Init != nullptr, hasRoutines);
        EXPECT_EQ(m.Free != nullptr, hasRoutines);
        EXPECT_EQ(m.OptionLists != nullptr, hasRoutines);
    }
    EXPECT_EQ(countOnly,
              (std::vector<std::string>{"Mld_snoopingrouterportsunit", "Sreddscpmapcolorcontrolunit",
                                        "Oid_trafficsegmentation"}));

    // Unit routines run in the earlier pass, so no unit may follow a start-up-table module.
    bool seenStartupTable = false;
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        const ModuleRegistration r = DefinitionModuleList[i].Registration;
        if (r == ModuleRegistration::StartupTable) seenStartupTable = true;
        // CountOnly modules go through the same per-unit path as UnitRoutine modules, so they are
        // held to the same ordering.
        if (r == ModuleRegistration::UnitRoutine || r == ModuleRegistration::CountOnly) {
            EXPECT_FALSE(seenStartupTable) << DefinitionModuleList[i].Name;
        }
    }
}

// The expected traces come from the index. Init names are taken in index order and free names in
// reverse index order, and modules without a name are skipped.
TEST(DefinitionModules, BuildAndFreeInModuleOrderThenReverse) {
    ASSERT_TRUE(AllListsEmpty());

    std::vector<std::string> expectedInit, expectedFree;
    for (int i = 0; i < ModuleIndexCount; ++i)
        if (ModuleIndex[i].InitName) expectedInit.emplace_back(ModuleIndex[i].InitName);
    for (int i = ModuleIndexCount - 1; i >= 0; --i)
        if (ModuleIndex[i].FreeName) expectedFree.emplace_back(ModuleIndex[i].FreeName);

    {
        // The recorder lives in its own block, so tracing stops before the list checks that
        // follow.
        TraceRecorder trace;
        InitDefinitionModules();
        EXPECT_EQ(trace.Calls, expectedInit);
    }
    // After the build, every list must match the vocabulary in its slot: the same row count, the
    // slot's value type, and case sensitivity 0.
    for (const KvOptionListSlot* s : AllSlots()) {
        EXPECT_GT(s->List->Count, 0);
        EXPECT_EQ(s->List->Count, KvOptionList::CountRows(s->Rows));
        EXPECT_EQ(s->List->ValueType, s->ValueType);
        EXPECT_EQ(s->List->CaseSensitivity, 0);
    }
    for (const KvSNMPLedColorMapList* m : AllLedMaps)
        EXPECT_GT(m->Count, 0);
    // After the whole-set build, unit and CountOnly modules must report -1 and all others 0. The
    // unit test below shows two InitializeDefinitionUnit calls giving -2.
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        const ModuleRegistration r = DefinitionModuleList[i].Registration;
        const bool unit = r == ModuleRegistration::UnitRoutine || r == ModuleRegistration::CountOnly;
        EXPECT_EQ(DefinitionUnitReferenceCount(i), unit ? -1 : 0) << DefinitionModuleList[i].Name;
    }

    {
        TraceRecorder trace;
        FreeDefinitionModules();
        EXPECT_EQ(trace.Calls, expectedFree);
    }
    EXPECT_TRUE(AllListsEmpty());
    // Freeing the whole set must bring every count back to 0, unit modules included.
    for (int i = 0; i < DefinitionModuleCount; ++i)
        EXPECT_EQ(DefinitionUnitReferenceCount(i), 0);
}

// Two initialisations must trace the init routine once and leave the count at -2. The first
// finalize traces nothing and keeps the lists built, and the second traces the free routine and
// returns the count to 0.
TEST(DefinitionModules, UnitRoutineBuildsOnceAndFreesWhenTheCountReturnsToZero) {
    struct Case {
        const char* Unit;
        const char* Init; // null for a unit that only counts
        const char* Free;
    };
    const Case cases[] = {
        {"Oid_voicevlan", "InitVoiceVlanOptionLists", "FreeVoiceVlanOptionLists"},
        {"SummerTime", "InitSummerTimeOptionLists", "FreeSummerTimeOptionLists"},
        {"Oid_trafficsegmentation", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Unit);
        const int index = IndexOfModule(c.Unit);
        ASSERT_GE(index, 0);
        const KvOptionListSlot* slots = DefinitionModuleList[index].OptionLists;
        // built() looks only at the first slot, and a module with no slot array counts as never
        // built. So for the CountOnly case it stays false throughout.
        auto built = [slots] { return slots && slots->List->Count > 0; };
        const std::vector<std::string> none;
        // An empty expectation when there is no routine name means a CountOnly unit must produce
        // no trace at all.
        const std::vector<std::string> init = c.Init ? std::vector<std::string>{c.Init} : none;
        const std::vector<std::string> fin = c.Free ? std::vector<std::string>{c.Free} : none;

        // The recorder is made inside the loop, so each case starts with an empty trace and
        // unhooks at the end of its iteration.
        TraceRecorder trace;
        InitializeDefinitionUnit(index);
        InitializeDefinitionUnit(index);
        EXPECT_EQ(trace.Calls, init);
        EXPECT_EQ(DefinitionUnitReferenceCount(index), -2);
        EXPECT_EQ(built(), c.Init != nullptr);

        trace.Calls.clear();
        FinalizeDefinitionUnit(index);
        EXPECT_EQ(trace.Calls, none);
        EXPECT_EQ(built(), c.Init != nullptr);

        FinalizeDefinitionUnit(index);
        EXPECT_EQ(trace.Calls, fin);
        EXPECT_EQ(DefinitionUnitReferenceCount(index), 0);
        EXPECT_FALSE(built());
    }
}

// No two slots anywhere may share a list object. Within one module, no two slots may share a
// vocabulary, but different modules may reuse one, because the vocabulary set is rebuilt per
// module.
TEST(DefinitionModules, EveryModuleKeepsItsOwnListObjects) {
    std::set<const KvOptionList*> lists;
    for (int i = 0; i < DefinitionModuleCount; ++i) {
        const KvOptionListSlot* s = DefinitionModuleList[i].OptionLists;
        std::set<const KvOptionDef*> vocabularies;
        for (; s && s->List; ++s) {
            EXPECT_TRUE(lists.insert(s->List).second) << DefinitionModuleList[i].Name;
            EXPECT_TRUE(vocabularies.insert(s->Rows).second) << DefinitionModuleList[i].Name;
        }
    }
}

TEST(DefinitionModules, SummerTimeNamesItsThreeLists) {
    const int index = IndexOfModule("SummerTime");
    ASSERT_GE(index, 0);
    const KvOptionListSlot* s = DefinitionModuleList[index].OptionLists;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s[0].List, &MonthOptions);
    EXPECT_EQ(s[1].List, &WeekDayOptions);
    EXPECT_EQ(s[2].List, &WeekOfMonthOptions);
    // The fourth slot is the terminator, so SummerTime has exactly three lists.
    EXPECT_EQ(s[3].List, nullptr);

    InitializeDefinitionUnit(index);
    ASSERT_EQ(MonthOptions.Count, 12);
    EXPECT_EQ(MonthOptions.ItemAt(0).IntValue, 1);
    ASSERT_EQ(WeekOfMonthOptions.Count, 5);
    // The fifth week-of-month entry is named last and carries 255, not 5, so the values are not
    // just row positions.
    EXPECT_EQ(WeekOfMonthOptions.ItemAt(4).IntValue, 255);
    EXPECT_EQ(WeekOfMonthOptions.ItemAt(4).Name, "last");
    FinalizeDefinitionUnit(index);
    EXPECT_EQ(MonthOptions.Count, 0);
}

namespace {

// Counts calls to both steps. Init and free run one routine each per step, so two steps should
// give 4.
int StepCalls = 0;
void StepA() {
    ++StepCalls;
}
void StepB() {
    ++StepCalls;
}

// Routines of higher layers run right after their module on the way up and
// right before it on the way down, so the whole order reverses exactly.
TEST(DefinitionModules, StartupStepsRunAtTheirPlacesAndReverse) {
    // Each step is tied to a module by name and traced under its own init and free names.
    const DefinitionStartupStep steps[] = {
        {"Oid_mainunit", "InitModelName", "FreeModelName", StepA, StepA},
        {"Oid_tpbridge", "InitNames", "FreeNames", StepB, StepB},
    };
    std::vector<std::string> up, down;
    {
        TraceRecorder trace;
        InitDefinitionModules(steps);
        up = trace.Calls;
    }
    {
        TraceRecorder trace;
        FreeDefinitionModules(steps);
        down = trace.Calls;
    }
    EXPECT_EQ(StepCalls, 4);
    // Position of a name in a trace. A name that is missing gives the vector's size, so the
    // adjacency checks below then fail.
    const auto at = [](const std::vector<std::string>& v, const std::string& name) {
        return std::find(v.begin(), v.end(), name) - v.begin();
    };
    // InitModelName must sit directly between the main-unit and DHCP-server inits, so a step is
    // placed inside the sequence rather than appended. InitNames following the tp-bridge init and
    // ending the trace puts that module's init last.
    EXPECT_EQ(at(up, "InitModelName"), at(up, "InitMainUnitOptionLists") + 1);
    EXPECT_EQ(at(up, "InitDhcpServerOptionLists"), at(up, "InitModelName") + 1);
    EXPECT_EQ(at(up, "InitNames"), at(up, "InitTpBridgeOptionLists") + 1);
    EXPECT_EQ(up.back(), "InitNames");
    // On the way down the order mirrors: FreeNames comes first, and FreeModelName falls right
    // after the DHCP-server free and right before the main-unit free.
    EXPECT_EQ(down.front(), "FreeNames");
    EXPECT_EQ(at(down, "FreeModelName") + 1, at(down, "FreeMainUnitOptionLists"));
    EXPECT_EQ(at(down, "FreeDhcpServerOptionLists") + 1, at(down, "FreeModelName"));
    // Running with steps must still empty every list on the way down.
    EXPECT_TRUE(AllListsEmpty());
}

} // namespace
