#include "menu/MenuAdjustments.h"

#include "gui/GUIValidators.h"

#include <charconv>
#include <cstring>
#include <regex>

namespace {

struct TNamedValidator {
    const char* Name;
    KvEditValidator Validator;
};

constexpr TNamedValidator Validators[] = {
    {"ValidateIPv4Edit", ValidateIPv4Edit},
    {"IsIPv4Edit", IsIPv4Edit},
    {"IsNetmaskEdit", IsNetmaskEdit},
    {"IsHex32Edit", IsHex32Edit},
    {"IsMacAddressEdit", IsMacAddressEdit},
    {"NormalizeHex4Edit", NormalizeHex4Edit},
    {"ValidateZeroOr60To1000000Edit", ValidateZeroOr60To1000000Edit},
    {"ValidateZeroOr64To10240000Edit", ValidateZeroOr64To10240000Edit},
};

int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Splits at "; " outside double quotes: formats may hold semicolons.
std::vector<std::string> SplitWords(const char* words) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (const char* p = words; *p; ++p) {
        if (*p == '"') quoted = !quoted;
        if (*p == ';' && !quoted) {
            out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += *p;
        }
    }
    if (!Trim(cur).empty()) out.push_back(Trim(cur));
    return out;
}

// All row numbers of "on row N ...", "on rows N, M and K", "on rows N-M".
std::vector<int> RowsOf(const std::string& w) {
    std::vector<int> rows;
    const size_t at = w.find(" on row");
    if (at == std::string::npos) return rows;
    // Labels in quotes are not numbers.
    std::string text = std::regex_replace(w.substr(at), std::regex("\"[^\"]*\""), "");
    static const std::regex range("(\\d+)-(\\d+)");
    static const std::regex one("\\d+");
    std::smatch m;
    if (std::regex_search(text, m, range)) {
        for (int r = ToInt(m[1]); r <= ToInt(m[2]); ++r)
            rows.push_back(r);
        return rows;
    }
    for (std::sregex_iterator it(text.begin(), text.end(), one), end; it != end; ++it)
        rows.push_back(ToInt(it->str()));
    return rows;
}

