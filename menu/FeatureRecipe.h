#pragma once
// The feature-window recipe: a command row names its window through
// OpenFeatureWindow<TWindow, &WindowPointer> (or nullptr for a class that has
// no global form pointer).
#include "main/MainUnit.h"
#include "vcl/Forms.h"

#include <memory>
#include <string>
#include <type_traits>

template <class TWindow, TWindow** Pointer>
void OpenFeatureWindow(TMainForm* form, const std::string& caption, bool mainWindowOwner, int extra) {
    TComponent* owner = mainWindowOwner ? static_cast<TComponent*>(form) : static_cast<TComponent*>(Application);
    // The pointer is cleared once the window is gone, however the command ends.
    struct TClearPointer {
        ~TClearPointer() {
            if constexpr (Pointer != nullptr) *Pointer = nullptr;
        }
    } clear;
    std::unique_ptr<TWindow> window;
    if constexpr (std::is_constructible_v<TWindow, TComponent*, int>)
        window.reset(new TWindow(owner, extra));
    else
        window.reset(new TWindow(owner));
    if constexpr (Pointer != nullptr) *Pointer = window.get();
    if (!caption.empty()) window->SetCaption(caption);
    window->ShowModal();
}
