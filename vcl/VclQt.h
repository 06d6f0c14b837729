#ifndef VQR_VCL_VCLQT_H
#define VQR_VCL_VCLQT_H
// Internal to vcl/: the display edge between 8-bit texts and Qt, and the
// bookkeeping that ties widgets to controls.
#include "vcl/Controls.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>

class QWidget;

namespace vclqt {

// Texts cross to Qt as Latin-1 so every byte survives the round trip.
inline QString ToQ(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s) {
    QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The same in a font's character set. A text that is no valid sequence of
// that set is shown as Latin-1, so nothing is lost either way.
QString ToQ(const std::string& s, TFontCharset charset);
std::string FromQ(const QString& s, TFontCharset charset);
// Whether every character of s can be typed into a control of that set
// that holds the bytes held.
bool Typable(const QString& s, TFontCharset charset, const std::string& held);

// Creates the QApplication on first use when the program has not.
void EnsureApp();

// Widgets of controls are made through this, so the application exists first.
template <class W, class... A> W* NewWidget(A&&... args) {
    EnsureApp();
    return new W(std::forward<A>(args)...);
}

QColor ToQColor(TColor color);
// The VCL's dialog font, "MS Sans Serif", is drawn with this one face on
// every machine: the windows' sizes are computed from that font's widths.
extern const char DialogFace[];
QFont ToQFont(const TFont& font);

TControl* ControlOf(const QWidget* widget);
// The innermost control whose widget contains w (w itself included).
TControl* ControlContaining(const QWidget* w);

// Runs fn; an exception goes to Application->HandleException.
void Guarded(const std::function<void()>& fn);
// True while some handler runs through Guarded, i.e. Qt may be inside a
// widget's own event or signal code further up the stack.
bool InDispatch();
// Deletes the widget of a destroyed control. Inside a handler it is hidden
// and deleted later, once Qt has left the event that ran the handler.
void DisposeWidget(QWidget* widget);
// Deletes the widgets left for later; only from the top of the event loop.
void FlushDisposedWidgets();

} // namespace vclqt

// Receives the widget's events for its control and is the context object of
// every signal connection, so deleting it cuts the control off from Qt.
class TControlBridge : public QObject {
public:
    explicit TControlBridge(TControl* control) : FControl(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::function<bool(QEvent*)> ExtraFilter;

private:
    TControl* FControl;
};

#endif // VQR_VCL_VCLQT_H
