/*
 * Converts SNMP variable values between their text, their octets and the controls of a window.
 * Anonymous helpers split and join groups of edits per syntax. ShowInEdits and TextFromEdits are
 * mirror images: timeticks as days, hours, minutes, seconds and hundredths; addresses as dotted
 * numbers or hex octets; dates as numeric fields. KvControlBinding keeps weak references to its
 * controls. ShowValue turns the variable's text into octets, cuts out its part, maps it to an
 * option name and puts it in whichever control type is first. BuildValue reads every binding of
 * one variable back and overlays the parts on the current octets before writing the text back.
 */
#include "kvsnmp/KvControlBinding.h"

#include "kvsnmp/KvDateTime.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// When a value's text equals this, the syntaxes listed in KeepsEditsOnNull leave their edits
// untouched.
const char* const NullText = "(NULL)";

std::string Hex2(uint8_t octet) {
    char buf[3];
    // Two uppercase hex digits with zero padding, e.g. 10 gives "0A"; the third byte holds the
    // terminator.
    std::snprintf(buf, sizeof buf, "%02X", octet);
    return buf;
}

uint32_t ReadLE32(const KvOctets& o) {
    uint32_t v = 0;
    // The first octet is least significant, e.g. {0x10, 0x27} gives 10000. Missing octets count as
    // zero, and octets past the fourth are ignored.
    for (size_t i = 0; i < 4 && i < o.size(); ++i)
        v |= uint32_t(o[i]) << (8 * i);
    return v;
}

bool IsBooleanSyntax(int32_t syntax) {
    return syntax == boolean || syntax == bool8 || syntax == bool16;
}

// A number typed into one edit of a group. Refused, not read as far as it
// goes, so that nothing the user did not mean is sent.
int64_t EditNumber(TEdit* edit, int64_t min, int64_t max) {
    // Surrounding blanks are trimmed first, so " 12 " reads as 12. "12a" throws EConvertError, and
    // 300 against a maximum of 255 raises kvBadPartValue.
    const std::string text = Trim(edit->Text());
    int64_t value = 0;
    if (!TryStrToInt64(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
    if (value < min || value > max) RaiseKvError(kvBadPartValue);
    return value;
}

std::string PaddedHex(const std::vector<TEdit*>& edits, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        const std::string& t = edits[i]->Text();
        // An empty edit counts as "00" and a single digit "A" becomes "0A"; longer texts are taken
        // exactly as typed. The caller must pass a count no larger than the number of edits.
        text += t.empty() ? std::string("00") : t.size() == 1 ? "0" + t : t;
    }
    return text;
}

std::string DottedNumbers(const std::vector<TEdit*>& edits, size_t count, int64_t max) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i) text += '.';
        text += std::to_string(EditNumber(edits[i], 0, max));
    }
    return text;
}

