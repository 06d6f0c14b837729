/*
 * Installs change and exit handlers on one-line edits and keeps one record per edit with its
 * parsed format and the handlers the edit had before. While the user types, the change handler
 * strips a jump character or the first refused character and writes the text back, which raises
 * the handler again. Otherwise it calls the edit's own handler and may post a move to the next
 * control. On leaving, the exit check runs the custom validator or the type check. On refusal it
 * either keeps the text and names the field, or puts back the last good text, then returns the
 * focus through posted calls. After every message box and outside handler, the code checks that
 * the constraint and the edit still exist.
 */
#include "kvsnmp/KvEditConstraint.h"

#include "kvsnmp/KvEditFormat.h"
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

// Entry of the common messages.
constexpr int EmptyNotAllowed = 3;

// The two placeholder texts are not values, so every filter and check passes them unchanged.
bool IsValueText(const std::string& text) {
    return text != "(NOTDONE)" && text != "(NULL)";
}

// The edit whose focus is being given back after a failed check. Until that
// has happened, the exit of any other edit is not checked: its focus loss is
// caused by the return, and checking it would bounce the focus and the
// message boxes between two failing edits.
TComponentRef<TEdit> RefocusPending;
// Each ReturnFocus increments this, so only the latest call's closing post clears RefocusPending.
// An older post that sees a newer generation leaves the guard in place.
unsigned RefocusGeneration = 0;

void ReturnFocus(TEdit* edit) {
    RefocusPending = edit;
    unsigned generation = ++RefocusGeneration;
    TComponentRef<TEdit> target(edit);
    // The focus is set from a posted call, not inside the failing exit handler, so the move the
    // user started finishes first and is then reversed. The guard is cleared by a second post
    // queued after that.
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
    Survival(const KvLifetime& constraint, TEdit* edit) : FConstraint(constraint.Token()), FEdit(edit) {}
    bool Edit() const { return FEdit.Get() != nullptr; }
    bool Both() const { return !FConstraint.expired() && Edit(); }

private:
    std::weak_ptr<void> FConstraint;
    TComponentRef<TEdit> FEdit;
};

// The grammar's view of a record.
KvEditFormat FormatOf(const _EditConstraint_s& r) {
    KvEditFormat f;
    f.TypeLetter = r.TypeLetter;
    f.Delimiter = r.Delimiter;
    f.MinValue = r.MinValue;
    f.MaxValue = r.MaxValue;
    f.LengthLimit = r.LengthLimit;
    f.CustomCheck = r.CustomCheck;
    f.AddressClass = r.AddressClass;
    f.LengthFlags = r.LengthFlags;
    f.JumpChar = r.JumpChar;
    return f;
}

} // namespace

// KeepLastGood is stored as 0 or 1. When it is set, each accepted exit stores the text as the one
// to put back after a later refusal.
KvEditConstraint::KvEditConstraint(TWinControl* ownerWindow, bool keepLastGood)
    : OwnerWindow(ownerWindow), KeepLastGood(keepLastGood ? 1 : 0) {}

KvEditConstraint::~KvEditConstraint() {
    // Ends the token that the bound handlers hold, so handlers left on living edits do nothing
    // instead of calling into a destroyed object.
    FLifetime.End();
}

void KvEditConstraint::Attach(const std::string& format, TEdit* edit, KvEditValidator validator) {
    KvEditFormat parsed;
    int width = 0;
    // The format is parsed before any record is touched, so a format that throws leaves the edit
    // and its record unchanged.
    ParseEditFormat(format, parsed, width);

    _EditConstraint_s* record = FindRecord(edit);
    // The edit's own handlers are saved only when the record is new. On a second Attach the edit
    // already carries this constraint's handlers, and saving those would make them call
    // themselves.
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

    edit->OnChange = FLifetime.Bind<TObject*>([this](TObject* sender) { OnConstraintChange(sender); });
    edit->OnExit = FLifetime.Bind<TObject*>([this](TObject* sender) { OnConstraintExit(sender); });
}

