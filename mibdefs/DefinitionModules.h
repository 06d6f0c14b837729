#pragma once
// The definition modules in the order their option lists are built. Program
// entry calls InitDefinitionModules before the main window exists and
// FreeDefinitionModules after every window and request has gone.
#include <cstdint>
#include <functional>
#include <span>

#include "mibdefs/ModuleOptionLists.h"

enum class ModuleRegistration : uint8_t {
    UnitRoutine,  // reference-counted unit initialisation, built before the start-up table
    StartupTable, // initialiser called once from the start-up table
    CountOnly,    // unit routines that only keep the reference count
    None,         // tables only: nothing to build
};

struct DefinitionModule {
    const char* Name;
    ModuleRegistration Registration;
    const char* InitName;
    const char* FreeName;
    void (*Init)();
    void (*Free)();
    const KvOptionListSlot* OptionLists;
};

extern const DefinitionModule DefinitionModuleList[];
extern const int DefinitionModuleCount;

// A start-up routine of a higher layer with a fixed place among the modules:
// Init runs right after the module named After has been built, Free right
// before that module is freed.
struct DefinitionStartupStep {
    const char* After;
    const char* InitName;
    const char* FreeName;
    void (*Init)();
    void (*Free)();
};

void InitDefinitionModules(std::span<const DefinitionStartupStep> steps = {});
void FreeDefinitionModules(std::span<const DefinitionStartupStep> steps = {});

// Unit initialisation and finalisation of the entry at index: the count starts
// at 0, initialisation builds only when it was 0 and finalisation frees only
// when it returns to 0.
void InitializeDefinitionUnit(int index);
void FinalizeDefinitionUnit(int index);
int32_t DefinitionUnitReferenceCount(int index);

// Test hook: receives the name of every initialiser and finaliser as it runs.
void SetDefinitionModuleTrace(std::function<void(const char* routine)> trace);
