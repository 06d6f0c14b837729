#include "kvsnmp/KvEditConstraint.h"

#include "kvsnmp/KvNumList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvTextChecks.h"
#include "platform/Beep.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

const int kvBadConstraintFormat = -2;

enum CommonEntry {
    EmptyNotAllowed = 3,
    StringTooLong = 4,
    StringLength = 5,
    HexTooLong = 6,
    HexLength = 7,
    NumberRange = 8,
    ListCountTooLarge = 9,
    ListCount = 10,
    ListNumberRange = 11,
    MulticastIp = 20,
    Mac = 23,
    MulticastMac = 24,
    UnicastMac = 25,
};

[[noreturn]] void RaiseBadFormat() {
    RaiseKvError(kvBadConstraintFormat);
}

bool IsValueText(const std::string& text) {
    return text != "(NOTDONE)" && text != "(NULL)";
}

// The toolkit's text-to-float conversion: the whole text or an error.
double StrToFloat(const std::string& text) {
    const char* end = nullptr;
    double value = CStrToDouble(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(value))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

// The edit whose focus is being given back after a failed check. Until that
// has happened, the exit of any other edit is not checked: its focus loss is
// caused by the return, and checking it would bounce the focus and the
// message boxes between two failing edits.
TComponentRef<TEdit> RefocusPending;
unsigned RefocusGeneration = 0;

void ReturnFocus(TEdit* edit) {
    RefocusPending = edit;
    unsigned generation = ++RefocusGeneration;
    TComponentRef<TEdit> target(edit);
    PostCall(edit, [target, generation] {
        if (TEdit* e = target.Get()) e->SetFocus();
        // Focus-out events that the move queued are handled before the guard ends.
        PostCall(nullptr, [generation] {
            if (generation == RefocusGeneration) RefocusPending = nullptr;
        });
    });
}

// A message box's nested loop, a validator or an edit's own handler may
// destroy the constraint or the edit; the handlers look again afterwards.
class Survival {
public:
    Survival(const std::shared_ptr<KvEditConstraint*>& self, TEdit* edit) : FSelf(self), FEdit(edit) {}
    bool Edit() const { return FEdit.Get() != nullptr; }
    bool Both() const {
        auto self = FSelf.lock();
        return self && *self && Edit();
    }

private:
    std::weak_ptr<KvEditConstraint*> FSelf;
    TComponentRef<TEdit> FEdit;
};

uint32_t BoundToUnsigned(double bound) {
    double truncated = std::trunc(bound);
    if (!(truncated > 0)) return 0;
    return truncated >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(truncated);
}

// The first character of text that the type does not admit, or npos.
size_t FirstRefused(const _EditConstraint_s& record, const std::string& text) {
    bool pointSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool digit = c >= '0' && c <= '9';
        bool admitted;
        switch (record.TypeLetter) {
        case 'h':
            admitted = digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            break;
        case 'i':
            admitted = digit || (c == '-' && i == 0);
            break;
        case 'u':
            admitted = digit;
            break;
        case 'f':
            admitted = digit || (c == '-' && i == 0) || (c == '.' && !pointSeen);
            pointSeen = pointSeen || c == '.';
            break;
        case 'n':
            admitted = digit || (c == record.Delimiter && i > 0 && text[i - 1] != record.Delimiter);
            break;
        default:
            admitted = true;
        }
        if (!admitted) return i;
    }
    return std::string::npos;
}

