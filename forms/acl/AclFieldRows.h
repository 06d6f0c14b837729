#pragma once
// The rows of the ACL rule editors' groups as tables: a row is a field's
// check box with its caption and, beside it, the field's edit or combo (a
// switch box stands alone); the group's columns say where both go.
#include <string>

class TCheckBox;
class TComboBox;
class TEdit;

struct TAclFieldRow {
    const char* BoxName;
    std::string Caption;
    TCheckBox** Box;
    const char* ControlName = nullptr;
    TEdit** Edit = nullptr;
    TComboBox** Combo = nullptr;
    int Tag = 0;
    bool Indented = false; // under a switch box: further in, as much narrower
};

struct TAclRowColumns {
    int BoxLeft;
    int BoxWidth;
    int ControlLeft;
    int ControlWidth;
};

inline TAclFieldRow EditRow(const char* box, std::string caption, TCheckBox*& b, const char* edit, TEdit*& e,
                            int tag = 0) {
    return {box, std::move(caption), &b, edit, &e, nullptr, tag};
}

inline TAclFieldRow ComboRow(const char* box, std::string caption, TCheckBox*& b, const char* combo,
                             TComboBox*& c, int tag = 0) {
    return {box, std::move(caption), &b, combo, nullptr, &c, tag};
}

inline TAclFieldRow SwitchRow(const char* box, std::string caption, TCheckBox*& b) {
    return {box, std::move(caption), &b};
}

inline TAclFieldRow Indented(TAclFieldRow row) {
    row.Indented = true;
    return row;
}
