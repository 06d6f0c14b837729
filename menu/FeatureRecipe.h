#pragma once
// The feature-window recipe: a command row names its window through
// OpenFeatureWindow<TWindow, &WindowPointer> (or nullptr for a class that has
// no global form pointer).
#include "main/MainUnit.h"
#include "vcl/Forms.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

template <class TWindow, auto Pointer>
void OpenFeatureWindow(TMainForm* form, const std::string& caption, bool mainWindowOwner, int extra) {
    // Decided by type: comparing an extern pointer's address with null is not
    // a constant expression for every compiler (the sanitizers' null checks).
    constexpr bool HasPointer = !std::is_same_v<decltype(Pointer), std::nullptr_t>;
    static_assert(!HasPointer || std::is_same_v<decltype(Pointer), TWindow**>);
    TComponent* owner = mainWindowOwner ? static_cast<TComponent*>(form) : static_cast<TComponent*>(Application);
    // The pointer is cleared once the window is gone, however the command ends.
    struct TClearPointer {
        ~TClearPointer() {
            if constexpr (HasPointer) *Pointer = nullptr;
        }
    } clear;
    // Built as every window is (Create: the constructor, then AfterConstruction).
    std::unique_ptr<TWindow> window;
    if constexpr (std::is_constructible_v<TWindow, TComponent*, int>)
        window.reset(Create<TWindow>(owner, extra));
    else
        window.reset(Create<TWindow>(owner));
    if constexpr (HasPointer) *Pointer = window.get();
    if (!caption.empty()) window->SetCaption(caption);
    window->ShowModal();
}
