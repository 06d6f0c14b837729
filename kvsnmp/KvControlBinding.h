#pragma once
// One variable of a request's list, or a byte or bit part of it, bound to
// controls of a window: labels, static texts, edits, combo boxes, radio
// groups and check boxes. Shows the value in the controls and builds the
// value back from them.
#include "vcl/Classes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KvOptionList;
class TControl;
struct KvSNMPVar;

class KvControlBinding {
public:
    // bitIndexes: one per check box, or null for bindings without bits.
    KvControlBinding(int32_t varIndex, int32_t byteOffset, int32_t partSyntax, KvOptionList* options,
                     const std::vector<TControl*>& controls,
                     const std::vector<int32_t>* bitIndexes = nullptr);
    // Leaves the controls' events as they are (see RestoreEvents).
    ~KvControlBinding() = default;
    KvControlBinding(const KvControlBinding&) = delete;
    KvControlBinding& operator=(const KvControlBinding&) = delete;

    int32_t VarIndex = 0;
    int32_t ByteOffset = 0;
    int32_t PartSyntax = 0;
    KvOptionList* Options = nullptr;
    int32_t ControlCount = 0;
    bool HasBitIndexes = false;
    std::vector<int32_t> BitIndexes;
    // Controls belong to the window and may go first; a binding with a
    // destroyed control does nothing any more.
    std::vector<TComponentRef<TControl>> Controls;
    // Per control, its change or click event from before the binding. Shared
    // with the relay installed on the control, so the relay stays valid
    // whatever happens to this binding.
    std::vector<std::shared_ptr<TNotifyEvent>> SavedEvents;

    // A whole value has offset 0 and the variable's own syntax.
    bool IsPart(const KvSNMPVar& var) const;

    // Combo boxes (OnChange), radio groups and check boxes (OnClick) get a
    // relay that calls the handler they had.
    void InstallRelays();
    // Gives those controls their own handlers back.
    void RestoreEvents();
    void EnableControls(bool enabled) const;

    // Shows the variable's current value (its share of it) in the controls.
    void ShowValue(const KvSNMPVar& var) const;

    // Rebuilds the value text of a settable variable from all its bindings,
    // in binding order: parts are laid over the current value, a binding of
    // the whole value replaces it. portTemplate is the hex text whose width
    // a port list typed into an edit of a `bitlist` variable takes.
    static void BuildValue(KvSNMPVar& var, const std::vector<const KvControlBinding*>& bindings,
                           const std::string& portTemplate);

private:
    bool Alive() const;
    KvOptionList* ListFor(const KvSNMPVar& var) const;
};