TAdjustment ParseWord(const std::string& w) {
    TAdjustment a;
    a.Words = w;
    std::smatch m;
    auto is = [&](const char* pattern) { return std::regex_match(w, m, std::regex(pattern)); };
    if (is("height (\\d+) x scale")) {
        a.Kind = TAdjustKind::HeightScaled;
        a.Number = ToInt(m[1]);
    } else if (is("(?:fixed )?height (\\d+)( \\(before the pages\\))?")) {
        a.Kind = TAdjustKind::FixedHeight;
        a.Number = ToInt(m[1]);
        a.BeforePages = m[2].matched;
    } else if (is("height ([+-]) (\\d+) x scale")) {
        a.Kind = TAdjustKind::HeightPlus;
        a.Number = (m[1] == "-" ? -1 : 1) * ToInt(m[2]);
    } else if (is("(?:fixed )?width (\\d+)( \\(before the pages\\))?")) {
        a.Kind = TAdjustKind::FixedWidth;
        a.Number = ToInt(m[1]);
        a.BeforePages = m[2].matched;
    } else if (is("width \\+ (\\d+) x scale")) {
        a.Kind = TAdjustKind::WidthPlus;
        a.Number = ToInt(m[1]);
    } else if (is("(edit|editor rows) width (row 0 \\+ )?(\\d+)( x scale)?")) {
        a.Kind = m[1] == "edit" ? TAdjustKind::EditWidth : TAdjustKind::EditorRowsWidth;
        a.Number = ToInt(m[3]);
        a.Base = m[2].matched ? TWidthBase::Row0PlusScaled
                 : m[4].matched ? TWidthBase::Scaled
                                : TWidthBase::Pixels;
    } else if (is("format (?:row|variable) (\\d+) \"[^\"]*\": \"(.*)\"(?: with validator `(\\w+)`)?")) {
        a.Kind = TAdjustKind::Format;
        a.Rows = {ToInt(m[1])};
        a.Format = m[2];
        if (m[3].matched) {
            a.Validator = ValidatorByName(m[3]);
            if (!a.Validator) a.Kind = TAdjustKind::Unknown;
        }
    } else if (is("number picker on row (\\d+).*\\((\\d+) columns, (\\d+) numbers\\)")) {
        a.Kind = TAdjustKind::NumberPicker;
        a.Rows = {ToInt(m[1])};
        a.Number = ToInt(m[2]);
        a.Count = ToInt(m[3]);
    } else if (is("Stop (?:button )?shown")) {
        a.Kind = TAdjustKind::StopShown;
    } else if (w == "Edit hidden") {
        a.Kind = TAdjustKind::EditHidden;
    } else if (w == "Add hidden") {
        a.Kind = TAdjustKind::AddHidden;
    } else if (w == "Delete hidden") {
        a.Kind = TAdjustKind::DeleteHidden;
    } else if (w == "double-click inert") {
        a.Kind = TAdjustKind::DoubleClickInert;
    } else if (is("time-out (\\d+)")) {
        a.Kind = TAdjustKind::TimeOut;
        a.Number = ToInt(m[1]);
    } else if (w == "SNMPv2c while open") {
        a.Kind = TAdjustKind::V2cWhileOpen;
    } else if (is("Tag (\\d+) on rows? .*")) {
        a.Kind = TAdjustKind::Tag;
        a.Number = ToInt(m[1]);
        a.Rows = RowsOf(w);
    } else if (is("caption: title, \"(: |:)\" and the agent address")) {
        a.Kind = TAdjustKind::CaptionColon;
        a.Format = m[1];
    } else if (w == "owner: main window") {
        a.Kind = TAdjustKind::MainWindowOwner;
    } else if (w == "no caption set") {
        a.Kind = TAdjustKind::NoCaption;
    } else if (w == "no global form pointer") {
        a.Kind = TAdjustKind::NoFormPointer;
    } else if (is("list selector (\\d+)")) {
        a.Kind = TAdjustKind::ListSelector;
        a.Number = ToInt(m[1]);
    } else if (is("`McastProxyGroupType` := (\\d+) first")) {
        a.Kind = TAdjustKind::McastProxyGroup;
        a.Number = ToInt(m[1]);
    } else if (w == "spanning-tree version read first") {
        a.Kind = TAdjustKind::StpVersionFirst;
    } else if (is("masked row (\\d+) \"[^\"]*\"")) {
        a.Kind = TAdjustKind::MaskedRow;
        a.Rows = {ToInt(m[1])};
    } else if (is("request `NewRequest2EditsForOAM` with capability variable (\\d+) \"[^\"]*\"")) {
        a.Kind = TAdjustKind::OamRequest;
        a.Number = ToInt(m[1]);
    } else if (w.rfind("close event passed through a main-window method", 0) == 0) {
        a.Kind = TAdjustKind::CloseThroughMain;
    } else if (w.rfind("Japanese character set on the list", 0) == 0) {
        a.Kind = TAdjustKind::JapaneseCharset;
        a.Rows = RowsOf(w);
    }
    return a;
}

} // namespace

KvEditValidator ValidatorByName(const std::string& name) {
    for (const TNamedValidator& v : Validators)
        if (name == v.Name) return v.Validator;
    return nullptr;
}

std::vector<TAdjustment> ParseAdjustments(const char* words) {
    std::vector<TAdjustment> steps;
    if (!words) return steps;
    for (const std::string& w : SplitWords(words))
        if (!w.empty() && w != "-") steps.push_back(ParseWord(w));
    return steps;
}

int ScaledPixels(int n, float scale) {
    return static_cast<int>(static_cast<float>(n) * scale);
}