// Parses one format into a fresh record; the edit is not touched here.
void ParseFormat(const std::string& format, _EditConstraint_s& r, int& width) {
    if (format.size() < 2 || format[0] != '%') RaiseBadFormat();
    r.TypeLetter = format[1];
    size_t pos = 2;
    switch (r.TypeLetter) {
    case 's':
    case 'h':
        break;
    case 'i':
        r.MinValue = -2147483648.0;
        r.MaxValue = 2147483647.0;
        break;
    case 'u':
        r.MinValue = 0;
        r.MaxValue = 4294967295.0;
        break;
    case 'f':
        r.MinValue = -DBL_MAX;
        r.MaxValue = DBL_MAX;
        break;
    case 'n':
        if (format.size() < 3) RaiseBadFormat();
        r.Delimiter = format[2];
        r.MinValue = 0;
        r.MaxValue = 4294967295.0;
        pos = 3;
        break;
    default:
        RaiseBadFormat();
    }
    if (pos == format.size()) return;
    if (format[pos] != '{' || format.back() != '}' || format.size() - 1 <= pos) RaiseBadFormat();
    const std::string options = format.substr(pos + 1, format.size() - pos - 2);
    auto run = [&options](size_t& i, const char* chars) {
        size_t start = i;
        while (i < options.size() && std::strchr(chars, options[i]))
            ++i;
        if (i == start) RaiseBadFormat();
        return options.substr(start, i - start);
    };
    for (size_t i = 0; i < options.size();) {
        char option = options[i++];
        switch (option) {
        case 'n':
            r.MinValue = StrToFloat(run(i, "-0123456789."));
            break;
        case 'x':
            r.MaxValue = StrToFloat(run(i, "-0123456789."));
            break;
        case 'l': {
            r.LengthLimit = StrToInt(run(i, "0123456789"));
            for (int flags = 0; flags < 3 && i < options.size(); ++flags, ++i) {
                char flag = options[i];
                if (flag == 'a')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 1);
                else if (flag == 'f')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 2);
                else if (flag == 'n')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 4);
                else
                    break;
            }
            break;
        }
        case 'w':
            width = StrToInt(run(i, "0123456789"));
            break;
        case 'e':
            if (i >= options.size()) RaiseBadFormat();
            r.JumpChar = options[i++];
            break;
        case 'I':
            if (i < options.size() && options[i] == '6') ++i;
            r.AddressClass = i < options.size() && options[i] == 'm' ? 2 : 1;
            if (i < options.size()) ++i; // the modifier, whatever it is
            break;
        case 'M':
            r.AddressClass = 5;
            if (i < options.size()) {
                if (options[i] == 'm')
                    r.AddressClass = 6;
                else if (options[i] == 'u')
                    r.AddressClass = 7;
                ++i;
            }
            break;
        case 'Z':
            r.CustomCheck = 1;
            break;
        default:
            RaiseBadFormat();
        }
    }
}

} // namespace

KvEditConstraint::KvEditConstraint(TWinControl* ownerWindow, bool keepLastGood)
    : OwnerWindow(ownerWindow), KeepLastGood(keepLastGood ? 1 : 0),
      Self(std::make_shared<KvEditConstraint*>(this)) {}

KvEditConstraint::~KvEditConstraint() {
    *Self = nullptr;
}

void KvEditConstraint::Attach(const std::string& format, TEdit* edit, KvEditValidator validator) {
    _EditConstraint_s parsed;
    int width = 0;
    ParseFormat(format, parsed, width);

    _EditConstraint_s* record = FindRecord(edit);
    if (!record) {
        Records.push_back(std::make_unique<_EditConstraint_s>());
        record = Records.back().get();
        record->EditControl = edit;
        record->SavedOnChange = edit->OnChange;
        record->SavedOnExit = edit->OnExit;
    }
    record->TypeLetter = parsed.TypeLetter;
    record->Delimiter = parsed.Delimiter;
    record->MinValue = parsed.MinValue;
    record->MaxValue = parsed.MaxValue;
    record->LengthLimit = parsed.LengthLimit;
    record->LengthFlags = parsed.LengthFlags;
    record->JumpChar = parsed.JumpChar;
    record->AddressClass = parsed.AddressClass;
    record->CustomCheck = parsed.CustomCheck;
    record->Validator = validator;

    if (width > 0) edit->SetWidth(width);
    edit->SetMaxLength(record->LengthLimit);

    std::weak_ptr<KvEditConstraint*> self = Self;
    edit->OnChange = [self](TObject* sender) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnConstraintChange(sender);
    };
    edit->OnExit = [self](TObject* sender) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnConstraintExit(sender);
    };
}

