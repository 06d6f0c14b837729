/*
 * Builds message boxes from three entry points, ShowMessage, MessageDlg and MessageBox. Each fills
 * a vcl::TBoxRequest with text, caption, icon, answer codes, default and parent, then passes it to
 * vcl::ShowBox. ShowBox makes sure the Qt application exists, then hands the request to an
 * installed handler if there is one, and otherwise to RealBox. RealBox shows a modal QMessageBox
 * and maps the clicked button back to its answer code. SetBoxHandler swaps the handler and returns
 * the previous one, so a caller can restore it.
 */
#include "vcl/Dialogs.h"

#include "vcl/Forms.h"
#include "vcl/TestHooks.h"
#include "vcl/VclQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// A function-local static, created on first use; while it is empty, ShowBox shows real boxes.
vcl::TBoxHandler& BoxHandler() {
    static vcl::TBoxHandler handler;
    return handler;
}

// Maps an answer code to a button label, where & marks the mnemonic letter; any code not listed
// falls to the Help label.
const char* ButtonText(int answer) {
    switch (answer) {
    case mrOk:
        return "OK";
    case mrCancel:
        return "Cancel";
    case mrAbort:
        return "&Abort";
    case mrRetry:
        return "&Retry";
    case mrIgnore:
        return "&Ignore";
    case mrYes:
        return "&Yes";
    case mrNo:
        return "&No";
    case mrAll:
        return "&All";
    case mrNoToAll:
        return "N&o to All";
    case mrYesToAll:
        return "Yes to &All";
    default:
        return "&Help";
    }
}

// A message box sizes itself to its text and buttons; a short text with a
// long title (a device or table name) leaves the title bar too narrow for
// the title next to the window manager's icon and buttons. The title is
// measured in a bold title font, with a quarter more for a window manager
// whose title font is larger than ours, plus room for four title bar buttons.
// Never wider than the screen.
void FitBoxToTitle(QMessageBox& box) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // Takes the larger of the system title font and the application font so the estimate does not
    // fall short.
    if (QApplication::font().pointSizeF() > font.pointSizeF()) font = QApplication::font();
    font.setBold(true);
    QFontMetrics fm(font);
    // For example, a title 200 px wide in a font 16 px high gives 200*5/4 + 5*(16+8) = 250 + 120 =
    // 370 px.
    int width = fm.horizontalAdvance(box.windowTitle()) * 5 / 4 + 5 * (fm.height() + 8);
    // A box that is not yet shown may have no screen, so the primary screen is used; with no
    // screen at all the width is left uncapped.
    QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (screen) width = std::min(width, screen->availableGeometry().width());
    // The spacer is added only when the box is laid out by a grid; any other layout leaves the box
    // at its natural width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QMargins m = grid->contentsMargins();
    // The spacer sits inside the layout margins, so the margins come off to make the box's outer
    // width match the estimate.
    width -= m.left() + m.right();
    if (width <= 0) return;
    // A zero-height spacer spanning every column in a new bottom row sets a minimum width without
    // adding height.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int RealBox(const vcl::TBoxRequest& r) {
    QWidget* parent = r.Parent ? r.Parent->Widget()->window() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(vclqt::ToQ(r.Caption));
    box.setText(vclqt::ToQ(r.Text));
    // Only the icon bits are examined; any other value leaves the box without an icon.
    switch (r.Icon & MB_ICONMASK) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // Pairs each created button with its answer so the click can be mapped back after exec
    // returns.
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int answer : r.Buttons) {
        // Every button gets AcceptRole; the answer comes from which button was clicked, not from
        // the role or from exec's return value.
        QPushButton* b = box.addButton(QString::fromLatin1(ButtonText(answer)), QMessageBox::AcceptRole);
        buttons.emplace_back(b, answer);
        if (answer == r.DefaultButton) box.setDefaultButton(b);
        // Escape goes to Cancel, to No in a two-button box, or to the only button. With
        // Yes/No/Cancel that is Cancel, and with Abort/Retry/Ignore no escape button is set.
        if (answer == mrCancel || (answer == mrNo && r.Buttons.size() == 2) || r.Buttons.size() == 1)
            box.setEscapeButton(b);
    }
    // Runs after the buttons are added, because the spacer goes into a new row below the grid's
    // current rows.
    FitBoxToTitle(box);
    box.exec();
    for (auto& [b, answer] : buttons)
        if (box.clickedButton() == b) return answer;
    // When no button of ours was clicked, the answer is the last button, or mrCancel for a request
    // with no buttons.
    return r.Buttons.empty() ? mrCancel : r.Buttons.back();
}

} // namespace

