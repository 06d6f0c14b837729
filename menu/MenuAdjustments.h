#pragma once
// The adjustment words of the command rows: each word is parsed once here
// into a step, and the recipes apply the steps in row order.
#include "kvsnmp/KvEditConstraint.h"

#include <string>
#include <vector>

enum class TAdjustKind {
    HeightScaled,      // height N x scale: outer height := trunc(N x scale)
    FixedHeight,       // fixed height N
    HeightPlus,        // height + N x scale (and height - N x scale, N < 0)
    FixedWidth,        // fixed width N, width N
    WidthPlus,         // width + N x scale
    EditWidth,         // edit width W on a settings panel
    EditorRowsWidth,   // editor rows width W on a table panel
    Format,            // format row N "Label": "F" [with validator V]
    NumberPicker,      // number picker on row N (C columns, K numbers)
    StopShown,         // Stop button shown
    EditHidden,        // Edit hidden
    AddHidden,         // Add hidden
    DeleteHidden,      // Delete hidden
    DoubleClickInert,  // double-click inert
    TimeOut,           // time-out N
    V2cWhileOpen,      // SNMPv2c while open
    Tag,               // Tag N on row(s) ...
    CaptionColon,      // caption: title, ": " (or ":") and the agent address
    MainWindowOwner,   // owner: main window
    NoCaption,         // no caption set
    NoFormPointer,     // no global form pointer
    ListSelector,      // list selector N
    McastProxyGroup,   // McastProxyGroupType := N first
    StpVersionFirst,   // spanning-tree version read first
    MaskedRow,         // masked row N "Label": a secret its label does not name
    OamRequest,        // request `NewRequest2EditsForOAM` with capability variable N
    CloseThroughMain,  // close event passed through a main-window method
    JapaneseCharset,   // Japanese character set on the list and on rows ...
    Unknown,
};

// Width forms of edit width: pixels, N x scale, or row 0's width + N x scale.
enum class TWidthBase { Pixels, Scaled, Row0PlusScaled };

struct TAdjustment {
    TAdjustKind Kind = TAdjustKind::Unknown;
    int Number = 0;           // pixels, time-out, tag, selector, columns
    int Count = 0;            // number picker: numbers
    TWidthBase Base = TWidthBase::Pixels;
    std::vector<int> Rows;    // rows the word names
    std::string Format;       // edit-constraint format; the separator of CaptionColon
    KvEditValidator Validator = nullptr;
    bool BeforePages = false; // sizes a paged window before its pages
    std::string Words;        // as written, for messages
};

std::vector<TAdjustment> ParseAdjustments(const char* words);
// trunc(n x scale), as the handlers compute sizes.
int ScaledPixels(int n, float scale);
// The validator a row names, by its function name; null when unknown.
KvEditValidator ValidatorByName(const std::string& name);