void KvEditConstraint::AttachMulti(const std::string& formats, const std::vector<TEdit*>& edits,
                                   KvEditValidator validator) {
    size_t next = 0;
    auto attachNext = [&](const std::string& format) {
        if (next >= edits.size()) throw EListError("List index out of bounds (" + std::to_string(next) + ")");
        Attach(format, edits[next++], validator);
    };
    std::string current;
    for (size_t i = 0; i < formats.size(); ++i) {
        if (formats[i] == '%' && i > 0) {
            attachNext(current);
            current.clear();
        }
        current += formats[i];
        if (i + 1 == formats.size()) attachNext(current);
    }
}

void KvEditConstraint::Detach(TEdit* edit) {
    auto it = std::find_if(Records.begin(), Records.end(),
                           [edit](const auto& record) { return edit && record->EditControl.Get() == edit; });
    if (it == Records.end()) return;
    edit->OnChange = (*it)->SavedOnChange;
    edit->OnExit = (*it)->SavedOnExit;
    Records.erase(it);
}

void KvEditConstraint::SaveLastGood(TEdit* edit) {
    if (_EditConstraint_s* record = FindRecord(edit)) record->LastGoodText = edit->Text();
}

void KvEditConstraint::SetOwner(TWinControl* window) {
    OwnerWindow = window;
}

_EditConstraint_s* KvEditConstraint::FindRecord(TEdit* edit) const {
    if (!edit) return nullptr;
    for (const auto& record : Records)
        if (record->EditControl.Get() == edit) return record.get();
    return nullptr;
}

void KvEditConstraint::PostNextControl() {
    if (TWinControl* owner = OwnerWindow.Get()) owner->PostMessage(WM_NEXTDLGCTL, 0, 0);
}

void KvEditConstraint::OnConstraintChange(TObject* sender) {
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (!edit) return;
    const std::string text = edit->Text();
    _EditConstraint_s* record = FindRecord(edit);
    if (!IsValueText(text) || !record || text.empty()) return;
    const Survival survival(Self, edit);
    // Writing the text back raises this handler again, which filters the
    // rest and reaches the edit's own handler and the advance.
    if (record->JumpChar && text.find(record->JumpChar) != std::string::npos) {
        std::string shortened = text;
        shortened.erase(shortened.find(record->JumpChar), 1);
        edit->SetText(shortened);
        if (survival.Both()) PostNextControl();
        return;
    }
    size_t refused = FirstRefused(*record, text);
    if (refused != std::string::npos) {
        std::string filtered = text;
        filtered.erase(refused, 1);
        edit->SetText(filtered);
        if (!survival.Edit()) return;
        edit->SetSelStart(static_cast<int>(refused));
        Beep();
        return;
    }
    if (record->SavedOnChange) {
        TNotifyEvent handler = record->SavedOnChange;
        handler(edit);
        if (!survival.Both() || edit->Tag == -1) return;
        record = FindRecord(edit); // the handler may have detached the edit
        if (!record) return;
    }
    if ((record->LengthFlags & 1) && record->LengthLimit > 0 &&
        edit->Text().size() == static_cast<size_t>(record->LengthLimit))
        PostNextControl();
}

void KvEditConstraint::Fail(_EditConstraint_s& record, TEdit* edit, const std::string& message) {
    const Survival survival(Self, edit);
    std::string lastGood = record.LastGoodText;
    if (!message.empty()) {
        MessageBox(OwnerWindow.Get(), message, Application->Title(), MB_OK);
        if (!survival.Both()) return;
        if (_EditConstraint_s* current = FindRecord(edit)) lastGood = current->LastGoodText;
    }
    edit->SetText(lastGood);
    if (survival.Edit()) ReturnFocus(edit);
}