void KvEditConstraint::AttachMulti(const std::string& formats, const std::vector<TEdit*>& edits,
                                   KvEditValidator validator) {
    size_t next = 0;
    auto attachNext = [&](const std::string& format) {
        // If there are more format pieces than edits, this throws the list-index error naming the
        // index that has no edit.
        if (next >= edits.size()) throw EListError("List index out of bounds (" + std::to_string(next) + ")");
        Attach(format, edits[next++], validator);
    };
    std::string current;
    // Splits at every % after the first character, so "%i%s{l4}" gives "%i" to edits[0] and
    // "%s{l4}" to edits[1]. Pieces attached before a throw stay attached, and edits beyond the
    // last piece are left alone.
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
    // The move is posted, not sent, so it happens after the current change handler and any text
    // write-back have returned.
    if (TWinControl* owner = OwnerWindow.Get()) owner->PostMessage(WM_NEXTDLGCTL, 0, 0);
}

void KvEditConstraint::OnConstraintChange(TObject* sender) {
    auto* edit = dynamic_cast<TEdit*>(sender);
    if (!edit) return;
    const std::string text = edit->Text();
    _EditConstraint_s* record = FindRecord(edit);
    // Empty text and placeholders are neither filtered nor passed to the edit's own handler.
    if (!IsValueText(text) || !record || text.empty()) return;
    const Survival survival(FLifetime, edit);
    // Writing the text back raises this handler again, which filters the
    // rest and reaches the edit's own handler and the advance.
    if (record->JumpChar && text.find(record->JumpChar) != std::string::npos) {
        std::string shortened = text;
        // Only the first jump character is removed here. The write-back run removes any other one
        // and posts a move of its own.
        shortened.erase(shortened.find(record->JumpChar), 1);
        edit->SetText(shortened);
        if (survival.Both()) PostNextControl();
        return;
    }
    size_t refused = FirstRefusedChar(FormatOf(*record), text);
    if (refused != std::string::npos) {
        std::string filtered = text;
        // Refused characters are removed one at a time. With type 'u', "1a2b" is refused at index
        // 1 and "12b" is written. The nested run refuses index 2 and beeps first, then this run
        // puts the caret at 1 and beeps.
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
        // A handler that sets Tag to -1 stops the advance. The record is looked up again because a
        // pointer taken before the call may be dangling.
        if (!survival.Both() || edit->Tag == -1) return;
        record = FindRecord(edit); // the handler may have detached the edit
        if (!record) return;
    }
    // Flag 1 with a limit: with "%u{l3a}", the move is posted once the text is exactly three
    // characters long.
    if ((record->LengthFlags & 1) && record->LengthLimit > 0 &&
        edit->Text().size() == static_cast<size_t>(record->LengthLimit))
        PostNextControl();
}

std::string KvFieldMessage(const std::string& name, const std::string& message) {
    // Leading spaces are dropped from the message. For example, "Port" and " Please enter a
    // number!" give "Port: Please enter a number!".
    const size_t start = message.find_first_not_of(' ');
    return name + ": " + (start == std::string::npos ? std::string() : message.substr(start));
}

void KvEditConstraint::Fail(_EditConstraint_s& record, TEdit* edit, const std::string& message,
                            const std::string& name) {
    const Survival survival(FLifetime, edit);
    // Keeping mode: the refused text is stored before any box, so the next exit with the same text
    // lets the focus go. The record is not touched after the box, because the box's nested loop
    // may destroy it.
    if (!name.empty() || KeepRefusedText) {
        record.RefusedText = edit->Text();
        // If a custom validator refused with an empty message, ValidatorMessage is asked for one.
        // If that is empty too, no box is shown and only the focus returns.
        const std::string said = message.empty() && record.CustomCheck && record.Validator && ValidatorMessage
                                     ? ValidatorMessage(record.Validator)
                                     : message;
        if (!said.empty()) {
            MessageBox(OwnerWindow.Get(), name.empty() ? said : KvFieldMessage(name, said),
                       Application->Title(), MB_OK);
            if (!survival.Both()) return;
        }
        ReturnFocus(edit);
        return;
    }
    // Copied before the box. If the record survives the box, its current last good text is used;
    // otherwise this copy is put back.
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
    return CheckEditText(FormatOf(record), edit->Text(), message);
}

