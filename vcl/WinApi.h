/*
 * Declares the Windows message-box style flags, the answer codes, a few window-message numbers and
 * a TMessage record that carries one message's number, two parameters and result; the style flags
 * pack the button set, icon, default button and modality into separate bit fields that can be
 * OR-ed together.
 */
#ifndef VQR_VCL_WINAPI_H
#define VQR_VCL_WINAPI_H
// The few Windows constants the program speaks in: message-box flags and
// answers, and window-message numbers for posted messages.
#include <cstdint>

constexpr unsigned MB_OK = 0x00000000;
constexpr unsigned MB_OKCANCEL = 0x00000001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x00000002;
constexpr unsigned MB_YESNOCANCEL = 0x00000003;
constexpr unsigned MB_YESNO = 0x00000004;
constexpr unsigned MB_RETRYCANCEL = 0x00000005;
// Each mask isolates one field, e.g. 0x24 & MB_TYPEMASK gives 4 (MB_YESNO) and 0x24 & MB_ICONMASK
// gives 0x20 (question icon).
constexpr unsigned MB_TYPEMASK = 0x0000000F;
constexpr unsigned MB_ICONHAND = 0x00000010;
// Aliases share one value, so a masked style cannot tell ERROR from STOP or HAND.
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x00000020;
constexpr unsigned MB_ICONEXCLAMATION = 0x00000030;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x00000040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0x000000F0;
constexpr unsigned MB_DEFBUTTON1 = 0x00000000;
constexpr unsigned MB_DEFBUTTON2 = 0x00000100;
constexpr unsigned MB_DEFBUTTON3 = 0x00000200;
constexpr unsigned MB_DEFMASK = 0x00000F00;
constexpr unsigned MB_APPLMODAL = 0x00000000;
constexpr unsigned MB_TASKMODAL = 0x00002000;

// Answers; equal to the mrXxx modal results of the same name.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_NEXTDLGCTL = 0x0028;
// These are base values for private message numbers.
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;

// All fields start at zero; the intptr_t fields are pointer-wide, so a parameter or result can
// hold a pointer.
struct TMessage {
    unsigned Msg = 0;
    intptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

#endif // VQR_VCL_WINAPI_H
