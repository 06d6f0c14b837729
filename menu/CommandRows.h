#pragma once
// Menu commands of one shape held as data: one row per handler, run by the
// recipe of its family (MenuRecipes.h).
#include "kvsnmp/KvSNMPVarDef.h"
#include "menu/MenuAdjustments.h"

#include <initializer_list>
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
    int AddRow = -1; // -1 and null: no Add
    const char* AddValue = nullptr;
    int DeleteRow = -1; // -1 and null: no Delete
    const char* DeleteValue = nullptr;
    std::initializer_list<TAdjustment> Adjustments = {}; // of the page's panel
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
    const char* Title = nullptr; // joined with the agent address; null: no caption set
    const KvSNMPVarDef* Defs = nullptr;
    int ItemType = SVT_SV;
    int Keys = 0;
    int AddRow = -1;
    const char* AddValue = nullptr;
    int DeleteRow = -1;
    const char* DeleteValue = nullptr;
    // In the order the handler makes them.
    std::initializer_list<TAdjustment> Adjustments = {};
    std::initializer_list<TMenuPage> Pages = {};
    const char* PageSwitch = nullptr; // of a sibling program
    TFeatureOpener Open = nullptr;
    TDdmRoutine Ddm = nullptr;
};

extern const std::span<const TCommandRow> CommandRows;

// What the recipe of a family adjusts.
constexpr TAdjustTarget AdjustTargetOf(TCommandFamily family) {
    switch (family) {
    case TCommandFamily::Settings:
        return TAdjustTarget::SettingsWindow;
    case TCommandFamily::Table:
        return TAdjustTarget::TableWindow;
    case TCommandFamily::Paged:
        return TAdjustTarget::PagedWindow;
    case TCommandFamily::Feature:
        return TAdjustTarget::FeatureWindow;
    default:
        return TAdjustTarget::Nothing;
    }
}

// Whether every adjustment of row, and of each of its pages, is one its
// recipe makes (the rows are checked with it when they compile).
constexpr bool AdjustmentsFit(const TCommandRow& row) {
    for (const TAdjustment& a : row.Adjustments)
        if (!Adjusts(AdjustTargetOf(row.Family), a)) return false;
    for (const TMenuPage& page : row.Pages)
        for (const TAdjustment& a : page.Adjustments)
            if (!Adjusts(page.ListPage ? TAdjustTarget::TablePage : TAdjustTarget::EditorPage, a))
                return false;
    return true;
}