namespace vcl {

int ShowBox(const TBoxRequest& request) {
    // The Qt application exists before either path runs, so a handler also runs with it in place.
    vclqt::EnsureApp();
    // An installed handler replaces the real box entirely, and its return value becomes the
    // answer.
    if (BoxHandler()) return BoxHandler()(request);
    return RealBox(request);
}

TBoxHandler SetBoxHandler(TBoxHandler handler) {
    // Moves the current handler out before storing the new one, so the caller gets the old one
    // back to reinstall.
    TBoxHandler old = std::move(BoxHandler());
    BoxHandler() = std::move(handler);
    return old;
}

} // namespace vcl

void ShowMessage(const std::string& msg) {
    vcl::TBoxRequest r;
    r.Kind = vcl::TBoxKind::ShowMessage;
    r.Text = msg;
    r.Caption = Application->Title();
    r.Buttons = {mrOk};
    r.Parent = Screen->ActiveForm();
    vcl::ShowBox(r);
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    vcl::TBoxRequest r;
    r.Kind = vcl::TBoxKind::MessageDlg;
    r.Text = msg;
    switch (type) {
    case mtWarning:
        r.Caption = "Warning";
        r.Icon = MB_ICONWARNING;
        break;
    case mtError:
        r.Caption = "Error";
        r.Icon = MB_ICONSTOP;
        break;
    case mtInformation:
        r.Caption = "Information";
        r.Icon = MB_ICONINFORMATION;
        break;
    case mtConfirmation:
        r.Caption = "Confirm";
        r.Icon = MB_ICONQUESTION;
        break;
    case mtCustom:
        r.Caption = Application->Title();
        break;
    }
    // Buttons follow this fixed order whatever order the set was built in; for example, mbCancel
    // << mbOK gives OK, then Cancel.
    static const std::pair<TMsgDlgBtn, int> order[] = {{mbYes, mrYes},         {mbNo, mrNo},
                                                       {mbOK, mrOk},           {mbCancel, mrCancel},
                                                       {mbAbort, mrAbort},     {mbRetry, mrRetry},
                                                       {mbIgnore, mrIgnore},   {mbAll, mrAll},
                                                       {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}};
    for (auto [b, answer] : order)
        if (buttons.Contains(b)) r.Buttons.push_back(answer);
    // An empty set, or one holding only mbHelp (which has no entry above), still gets an OK
    // button.
    if (r.Buttons.empty()) r.Buttons = {mrOk};
    // The VCL's choice of default: OK, else Yes, else Retry, else the first button.
    r.DefaultButton = r.Buttons.front();
    // Yes/No/Cancel defaults to Yes, Abort/Retry/Ignore to Retry, and No/Cancel to No, the first
    // button.
    for (int preferred : {mrOk, mrYes, mrRetry})
        if (std::find(r.Buttons.begin(), r.Buttons.end(), preferred) != r.Buttons.end()) {
            r.DefaultButton = preferred;
            break;
        }
    r.Parent = Screen->ActiveForm();
    return vcl::ShowBox(r);
}

int MessageBox(TWinControl* parent, const std::string& text, const std::string& caption, unsigned flags) {
    vcl::TBoxRequest r;
    r.Kind = vcl::TBoxKind::MessageBox;
    r.Text = text;
    r.Caption = caption;
    r.Icon = flags & MB_ICONMASK;
    // Any type value not listed falls back to a single OK button.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        r.Buttons = {IDOK, IDCANCEL};
        break;
    case MB_ABORTRETRYIGNORE:
        r.Buttons = {IDABORT, IDRETRY, IDIGNORE};
        break;
    case MB_YESNOCANCEL:
        r.Buttons = {IDYES, IDNO, IDCANCEL};
        break;
    case MB_YESNO:
        r.Buttons = {IDYES, IDNO};
        break;
    case MB_RETRYCANCEL:
        r.Buttons = {IDRETRY, IDCANCEL};
        break;
    default:
        r.Buttons = {IDOK};
        break;
    }
    // The default-button bits, shifted down, give a zero-based index: 1 picks the second button,
    // and an index past the end picks the first.
    size_t def = (flags & MB_DEFMASK) >> 8;
    r.DefaultButton = r.Buttons[def < r.Buttons.size() ? def : 0];
    r.Parent = parent;
    return vcl::ShowBox(r);
}
