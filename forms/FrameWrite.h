#pragma once
// What one write of a feature window does, handed to TFeatureFrame::Write:
// which variables each SET carries, what it does to the row's status, what
// follows it and how the agent's answer is taken.
#include "gui/AccessMarkGuard.h"
#include "kvsnmp/KvSNMPVarDef.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TComboBox;

// The RowStatus values a table writes.
struct TRowStatusValues {
    int Create;
    int Destroy;
    int Active;
};
inline constexpr TRowStatusValues kCreateAndGoDestroy{4, 6, 1};
inline constexpr TRowStatusValues kValidInvalid{3, 2, 3};
inline constexpr TRowStatusValues kPermanentInvalid{3, 2, 3};

struct TWrite {
    // One SET per step: every non-key variable but the ones listed, or
    // (Only) just the ones listed. A step with nothing left to write is
    // skipped, since an empty SET would be answered "Ok!".
    struct TStep {
        std::vector<int> Columns;
        bool Only = false;
    };
    enum class TRow { Unchanged, Create, Destroy };
    enum class TThen {
        Nothing,
        // One read once the steps are over, whatever their outcome.
        Read,
        // One read when the SET went out: a synchronous one accepted, an
        // asynchronous one sent and answered (waited for within the bound).
        ReadIfSent,
        // The request reads the table again itself once the agent has
        // accepted the SET, and not after a refusal; the marks come back as
        // soon as the PDU is out.
        LibraryRereads,
    };

    std::vector<TStep> Steps{TStep{}};
    TRow Row = TRow::Unchanged;
    int StatusIndex = -1;
    TComboBox* StatusCombo = nullptr;
    TRowStatusValues StatusValues = kCreateAndGoDestroy;
    TThen Then = TThen::Read;
    // How a left-out variable is marked: invalid, or readonly for the
    // windows whose library side keys on it.
    uint32_t Mark = invalid;
    // The window's own choice of what stays out of every step (an unticked
    // box, an unchanged secret), made under the step's marks.
    std::function<void(TAccessMarkGuard&)> LeaveOutAlso;
    // The SETs go out blocking; the request's mode comes back afterwards.
    bool Blocking = false;
    // An asynchronous SET is sent and left to its answer, for a window that
    // shows its own progress while the switch works.
    bool AwaitAnswer = true;
    // The read-finished flag is left as it stands (a write that the window
    // does not count as a read).
    bool KeepFlag = false;
    // How a refusal shows: by default the request reports it (its box, or the
    // window's own end-of-write handler) and the first refused step ends the
    // write. Send, when given, replaces each step's plain SET and says
    // whether the step was accepted.
    std::function<bool()> Send;

    // One SET of every settable variable.
    static TWrite Settings() { return {}; }
    // Create: the status combo to the create value, then one SET.
    static TWrite Create(int statusIndex, TComboBox* combo, TRowStatusValues values = kCreateAndGoDestroy) {
        TWrite w;
        w.Row = TRow::Create;
        w.StatusIndex = statusIndex;
        w.StatusCombo = combo;
        w.StatusValues = values;
        return w;
    }
    // Delete: the status combo to the destroy value; the status travels alone.
    static TWrite Delete(int statusIndex, TComboBox* combo, TRowStatusValues values = kCreateAndGoDestroy) {
        TWrite w = Create(statusIndex, combo, values);
        w.Row = TRow::Destroy;
        w.Steps = {{{statusIndex}, true}};
        return w;
    }
    // Edit column by column: one SET per listed column, each alone.
    static TWrite EachColumn(const std::vector<int>& columns) {
        TWrite w;
        w.Steps.clear();
        for (int column : columns)
            w.Steps.push_back({{column}, true});
        return w;
    }
    // One SET per step, in the order given, each carrying only its variables
    // (and none the window left out); nothing read afterwards.
    static TWrite Ordered(const std::vector<std::vector<int>>& steps) {
        TWrite w;
        w.Steps.clear();
        for (const std::vector<int>& step : steps)
            w.Steps.push_back({step, true});
        w.Then = TThen::Nothing;
        return w;
    }

    // One SET without the listed variables.
    TWrite& LeaveOut(std::vector<int> columns) {
        Steps = {{std::move(columns), false}};
        return *this;
    }
    // One SET per entry, each without its own listed variables.
    TWrite& LeaveOutPerSet(const std::vector<std::vector<int>>& perSet) {
        Steps.clear();
        for (const std::vector<int>& columns : perSet)
            Steps.push_back({columns, false});
        return *this;
    }
    TWrite& ThenRead(TThen then) {
        Then = then;
        return *this;
    }
    TWrite& NoRead() { return ThenRead(TThen::Nothing); }
    TWrite& ReadIfSent() { return ThenRead(TThen::ReadIfSent); }
    TWrite& RereadOnSuccess() { return ThenRead(TThen::LibraryRereads); }
    TWrite& MarkAs(uint32_t mark) {
        Mark = mark;
        return *this;
    }
    TWrite& Also(std::function<void(TAccessMarkGuard&)> leaveOut) {
        LeaveOutAlso = std::move(leaveOut);
        return *this;
    }
    TWrite& Blocked() {
        Blocking = true;
        return *this;
    }
    TWrite& Unawaited() {
        AwaitAnswer = false;
        return *this;
    }
    TWrite& KeepsFlag() {
        KeepFlag = true;
        return *this;
    }
    TWrite& SendWith(std::function<bool()> send) {
        Send = std::move(send);
        return *this;
    }
};
