/*
 * Resolves a menu item's OnClick handler name to the command it runs, with letter case ignored.
 * One table, built on first use, maps each lowercased name either to a command row or to a special
 * command. BindMenuHandler wraps the matching entry in an event that calls the special command or
 * RunCommandRow, and the other functions read the same table.
 */
#include "menu/MenuBinding.h"

#include "menu/CommandRows.h"
#include "menu/MenuRecipes.h"
#include "menu/SpecialCommands.h"
#include "main/MainUnit.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above
// 127.
std::string Key(const std::string& name) {
    std::string k = name;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return k;
}

// Table sets exactly one of Row and Special; Name keeps the spelling of whichever source last
// claimed the key.
struct TBinding {
    std::string Name;
    const TCommandRow* Row = nullptr;
    TSpecialCommand Special = nullptr;
};

// Built once from the command rows and the special commands; a special
// command of the same name takes the place of its row.
const std::map<std::string, TBinding>& Table() {
    static const std::map<std::string, TBinding> table = [] {
        std::map<std::string, TBinding> t;
        for (const TCommandRow& row : CommandRows)
            t[Key(row.Handler)] = TBinding{row.Handler, &row, nullptr};
        for (const TSpecialCommandEntry& s : SpecialCommandEntries())
            t[Key(s.Name)] = TBinding{s.Name, nullptr, s.Run};
        return t;
    }();
    return table;
}

} // namespace

TNotifyEvent BindMenuHandler(TMainForm* form, const std::string& handler) {
    auto it = Table().find(Key(handler));
    if (it == Table().end()) throw Exception("Invalid property value: OnClick " + handler);
    // The pointer stays valid for the program's life because the static map is never changed after
    // it is built.
    const TBinding* b = &it->second;
    return [form, b](TObject* sender) {
        if (b->Special)
            b->Special(form, sender);
        else
            RunCommandRow(form, *b->Row);
    };
}

bool MenuHandlerExists(const std::string& handler) {
    return Table().count(Key(handler)) != 0;
}

const TCommandRow* FindCommandRow(const std::string& handler) {
    auto it = Table().find(Key(handler));
    return it == Table().end() ? nullptr : it->second.Row;
}

std::vector<std::string> MenuHandlerNames() {
    std::vector<std::string> names;
    for (const auto& [key, b] : Table())
        names.push_back(b.Name);
    return names;
}
