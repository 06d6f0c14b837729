#pragma once
// How a command departs from its family's recipe: a list of adjustments in
// the order the command makes them, each written with the builder of its
// kind below. Which kinds a window takes is checked when the rows compile.
#include "kvsnmp/KvEditConstraint.h"

enum class TAdjustKind {
    HeightScaled,     // outer height := trunc(N x scale)
    FixedHeight,      // outer height := N
    HeightPlus,       // outer height += trunc(N x scale); N < 0 lowers it
    FixedWidth,       // outer width := N
    WidthPlus,        // outer width += trunc(N x scale)
    EditWidth,        // a settings panel's value controls, one under another
    EditorRowsWidth,  // a table panel's editor rows (its Add and Edit dialogs)
    Format,           // an edit's constraint format, with or without a check
    NumberPicker,     // a read-only edit that opens a picker of numbers
    StopShown,        // the Stop button of a long walk
    EditHidden,       // a table button hidden, the button column closed up
    AddHidden,        // likewise
    DeleteHidden,     // likewise
    DoubleClickInert, // a double-click on a row does not run Edit
    TimeOut,          // the request's time-out in hundredths of a second
    V2cWhileOpen,     // an SNMPv1 session reads and writes as SNMPv2c meanwhile
    Tag,              // the Tag of a row's value control
    CaptionJoinedBy,  // title, this text and the agent address
    MainWindowOwner,  // a feature window owned by the main window
    ListSelector,     // the list a feature window of two lists shows
    McastProxyGroup,  // McastProxyGroupType set before the window is built
    StpVersionFirst,  // the main window's spanning-tree version read first
    MaskedRow,        // a secret whose label does not tell it
    OamRequest,       // the request that names OAM capabilities
    CloseThroughMain, // the close event handed on through the main window
    JapaneseCharset,  // list and rows shown in the Japanese character set
};

// Width forms of an edit width: pixels, N x scale, or row 0's width + N x scale.
enum class TWidthBase { Pixels, Scaled, Row0PlusScaled };

struct TAdjustment {
    TAdjustKind Kind;
    int Number = 0; // pixels, time-out, tag, selector, picker columns
    // The editor row (variable) the step works on, with its label as the
    // definition table holds it (checked against the table by a test).
    int Row = -1;
    const char* Label = nullptr;
    int LastRow = -1; // rows Row..LastRow
    int Count = 0;    // picker numbers
    TWidthBase Base = TWidthBase::Pixels;
    const char* Text = nullptr; // the format; the caption's separator
    KvEditValidator Validator = nullptr;
    bool BeforePages = false; // sizes a paged window before its pages
};

// What a list of adjustments adjusts; each recipe applies the kinds it knows.
enum class TAdjustTarget {
    SettingsWindow,
    TableWindow,
    PagedWindow,
    EditorPage,
    TablePage,
    FeatureWindow,
    Nothing
};

constexpr bool Adjusts(TAdjustTarget target, const TAdjustment& a) {
    using enum TAdjustKind;
    const TAdjustKind k = a.Kind;
    const bool size =
        k == HeightScaled || k == FixedHeight || k == HeightPlus || k == FixedWidth || k == WidthPlus;
    const bool request =
        k == TimeOut || k == V2cWhileOpen || k == CaptionJoinedBy || k == StpVersionFirst || k == OamRequest;
    const bool rows = k == Format || k == Tag || k == MaskedRow;
    const bool table = rows || k == EditorRowsWidth || k == NumberPicker || k == StopShown ||
                       k == EditHidden || k == AddHidden || k == DeleteHidden || k == DoubleClickInert ||
                       k == JapaneseCharset;
    switch (target) {
    case TAdjustTarget::SettingsWindow:
        return (size && !a.BeforePages) || request || rows || k == EditWidth || k == CloseThroughMain;
    case TAdjustTarget::TableWindow:
        return (size && !a.BeforePages) || request || table;
    case TAdjustTarget::PagedWindow:
        return size || request;
    case TAdjustTarget::EditorPage:
        return rows || k == EditWidth;
    case TAdjustTarget::TablePage:
        return table;
    case TAdjustTarget::FeatureWindow:
        return k == MainWindowOwner || k == ListSelector || k == McastProxyGroup || k == V2cWhileOpen ||
               k == StpVersionFirst || k == CaptionJoinedBy;
    case TAdjustTarget::Nothing:
        return false;
    }
    return false;
}

// trunc(n x scale), as the handlers compute sizes.
int ScaledPixels(int n, float scale);

