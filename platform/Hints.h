#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QEvent;
class QWidget;

// Hints of the windows' controls and the application's current hint text.
//
// Every control may carry a hint text and a choice whether it shows its hint as a pop-up. A
// control without a choice of its own takes its parent's (a window without one shows none). The
// pop-up breaks its text into lines at each "@".
//
// The application's current hint text is the hint of the control under the mouse pointer or, when
// that control has none, of its nearest enclosing control that has one; it follows the pointer
// whether or not that control shows pop-ups, and is empty when no control has a hint.
namespace platform {

void SetHint(QWidget& widget, const QString& hint);
// A hint that is a text the user entered or a file brought (a name, an examiner): its pop-up shows
// it as it is, on one line, "@" and markup alike, never read as line breaks or as rich text.
void SetTextHint(QWidget& widget, const QString& text);
QString Hint(const QWidget& widget);
void SetShowHint(QWidget& widget, bool show);

// The hint of the widget or of its nearest enclosing widget that has one; empty when none has.
QString EffectiveHint(const QWidget* widget);
// Whether a pop-up appears while the pointer rests on the widget.
bool ShowsHintPopup(const QWidget& widget);
// The pop-up's lines: the hint cut at each "@", blanks kept as they are.
QStringList HintLines(const QString& hint);
// The pop-up's text for the widget's effective hint, in the toolkit's rich text, each character of
// the hint escaped: the lines of HintLines, or a text hint (SetTextHint) as its one line; empty
// when the widget and those around it have no hint.
QString PopupText(const QWidget& widget);
// The hint as one plain line, as a screen reader speaks it: without the "@" breaks and with the
// padding blanks and runs of blanks reduced (" Interpretação preliminar e @ medidas propostas "
// reads "Interpretação preliminar e medidas propostas").
QString HintAsOneLine(const QString& hint);

// The application's hint facility, used once the QApplication exists: it watches the pointer
// over every window, keeps the current hint text and shows the multi-line pop-ups.
//
// A pop-up shows once the pointer has rested kPopupDelayMs on a control of the active window.
// While the user browses (up to kBrowsingMs after a pop-up showed, until a click, a key or the
// wheel), the next one follows kBrowsingPopupDelayMs after the pointer stops.
class HintFacility : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPopupDelayMs = 700;
  static constexpr int kBrowsingPopupDelayMs = 20;
  static constexpr int kBrowsingMs = 2000;

  static HintFacility& Instance();

  QString CurrentHint() const { return current_; }
  // Background colour of the hint pop-ups.
  void SetHintColour(const QColor& colour);

  // Sets the current hint from the control now under the pointer (nullptr: none). The pointer
  // tracking calls this; tests may call it directly.
  void PointerOver(QWidget* widget);

  // The pending pop-up: each move of the pointer starts it again; when it runs out, the control
  // under the pointer shows its pop-up. Tests read its interval and make it run out at once.
  QTimer* PopupTimer() const { return popupTimer_; }

 signals:
  // The current hint text changed; CurrentHint() gives the new one.
  void HintChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HintFacility();
  void SetCurrent(const QString& hint);
  bool ShowPopup(QWidget* widget, const QPoint& globalPos);
  void PointerRests(QWidget* widget, const QPoint& globalPos);
  void PopupTimeout();

  QString current_;
  QPointer<QWidget> hovered_;
  bool watching_ = false;
  QPointer<QTimer> popupTimer_;  // a child of the application, gone with it
  QPointer<QWidget> restingOn_;
  QPoint restingAt_;
  QDeadlineTimer browsing_;  // expired unless a pop-up showed a moment ago
};

}  // namespace platform