void KvEditConstraint::OnConstraintExit(TObject* sender) {
    if (auto* edit = dynamic_cast<TEdit*>(sender)) CheckExit(edit);
}

bool KvEditConstraint::Recheck(TEdit* edit) {
    std::string message;
    if (Accepts(edit, message)) return true;
    _EditConstraint_s* record = FindRecord(edit);
    if (!record) return false;
    // Unlike CheckExit, there is no RefusedText test here, so the same refused text is reported
    // again every time.
    Fail(*record, edit, message, FieldName ? FieldName(edit) : std::string());
    return false;
}

void KvEditConstraint::NoteRefused(TEdit* edit) {
    if (_EditConstraint_s* record = FindRecord(edit)) record->RefusedText = edit->Text();
}

bool KvEditConstraint::Accepts(TEdit* edit, std::string& message, KvEditValidator* validator) {
    message.clear();
    _EditConstraint_s* record = FindRecord(edit);
    // Texts with nothing to check pass. Empty text fails only when flag 4 (not empty) is set.
    if (!IsValueText(edit->Text()) || !record) return true;
    if (edit->Text().empty()) {
        if (!(record->LengthFlags & 4)) return true;
        message = CommonMessages.Entry(EmptyNotAllowed);
        return false;
    }
    if (record->CustomCheck && record->Validator) {
        const KvEditValidator check = record->Validator;
        // The validator is passed out through *validator, so a caller can tell a validator's
        // refusal, which has an empty message, from a format refusal.
        if (validator) *validator = check;
        return check(edit);
    }
    return CheckByType(*record, edit, message);
}

bool KvEditConstraint::CheckExit(TEdit* edit) {
    _EditConstraint_s* record = FindRecord(edit);
    if (!IsValueText(edit->Text()) || !record) return true;
    // While another edit's focus is being returned, this exit is caused by that return and is not
    // checked.
    if (TEdit* pending = RefocusPending.Get(); pending && pending != edit) return true;
    const Survival survival(FLifetime, edit);
    // FieldName is outside code that may destroy the constraint or the edit, so both are checked
    // and the record is looked up again before use.
    const std::string name = FieldName ? FieldName(edit) : std::string();
    if (!survival.Both()) return false;
    record = FindRecord(edit);
    if (!record) return true;
    // Said once already: the user may go elsewhere (even to close).
    if ((!name.empty() || KeepRefusedText) && record->RefusedText == edit->Text()) return false;
    record->RefusedText.reset();
    if (edit->Text().empty()) {
        if (!(record->LengthFlags & 4)) return true;
        Fail(*record, edit, CommonMessages.Entry(EmptyNotAllowed), name);
        return false;
    }
    bool passed;
    std::string message;
    if (record->CustomCheck && record->Validator) {
        passed = record->Validator(edit); // may show its own box
        if (!survival.Both()) return false;
        record = FindRecord(edit);
        // The record is gone, but the validator's verdict is still returned.
        if (!record) return passed;
    } else {
        passed = CheckByType(*record, edit, message);
    }
    if (!passed) {
        Fail(*record, edit, message, name);
        return false;
    }
    if (record->SavedOnExit) {
        TNotifyEvent handler = record->SavedOnExit;
        handler(edit);
        if (!survival.Both()) return false;
        record = FindRecord(edit);
        if (!record) return true;
        // Tag -1 from the edit's own exit handler rejects the text. The last good text is put back
        // silently, with no box and no refocus.
        if (edit->Tag == -1) {
            const std::string lastGood = record->LastGoodText;
            edit->SetText(lastGood);
            return false;
        }
    }
    // The last good text is updated only after an exit that passed every check and the edit's own
    // handler.
    if (KeepLastGood) SaveLastGood(edit);
    return true;
}