// The builders the command rows are written with, one per kind.
namespace adjust {

constexpr TAdjustment HeightScaled(int n) {
    return {.Kind = TAdjustKind::HeightScaled, .Number = n};
}
constexpr TAdjustment FixedHeight(int pixels) {
    return {.Kind = TAdjustKind::FixedHeight, .Number = pixels};
}
constexpr TAdjustment FixedHeightBeforePages(int pixels) {
    return {.Kind = TAdjustKind::FixedHeight, .Number = pixels, .BeforePages = true};
}
constexpr TAdjustment HeightPlusScaled(int n) {
    return {.Kind = TAdjustKind::HeightPlus, .Number = n};
}
constexpr TAdjustment FixedWidth(int pixels) {
    return {.Kind = TAdjustKind::FixedWidth, .Number = pixels};
}
constexpr TAdjustment FixedWidthBeforePages(int pixels) {
    return {.Kind = TAdjustKind::FixedWidth, .Number = pixels, .BeforePages = true};
}
constexpr TAdjustment WidthPlusScaled(int n) {
    return {.Kind = TAdjustKind::WidthPlus, .Number = n};
}
constexpr TAdjustment EditWidth(int pixels) {
    return {.Kind = TAdjustKind::EditWidth, .Number = pixels};
}
constexpr TAdjustment EditWidthScaled(int n) {
    return {.Kind = TAdjustKind::EditWidth, .Number = n, .Base = TWidthBase::Scaled};
}
constexpr TAdjustment EditWidthRow0PlusScaled(int n) {
    return {.Kind = TAdjustKind::EditWidth, .Number = n, .Base = TWidthBase::Row0PlusScaled};
}
constexpr TAdjustment EditorRowsWidth(int pixels) {
    return {.Kind = TAdjustKind::EditorRowsWidth, .Number = pixels};
}
constexpr TAdjustment EditorRowsWidthRow0PlusScaled(int n) {
    return {.Kind = TAdjustKind::EditorRowsWidth, .Number = n, .Base = TWidthBase::Row0PlusScaled};
}
constexpr TAdjustment Format(int row, const char* label, const char* format,
                             KvEditValidator validator = nullptr) {
    return {.Kind = TAdjustKind::Format, .Row = row, .Label = label, .Text = format, .Validator = validator};
}
constexpr TAdjustment NumberPicker(int row, const char* label, int columns, int numbers) {
    return {
        .Kind = TAdjustKind::NumberPicker, .Number = columns, .Row = row, .Label = label, .Count = numbers};
}
inline constexpr TAdjustment StopShown{.Kind = TAdjustKind::StopShown};
inline constexpr TAdjustment EditHidden{.Kind = TAdjustKind::EditHidden};
inline constexpr TAdjustment AddHidden{.Kind = TAdjustKind::AddHidden};
inline constexpr TAdjustment DeleteHidden{.Kind = TAdjustKind::DeleteHidden};
inline constexpr TAdjustment DoubleClickInert{.Kind = TAdjustKind::DoubleClickInert};
constexpr TAdjustment TimeOut(int hundredths) {
    return {.Kind = TAdjustKind::TimeOut, .Number = hundredths};
}
inline constexpr TAdjustment V2cWhileOpen{.Kind = TAdjustKind::V2cWhileOpen};
constexpr TAdjustment Tag(int tag, int row, const char* label) {
    return {.Kind = TAdjustKind::Tag, .Number = tag, .Row = row, .Label = label};
}
constexpr TAdjustment CaptionJoinedBy(const char* separator) {
    return {.Kind = TAdjustKind::CaptionJoinedBy, .Text = separator};
}
inline constexpr TAdjustment MainWindowOwner{.Kind = TAdjustKind::MainWindowOwner};
constexpr TAdjustment ListSelector(int list) {
    return {.Kind = TAdjustKind::ListSelector, .Number = list};
}
constexpr TAdjustment McastProxyGroupFirst(int type) {
    return {.Kind = TAdjustKind::McastProxyGroup, .Number = type};
}
inline constexpr TAdjustment StpVersionFirst{.Kind = TAdjustKind::StpVersionFirst};
constexpr TAdjustment MaskedRow(int row, const char* label) {
    return {.Kind = TAdjustKind::MaskedRow, .Row = row, .Label = label};
}
constexpr TAdjustment OamRequest(int capabilityRow, const char* label) {
    return {.Kind = TAdjustKind::OamRequest, .Row = capabilityRow, .Label = label};
}
inline constexpr TAdjustment CloseThroughMain{.Kind = TAdjustKind::CloseThroughMain};
constexpr TAdjustment JapaneseCharset(int firstRow, int lastRow) {
    return {.Kind = TAdjustKind::JapaneseCharset, .Row = firstRow, .LastRow = lastRow};
}

} // namespace adjust
