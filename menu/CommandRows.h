#pragma once
// Menu commands of one shape held as data: one row per handler, run by the
// recipe of its family (MenuRecipes.h).
#include "kvsnmp/KvSNMPVarDef.h"

#include <span>
#include <string>

class TMainForm;

enum class TCommandFamily { Settings, Table, Paged, Feature, Sibling, Ddm, Special, Empty };

// One tab page of a paged window.
struct TMenuPage {
    const char* Caption;
    bool ListPage;
    const KvSNMPVarDef* Defs;
    int ItemType;
    int Keys;
    int AddRow; // -1 and null: no Add
    const char* AddValue;
    int DeleteRow; // -1 and null: no Delete
    const char* DeleteValue;
    const char* Adjustments; // the panel's words, "; " between them
};

// Constructs a feature window, shows it modally and destroys it: the row of
// a feature command names one (FeatureRecipe.h). caption is empty for a
// window that keeps its own.
using TFeatureOpener = void (*)(TMainForm* form, const std::string& caption, bool mainWindowOwner,
                                int extra);
// The DDM window routines: agent address and scale factor.
using TDdmRoutine = void (*)(const std::string& agentAddress, float scale);

struct TCommandRow {
    const char* Handler;
    TCommandFamily Family;
    const char* Title; // joined with the agent address; null: no caption set
    const KvSNMPVarDef* Defs;
    int ItemType;
    int Keys;
    int AddRow;
    const char* AddValue;
    int DeleteRow;
    const char* DeleteValue;
    // The adjustment words in the order the handler makes them, "; " between
    // them (MenuAdjustments.h).
    const char* Adjustments;
    std::span<const TMenuPage> Pages = {};
    // Feature window class, sibling page switch or DDM routine, by name.
    const char* Target = nullptr;
    // Filled once the window or routine exists; until then the command opens
    // nothing.
    TFeatureOpener Open = nullptr;
    TDdmRoutine Ddm = nullptr;
};

extern const std::span<const TCommandRow> CommandRows;