bool KvEditConstraint::CheckByType(_EditConstraint_s& record, TEdit* edit, std::string& message) {
    const std::string text = edit->Text();
    const std::string limit = std::to_string(record.LengthLimit);
    switch (record.TypeLetter) {
    case 'i':
    case 'u':
    case 'f': {
        double value = CStrToDouble(text.c_str());
        if (value < record.MinValue || value > record.MaxValue) {
            message =
                FillPlaceholders(CommonMessages.Entry(NumberRange), {{"[MIN]", FloatToStr(record.MinValue)},
                                                                     {"[MAX]", FloatToStr(record.MaxValue)}});
            return false;
        }
        return true;
    }
    case 's':
    case 'h': {
        if (record.AddressClass) {
            int entry = 0;
            switch (record.AddressClass) {
            case 1:
                if (IsIPv4Text(text)) return true;
                message = InvalidIPv4Message;
                return false;
            case 2:
                entry = IsIPv4MulticastText(text) ? 0 : MulticastIp;
                break;
            case 5:
                entry = IsMacAddressText(text) ? 0 : Mac;
                break;
            case 6:
                entry = IsMacAddressText(text) && IsMulticastMacText(text) ? 0 : MulticastMac;
                break;
            case 7:
                entry = IsMacAddressText(text) && IsUnicastMacText(text) ? 0 : UnicastMac;
                break;
            }
            if (entry) message = FillPlaceholders(CommonMessages.Entry(entry), {{"[MAXLEN]", limit}});
            return entry == 0;
        }
        if (record.LengthLimit <= 0) return true;
        const size_t length = text.size(), wanted = static_cast<size_t>(record.LengthLimit);
        const bool hex = record.TypeLetter == 'h';
        if (record.LengthFlags & 2) {
            if (length == wanted) return true;
            message =
                FillPlaceholders(CommonMessages.Entry(hex ? HexLength : StringLength), {{"[LEN]", limit}});
            return false;
        }
        if (length <= wanted) return true;
        message =
            FillPlaceholders(CommonMessages.Entry(hex ? HexTooLong : StringTooLong), {{"[MAXLEN]", limit}});
        return false;
    }
    case 'n': {
        KvNumList<unsigned int> numbers;
        numbers.Delimiter = record.Delimiter;
        numbers.Parse(text);
        const std::string delimiter(1, record.Delimiter);
        if (record.LengthLimit > 0) {
            if ((record.LengthFlags & 2) && numbers.Count != record.LengthLimit) {
                message = FillPlaceholders(CommonMessages.Entry(ListCount),
                                           {{"[DELIMITER]", delimiter}, {"[COUNT]", limit}});
                return false;
            }
            if (!(record.LengthFlags & 2) && numbers.Count > record.LengthLimit) {
                message = FillPlaceholders(CommonMessages.Entry(ListCountTooLarge),
                                           {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", limit}});
                return false;
            }
        }
        // Bounds outside 0..4294967295 are clamped, never wrapped around.
        const uint32_t min = BoundToUnsigned(record.MinValue), max = BoundToUnsigned(record.MaxValue);
        if (numbers.AllInRange(min, max)) return true;
        message = FillPlaceholders(
            CommonMessages.Entry(ListNumberRange),
            {{"[DELIMITER]", delimiter}, {"[MIN]", std::to_string(min)}, {"[MAX]", std::to_string(max)}});
        return false;
    }
    }
    return true;
}

void KvEditConstraint::OnConstraintExit(TObject* sender) {
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (!edit) return;
    _EditConstraint_s* record = FindRecord(edit);
    if (!IsValueText(edit->Text()) || !record) return;
    if (TEdit* pending = RefocusPending.Get(); pending && pending != edit) return;
    if (edit->Text().empty()) {
        if (record->LengthFlags & 4) Fail(*record, edit, CommonMessages.Entry(EmptyNotAllowed));
        return;
    }
    const Survival survival(Self, edit);
    bool passed;
    std::string message;
    if (record->CustomCheck && record->Validator) {
        passed = record->Validator(edit); // may show its own box
        if (!survival.Both()) return;
        record = FindRecord(edit);
        if (!record) return;
    } else {
        passed = CheckByType(*record, edit, message);
    }
    if (!passed) {
        Fail(*record, edit, message);
        return;
    }
    if (record->SavedOnExit) {
        TNotifyEvent handler = record->SavedOnExit;
        handler(edit);
        if (!survival.Both()) return;
        record = FindRecord(edit);
        if (!record) return;
        if (edit->Tag == -1) {
            const std::string lastGood = record->LastGoodText;
            edit->SetText(lastGood);
            return;
        }
    }
    if (KeepLastGood) SaveLastGood(edit);
}
