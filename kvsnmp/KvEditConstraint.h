#pragma once
// Restricts what a one-line edit admits while the user types and checks its
// text when it loses the focus. A format such as "%i{n1x4094l4}" selects the
// type and its bounds, lengths and address class.
#include "kvsnmp/KvLifetime.h"
#include "vcl/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TEdit;
class TWinControl;

using KvEditValidator = bool (*)(TEdit* edit);

// One constrained edit.
struct _EditConstraint_s {
    TComponentRef<TEdit> EditControl;
    char TypeLetter = 's';
    char Delimiter = 0;
    double MinValue = 0;
    double MaxValue = 0;
    int32_t LengthLimit = 0;
    uint8_t CustomCheck = 0;
    uint8_t AddressClass = 0; // 1 IPv4, 2 multicast IPv4, 5 MAC, 6 multicast MAC, 7 unicast MAC
    KvEditValidator Validator = nullptr;
    int16_t LengthFlags = 0; // 1 advance when full, 2 fixed length, 4 not empty
    char JumpChar = 0;
    std::string LastGoodText;
    TNotifyEvent SavedOnChange;
    TNotifyEvent SavedOnExit;
    std::optional<std::string> RefusedText; // a kept text refused last (named edits and KeepRefusedText)
};

// A refusal's message for a named field: "Name: message".
std::string KvFieldMessage(const std::string& name, const std::string& message);

class KvEditConstraint {
public:
    KvEditConstraint(TWinControl* ownerWindow, bool keepLastGood);
    // The edits keep the handlers installed here; they do nothing once the
    // constraint is gone. Detach an edit that must keep working.
    ~KvEditConstraint();
    KvEditConstraint(const KvEditConstraint&) = delete;
    KvEditConstraint& operator=(const KvEditConstraint&) = delete;

    // Raises the library error -2 on a bad format (EConvertError on an option
    // number that does not convert), before the edit is changed.
    void Attach(const std::string& format, TEdit* edit, KvEditValidator validator = nullptr);
    // Formats written one after the other ("%i%s{l4}"), the k-th for edits[k].
    void AttachMulti(const std::string& formats, const std::vector<TEdit*>& edits,
                     KvEditValidator validator = nullptr);
    void Detach(TEdit* edit);
    void SaveLastGood(TEdit* edit);
    void SetOwner(TWinControl* window);
    _EditConstraint_s* FindRecord(TEdit* edit) const;

    void OnConstraintChange(TObject* sender);
    void OnConstraintExit(TObject* sender);
    // The check leaving the edit runs, also for an edit that still has the
    // focus. False when the text was refused or put back: the edit then holds
    // its last good text and the check has said why.
    bool CheckExit(TEdit* edit);
    // The tests of that check alone: nothing put back, no focus moved, no
    // handler called. False with the message of the format's own tests, or
    // with an empty one and *validator set when the edit's custom validator
    // refused (it may have said why itself).
    bool Accepts(TEdit* edit, std::string& message, KvEditValidator* validator = nullptr);
    // A text refused by a check of its own (a write's) counts as said: the
    // next exit with it lets the focus go.
    void NoteRefused(TEdit* edit);
    // The exit check made again for a write about to take the edit's text,
    // whether or not it was said already: false after the same refusal
    // (message, text kept or put back as on leaving, focus back).
    bool Recheck(TEdit* edit);

    // The name of an edit that stands for a named row (the generic editors
    // give it); empty for others. A refused text of a named edit stays for
    // the user to correct and the message names the row; the same text is
    // refused once only when leaving it, so every other control stays in
    // reach (a write refuses it again before anything is sent). Without a
    // name the last good text is put back.
    std::function<std::string(TEdit*)> FieldName;
    // A refused text stays in its edit for the user to correct, as for a
    // named edit but with the format's own message; set by the windows that
    // recheck their edits before they write.
    bool KeepRefusedText = false;
    // For a named edit: what a refusal by a validator that shows no message
    // of its own means; empty when the validator speaks itself.
    std::function<std::string(KvEditValidator)> ValidatorMessage;

    TComponentRef<TWinControl> OwnerWindow;
    uint8_t KeepLastGood = 0;
    std::vector<std::unique_ptr<_EditConstraint_s>> Records;

private:
    void PostNextControl();
    void Fail(_EditConstraint_s& record, TEdit* edit, const std::string& message, const std::string& name);
    bool CheckByType(_EditConstraint_s& record, TEdit* edit, std::string& message);
    // The installed handlers do nothing once it has ended.
    KvLifetime FLifetime;
};
