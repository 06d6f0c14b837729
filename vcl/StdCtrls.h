// Include guards rather than #pragma once: GCC can take a header reached
// through a precompiled header and again by its own path as two files.
#ifndef VQR_VCL_STDCTRLS_H
#define VQR_VCL_STDCTRLS_H
// Standard controls: labels, edits, memos, buttons, check boxes, combo boxes
// and group boxes.
#include "vcl/Controls.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;
class QComboBox;
class QGroupBox;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);

protected:
    void AdjustSize() override;
    void ApplyColor() override;

private:
    QLabel* FLabel;
    std::string FCaption;
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = false;
    bool FTransparent = false;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TStaticBorderStyle s);

protected:
    void AdjustSize() override;

private:
    QLabel* FLabel;
    std::string FCaption;
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TStaticBorderStyle FBorderStyle = sbsNone;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    const std::string& Text() const { return FText; }
    // Fires OnChange when the text differs; MaxLength does not apply.
    void SetText(const std::string& text);
    // Limits what the user can type; 0 = no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int n) { FMaxLength = n; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char c);
    int SelStart() const;
    void SetSelStart(int pos);
    int SelLength() const;
    void SetSelLength(int len);
    std::string SelText() const;
    void SelectAll();
    void Clear() { SetText(""); }
    // True once the user changed the text; text set from code clears it, as
    // does SetModified(false).
    bool Modified() const { return FModified; }
    void SetModified(bool v) { FModified = v; }

    TNotifyEvent OnChange;
    // Key may be changed (another character typed instead) or set to 0
    // (the key is swallowed). Control keys arrive as 8, 13 and 27.
    TKeyPressEvent OnKeyPress;

protected:
    virtual void Change();
    void ApplyFont() override;

private:
    bool KeyPressFilter(QEvent* e);
    QLineEdit* FEdit;
    std::string FText;
    int FMaxLength = 0;
    bool FReadOnly = false;
    char FPasswordChar = 0;
    bool FModified = false;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() { return &FLines; }
    std::string Text() const { return FLines.Text(); }
    void SetText(const std::string& text) { FLines.SetText(text); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle s);
    void Clear() { FLines.Clear(); }

    TNotifyEvent OnChange;

private:
    void LinesChanged();
    void WidgetChanged();
    QPlainTextEdit* FMemo;
    TStringList FLines;
    bool FSyncing = false;
    bool FReadOnly = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult r) { FModalResult = r; }
    // Enter anywhere on the form clicks the Default button, Esc the Cancel one.
    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }

    // Sets the form's ModalResult to the button's, then runs OnClick.
    void Click() override;

    // Every key pressed while the button has the focus, before the button
    // acts on it.
    TKeyEvent OnKeyDown;

protected:
    bool ClickFromMouse() const override { return false; }

private:
    QPushButton* FButton;
    std::string FCaption;
    TModalResult FModalResult = mrNone;
    bool FDefault = false;
    bool FCancel = false;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return FChecked; }
    // Fires OnClick when the state changes, as a user click does.
    void SetChecked(bool v);

protected:
    bool ClickFromMouse() const override { return false; }

private:
    QCheckBox* FBox;
    std::string FCaption;
    bool FChecked = false;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle s);
    TStrings* Items() { return &FItems; }
    int ItemIndex() const { return FItemIndex; }
    // Never fires OnChange.
    void SetItemIndex(int index);
    std::string Text() const;
    // Never fires OnChange. A drop-down list selects the item of that text
    // (case-insensitive), if any.
    void SetText(const std::string& text);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int n);
    void Clear();

    // Fires for changes the user makes only.
    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void ApplyFont() override;

private:
    void ItemsChanged();
    void SyncWidget();
    QComboBox* FCombo;
    TStringList FItems;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    std::string FEditText;
    int FDropDownCount = 8;
    bool FSyncing = false;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TRect AlignClientRect() const override;

protected:
    TGroupBox(TComponent* AOwner, QGroupBox* box);
    QGroupBox* FBox;

private:
    std::string FCaption;
};

class QRadioButton;

// A free radio button; buttons with the same parent exclude each other.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return FChecked; }
    // Fires OnClick when the button becomes checked, from code as from the user.
    void SetChecked(bool v);

protected:
    bool ClickFromMouse() const override { return false; }

private:
    QRadioButton* FButton;
    std::string FCaption;
    bool FChecked = false;
};

#endif // VQR_VCL_STDCTRLS_H