std::vector<std::string> SplitOid(const std::string& text) {
    std::vector<std::string> parts;
    // One leading dot is dropped, so ".1.3.6" gives {"1", "3", "6"}. An empty text or a lone "."
    // gives no parts. A doubled or trailing dot gives an empty part, which a later number check
    // refuses.
    size_t start = !text.empty() && text[0] == '.' ? 1 : 0;
    if (start >= text.size()) return parts;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

bool ValidDateTime(int64_t y, int64_t m, int64_t d, int64_t h, int64_t n, int64_t s, int64_t ms) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    // The Gregorian rule: a year like 1900 (divisible by 100 but not 400) has no 29 February,
    // while 2000 does.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > days[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
    return h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

// Minimum number of edits a part syntax needs when bound to several edits;
// syntaxes shown as one text need one.
size_t MinimumEdits(int32_t syntax, const std::string& text, const KvOctets& octets) {
    // Octet strings need one edit per octet and object identifiers one per arc, so these minimums
    // depend on the value actually shown.
    switch (syntax) {
    case bitstr:
    case octetstr:
    case opaque:
        return octets.size();
    case objectid:
        return SplitOid(text).size();
    case ipaddress:
    case nsapaddr:
    case inetaddress:
        return 4;
    case timeticks:
        return 5;
    case macaddress:
        return 6;
    case datetime:
        return 10;
    case bcdatetime:
        return 7;
    case ipv6address:
        return 16;
    default:
        return 1;
    }
}

// The syntaxes whose edits keep their texts when the value is "(NULL)".
bool KeepsEditsOnNull(int32_t syntax) {
    switch (syntax) {
    case ipaddress:
    case nsapaddr:
    case timeticks:
    case macaddress:
    case datetime:
    case bcdatetime:
    case ipv6address:
    case inetaddress:
        return true;
    default:
        return false;
    }
}

void CheckEditCount(const std::vector<TEdit*>& edits, size_t minimum) {
    if (edits.size() < minimum) RaiseKvError(kvTooFewControls);
}

void ShowInEdits(const std::vector<TEdit*>& edits, int32_t syntax, const std::string& text,
                 const KvOctets& octets) {
    // Checking the count first keeps every fixed index below (edits[9] for datetime, edits[15] for
    // ipv6address) within range.
    CheckEditCount(edits, MinimumEdits(syntax, text, octets));
    if (KeepsEditsOnNull(syntax) && text == NullText) return;
    auto hexOctets = [&](size_t limit) {
        // The loop stops at whichever is shortest: the edits, the octets, or the limit.
        for (size_t i = 0; i < edits.size() && i < octets.size() && i < limit; ++i)
            edits[i]->SetText(Hex2(octets[i]));
    };
    switch (syntax) {
    case bitstr:
    case octetstr:
    case opaque:
        hexOctets(octets.size());
        return;
    case objectid: {
        const auto parts = SplitOid(text);
        for (size_t i = 0; i < parts.size(); ++i)
            edits[i]->SetText(parts[i]);
        return;
    }
    case ipaddress:
    case nsapaddr:
        for (size_t i = 0; i < 4; ++i)
            edits[i]->SetText(std::to_string(i < octets.size() ? octets[i] : 0));
        return;
    case timeticks: {
        const uint32_t v = ReadLE32(octets);
        // Timeticks count hundredths of a second. For example, 9000123 splits into 1 day, 1 hour,
        // 0 minutes, 1 second and 23 hundredths.
        const uint32_t parts[5] = {v / 8640000, (v % 8640000) / 360000, (v % 360000) / 6000, (v % 6000) / 100,
                                   v % 100};
        for (size_t i = 0; i < 5; ++i)
            edits[i]->SetText(std::to_string(parts[i]));
        return;
    }
    case macaddress:
    case ipv6address:
        hexOctets(edits.size());
        return;
    case datetime: {
        // Edits 0 to 6 take the numeric fields, edit 7 the zone sign, and edits 8 and 9 the zone
        // hours and minutes.
        const KvDateTime dt(text);
        const int fields[] = {dt.Year, dt.Month, dt.Day, dt.Hour, dt.Minutes, dt.Seconds, dt.DeciSeconds};
        for (size_t i = 0; i < 7; ++i)
            edits[i]->SetText(std::to_string(fields[i]));
        edits[7]->SetText(std::string(1, dt.Direction));
        edits[8]->SetText(std::to_string(dt.HoursFromUTC));
        edits[9]->SetText(std::to_string(dt.MinutesFromUTC));
        return;
    }
    case bcdatetime: {
        if (octets.size() < 8) RaiseKvError(kvBadPartValue);
        double value = 0;
        static_assert(sizeof value == 8);
        // The first eight octets are the bytes of a double in memory order, which DecodeDateTime
        // splits into seven fields; fewer than eight octets raise kvBadPartValue.
        std::memcpy(&value, octets.data(), 8);
        int f[7];
        DecodeDateTime(value, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        for (size_t i = 0; i < 7; ++i)
            edits[i]->SetText(std::to_string(f[i]));
        return;
    }
    case inetaddress:
        // Sixteen or more edits are taken as an IPv6 layout in hex; fewer are taken as a dotted
        // IPv4 address.
        if (edits.size() > 15) {
            hexOctets(16);
        } else {
            for (size_t i = 0; i < 4; ++i)
                edits[i]->SetText(std::to_string(i < octets.size() ? octets[i] : 0));
        }
        return;
    default:
        edits[0]->SetText(text);
        return;
    }
}

std::string TextFromEdits(const std::vector<TEdit*>& edits, int32_t syntax) {
    // Octet strings and object identifiers take as many edits as they are given, so at least one
    // is required. The other syntaxes need their fixed count, with empty text and octets passed
    // in.
    CheckEditCount(edits, syntax == objectid || syntax == bitstr || syntax == octetstr || syntax == opaque
                              ? 1
                              : MinimumEdits(syntax, std::string(), KvOctets()));
    switch (syntax) {
    case bitstr:
    case octetstr:
    case opaque:
        return PaddedHex(edits, edits.size());
    case objectid:
        // Each arc must fit 32 bits unsigned.
        return DottedNumbers(edits, edits.size(), 0xFFFFFFFFll);
    case ipaddress:
    case nsapaddr:
        return DottedNumbers(edits, 4, 255);
    case timeticks: {
        static const int64_t scale[5] = {8640000, 360000, 6000, 100, 1};
        int64_t total = 0;
        for (size_t i = 0; i < 5; ++i)
            total += EditNumber(edits[i], 0, 0xFFFFFFFFll) * scale[i];
        if (total > 0xFFFFFFFFll) RaiseKvError(kvBadPartValue);
        return KvTicksToText(uint32_t(total));
    }
    case macaddress:
        return PaddedHex(edits, 6);
    case ipv6address:
        return PaddedHex(edits, 16);
    case datetime: {
        KvDateTime dt;
        dt.Year = uint16_t(EditNumber(edits[0], 0, 65535));
        uint8_t* bytes[] = {&dt.Month, &dt.Day, &dt.Hour, &dt.Minutes, &dt.Seconds, &dt.DeciSeconds};
        for (size_t i = 0; i < 6; ++i)
            *bytes[i] = uint8_t(EditNumber(edits[i + 1], 0, 255));
        const std::string& dir = edits[7]->Text();
        // An empty sign edit defaults to '+'; any other text gives its first character unchecked.
        dt.Direction = dir.empty() ? '+' : dir[0];
        dt.HoursFromUTC = uint8_t(EditNumber(edits[8], 0, 255));
        dt.MinutesFromUTC = uint8_t(EditNumber(edits[9], 0, 255));
        return dt.ToText();
    }
    case bcdatetime: {
        // Any number is let through to the date check, so that every
        // impossible date or time fails the same way.
        int64_t f[7];
        for (size_t i = 0; i < 7; ++i)
            f[i] = EditNumber(edits[i], INT64_MIN, INT64_MAX);
        if (!ValidDateTime(f[0], f[1], f[2], f[3], f[4], f[5], f[6]))
            throw EConvertError("Invalid argument to date encode");
        // The milliseconds field is validated and encoded, but this format prints only whole
        // seconds.
        return FormatDateTime(
            "yyyy/mm/dd hh:nn:ss",
            EncodeDateTime(int(f[0]), int(f[1]), int(f[2]), int(f[3]), int(f[4]), int(f[5]), int(f[6])));
    }
    case inetaddress:
        return edits.size() > 15 ? PaddedHex(edits, 16) : DottedNumbers(edits, 4, 255);
    default:
        return edits[0]->Text();
    }
}

std::vector<TEdit*> AsEdits(const std::vector<TComponentRef<TControl>>& controls) {
    std::vector<TEdit*> edits;
    edits.reserve(controls.size());
    for (const auto& c : controls)
        edits.push_back(dynamic_cast<TEdit*>(c.Get()));
    return edits;
}

void SetEditText(TEdit* edit, const std::string& text) {
    const bool enabled = edit->Enabled();
    // Restoring the enabled state afterwards keeps it as it was, whatever setting the text did to
    // it.
    edit->SetText(text);
    edit->SetEnabled(enabled);
}

const std::string& OptionName(const KvOptionList* list, int index) {
    // Only the upper bound is checked, and it throws with the same message style as a list.
    if (index >= list->Count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return list->ItemAt(index).Name;
}

} // namespace

KvControlBinding::KvControlBinding(int32_t varIndex, int32_t byteOffset, int32_t partSyntax,
                                   KvOptionList* options, const std::vector<TControl*>& controls,
                                   const std::vector<int32_t>* bitIndexes)
    : VarIndex(varIndex), ByteOffset(byteOffset), PartSyntax(partSyntax), Options(options),
      ControlCount(int32_t(controls.size())), HasBitIndexes(bitIndexes != nullptr) {
    // A part before the value's first octet can be neither read nor written.
    if (byteOffset < 0) RaiseKvError(kvPartIndexOutOfRange);
    if (bitIndexes) BitIndexes = *bitIndexes;
    Controls.reserve(controls.size());
    for (TControl* c : controls)
        Controls.emplace_back(c);
    SavedEvents.resize(controls.size());
}

bool KvControlBinding::IsPart(const KvSNMPVar& var) const {
    // For example, offset 0 with the variable's own syntax is the whole value, while offset 4, or
    // another syntax at offset 0, is a part.
    return ByteOffset != 0 || uint32_t(PartSyntax) != var.Syntax;
}

bool KvControlBinding::Alive() const {
    // A binding with no controls, or with any destroyed control, counts as dead; ShowValue and
    // BuildValue then skip it.
    if (Controls.empty()) return false;
    for (const auto& c : Controls)
        if (!c) return false;
    return true;
}

KvOptionList* KvControlBinding::ListFor(const KvSNMPVar& var) const {
    if (Options) return Options;
    // The binding's own list wins. The variable's list describes whole-value texts, so a part
    // without its own list gets none.
    return IsPart(var) ? nullptr : var.Options;
}

namespace {

TNotifyEvent* EventSlot(TControl* control) {
    if (auto* box = dynamic_cast<TComboBox*>(control)) return &box->OnChange;
    // Combo boxes relay OnChange, and radio groups and check boxes relay OnClick; other controls
    // give null and are skipped.
    if (control->InheritsFrom<TRadioGroup>() || control->InheritsFrom<TCheckBox>()) return &control->OnClick;
    return nullptr;
}

} // namespace

void KvControlBinding::InstallRelays() {
    for (size_t i = 0; i < Controls.size(); ++i) {
        TControl* control = Controls[i].Get();
        TNotifyEvent* slot = control ? EventSlot(control) : nullptr;
        if (!slot) continue;
        // The old handler moves into shared storage that both SavedEvents and the relay hold, so
        // the relay can call it even after this binding is gone.
        auto saved = std::make_shared<TNotifyEvent>(std::move(*slot));
        SavedEvents[i] = saved;
        *slot = [saved](TObject* sender) {
            if (*saved) (*saved)(sender);
        };
    }
}

void KvControlBinding::RestoreEvents() {
    for (size_t i = 0; i < Controls.size(); ++i) {
        TControl* control = Controls[i].Get();
        TNotifyEvent* slot = control ? EventSlot(control) : nullptr;
        // Only slots that were saved are written back; destroyed controls and controls without a
        // slot are left alone.
        if (slot && SavedEvents[i]) *slot = *SavedEvents[i];
    }
}

void KvControlBinding::EnableControls(bool enabled) const {
    for (const auto& c : Controls)
        if (TControl* control = c.Get()) control->SetEnabled(enabled);
}

void KvControlBinding::ShowValue(const KvSNMPVar& var) const {
    if (!Alive()) return;
    std::string text = var.Value;
    // The stored value may hold an option name; it is mapped back to value text so the octet
    // conversion can parse it.
    if (var.Options) text = var.Options->NameToValue(text);
    const bool part = IsPart(var);
    // A whole value needs its octets only for bits and groups of edits; a
    // label must still show a text that is no value of its syntax.
    TControl* first = Controls[0].Get();
    const bool needsOctets = part || HasBitIndexes || (Controls.size() > 1 && first->InheritsFrom<TEdit>());
    KvOctets octets;
    if (needsOctets) octets = ValueTextToOctets(text, var.Syntax);
    if (part) {
        octets = ExtractOctetPart(octets, ByteOffset, uint32_t(PartSyntax));
        text = OctetsToValueText(octets, uint32_t(PartSyntax));
    }
    KvOptionList* list = ListFor(var);
    // A value with no matching name passes through however ValueToName handles it, and the name or
    // text is what every control below compares and shows.
    if (list) text = list->ValueToName(text);

    if (auto* label = dynamic_cast<TLabel*>(first)) {
        label->SetCaption(text);
    } else if (auto* staticText = dynamic_cast<TStaticText*>(first)) {
        staticText->SetCaption(text);
    } else if (first->InheritsFrom<TCheckBox>() && HasBitIndexes) {
        for (size_t i = 0; i < BitIndexes.size() && i < Controls.size(); ++i) {
            auto* box = static_cast<TCheckBox*>(Controls[i].Get());
            const int32_t bit = BitIndexes[i];
            // A value shorter than the boxes (a port list of fewer ports)
            // shows the missing bits as clear.
            const size_t octet = size_t(bit) / 8;
            // Bits run from the most significant bit of each octet: bit 0 is 0x80 of octet 0 and
            // bit 9 is 0x40 of octet 1. A negative index shows as clear.
            const bool set = bit >= 0 && octet < octets.size() && (octets[octet] & (0x80 >> (bit % 8)));
            const bool enabled = box->Enabled();
            // The box is enabled just for the change and then put back, so disabled boxes still
            // show the value.
            box->SetEnabled(true);
            box->SetChecked(set);
            box->SetEnabled(enabled);
        }
    } else if (auto* box = dynamic_cast<TCheckBox*>(first)) {
        if (list) {
            int index = list->IndexOfName(text);
            if (index < 0) index = list->IndexOfValue(text);
            // The first list item means unchecked and any later item means checked. A text found
            // in neither names nor values gives -1, which also leaves the box unchecked.
            box->SetChecked(index > 0);
        } else if (IsBooleanSyntax(PartSyntax)) {
            // Only the exact text "true" checks the box.
            box->SetChecked(text == "true");
        } else {
            RaiseKvError(kvBadPartSyntax);
        }
    } else if (auto* combo = dynamic_cast<TComboBox*>(first)) {
        if (!list) RaiseKvError(kvNoOptionList);
        list->SelectComboBox(combo, text);
    } else if (auto* group = dynamic_cast<TRadioGroup*>(first)) {
        if (!list) RaiseKvError(kvNoOptionList);
        list->SelectRadioGroup(group, text);
    } else if (auto* edit = dynamic_cast<TEdit*>(first)) {
        // A single edit of a port-list bitmap shows the ports as a list, unless the value is still
        // a placeholder.
        if (Controls.size() == 1)
            SetEditText(edit, var.Syntax == bitlist && !KvIsPlaceholder(var.Value)
                                  ? BitmapToPortList(var.Value, false)
                                  : text);
        else
            ShowInEdits(AsEdits(Controls), PartSyntax, text, octets);
    } else {
        RaiseKvError(kvBadControlType);
    }
}

void KvControlBinding::BuildValue(KvSNMPVar& var, const std::vector<const KvControlBinding*>& bindings,
                                  const std::string& portTemplate) {
    std::optional<KvOctets> value;
    // The current value is decoded only when a part or bit binding needs something to lay itself
    // over, and at most once per call.
    auto current = [&]() -> KvOctets& {
        if (!value) {
            std::string text = var.Value;
            if (var.Options) text = var.Options->NameToValue(text);
            value = ValueTextToOctets(text, var.Syntax);
        }
        return *value;
    };
    bool built = false;
    bool first = true;
    for (const KvControlBinding* b : bindings) {
        // A display string is made from its bindings alone.
        if (first && var.Syntax == displaystr) value = KvOctets();
        first = false;
        if (!b->Alive()) continue;
        TControl* control = b->Controls[0].Get();
        KvOptionList* list = b->ListFor(var);
        std::optional<std::string> text;
        KvOctets part;
        if (auto* label = dynamic_cast<TLabel*>(control)) {
            text = label->Caption();
        } else if (auto* staticText = dynamic_cast<TStaticText*>(control)) {
            text = staticText->Caption();
        } else if (control->InheritsFrom<TCheckBox>() && b->HasBitIndexes) {
            // The part starts as zeros and grows to the highest bound bit, and it is then copied
            // over the value at the binding's offset. Unbound bits up to that octet end up clear.
            // If two boxes share a bit, the later box decides it.
            for (size_t i = 0; i < b->BitIndexes.size() && i < b->Controls.size(); ++i) {
                const int32_t bit = b->BitIndexes[i];
                if (bit < 0) continue;
                const size_t octet = size_t(bit) / 8;
                if (part.size() <= octet) part.resize(octet + 1, 0);
                const uint8_t mask = uint8_t(0x80 >> (bit % 8));
                if (static_cast<TCheckBox*>(b->Controls[i].Get())->Checked())
                    part[octet] |= mask;
                else
                    part[octet] &= uint8_t(~mask);
            }
        } else if (auto* box = dynamic_cast<TCheckBox*>(control)) {
            // A check box with a list writes item 1's name when checked and item 0's name
            // otherwise, mirroring ShowValue.
            if (list)
                text = OptionName(list, box->Checked() ? 1 : 0);
            else if (IsBooleanSyntax(b->PartSyntax))
                text = box->Checked() ? "true" : "false";
            else
                RaiseKvError(kvBadPartSyntax);
        } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
            // A combo box with no selection gives an empty text.
            text = combo->ItemIndex() >= 0 ? combo->Items()->Strings(combo->ItemIndex()) : std::string();
        } else if (auto* group = dynamic_cast<TRadioGroup*>(control)) {
            text = group->Items()->Strings(group->ItemIndex());
        } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
            // A placeholder still standing in the edit is no value: it stays
            // one, and the Set leaves the variable out.
            if (b->Controls.size() == 1 && !b->IsPart(var) && KvIsPlaceholder(edit->Text())) {
                var.Value = edit->Text();
                // Returning here also drops whatever earlier bindings built in this call; the
                // variable keeps only the placeholder.
                return;
            }
            if (b->Controls.size() == 1)
                text = var.Syntax == bitlist ? PortListToBitmapChecked(edit->Text(), portTemplate)
                                             : edit->Text();
            else
                text = TextFromEdits(AsEdits(b->Controls), b->PartSyntax);
        } else {
            // Control types not handled above contribute nothing and do not count as built.
            continue;
        }
        if (text) {
            if (list) *text = list->NameToValue(*text);
            // The text is parsed with the binding's part syntax, not the variable's, so a part's
            // octets have the part's width.
            part = ValueTextToOctets(*text, uint32_t(b->PartSyntax));
        }
        built = true;
        // The whole value is replaced, so a shorter new value leaves no
        // octets of the old one behind; bits and parts are laid over it.
        if (!b->IsPart(var) && !b->HasBitIndexes) {
            value = std::move(part);
            continue;
        }
        KvOctets& octets = current();
        const size_t end = size_t(b->ByteOffset) + part.size();
        // For example, a 2-octet part at offset 2 over a 3-octet value first grows the value to 4
        // octets, with zero filling.
        if (octets.size() < end) octets.resize(end, 0);
        std::copy(part.begin(), part.end(), octets.begin() + b->ByteOffset);
    }
    // If every binding was dead or skipped, the variable keeps its text unchanged.
    if (!built) return;
    std::string text = OctetsToValueText(current(), var.Syntax);
    // The variable's list maps the rebuilt text back to a name, the form ShowValue expects to find
    // stored.
    if (var.Options) text = var.Options->ValueToName(text);
    var.Value = text;
}
