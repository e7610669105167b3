#include "platform/Hints.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLatin1Char>
#include <QMouseEvent>
#include <QPalette>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace platform {
namespace {

constexpr const char* kHintProperty = "odontoriscoHint";
constexpr const char* kTextHintProperty = "odontoriscoTextHint";
constexpr const char* kShowHintProperty = "odontoriscoShowHint";

// The widget whose hint is the effective one: the widget or its nearest enclosing one with a hint.
const QWidget* HintOwner(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (!Hint(*widget).isEmpty())
      return widget;
  }
  return nullptr;
}

}  // namespace

void SetHint(QWidget& widget, const QString& hint) {
  widget.setProperty(kHintProperty, hint);
  widget.setProperty(kTextHintProperty, false);
}

void SetTextHint(QWidget& widget, const QString& text) {
  widget.setProperty(kHintProperty, text);
  widget.setProperty(kTextHintProperty, true);
}

QString Hint(const QWidget& widget) {
  return widget.property(kHintProperty).toString();
}

void SetShowHint(QWidget& widget, bool show) {
  widget.setProperty(kShowHintProperty, show);
}

QString EffectiveHint(const QWidget* widget) {
  const QWidget* owner = HintOwner(widget);
  return owner != nullptr ? Hint(*owner) : QString();
}

bool ShowsHintPopup(const QWidget& widget) {
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
    const QVariant show = w->property(kShowHintProperty);
    if (show.isValid())
      return show.toBool();
  }
  return false;
}

QStringList HintLines(const QString& hint) {
  return hint.split(QLatin1Char('@'));
}

QString HintAsOneLine(const QString& hint) {
  return HintLines(hint).join(QLatin1Char(' ')).simplified();
}

QString PopupText(const QWidget& widget) {
  const QWidget* owner = HintOwner(&widget);
  if (owner == nullptr)
    return QString();
  const QString hint = Hint(*owner);
  // Rich text, so that a line break falls exactly at each "@" and runs of blanks show as they
  // are; every character escaped, so that "<" and "&" show as typed and no markup is read.
  const QStringList lines =
      owner->property(kTextHintProperty).toBool() ? QStringList{hint} : HintLines(hint);
  QStringList escaped;
  for (const QString& line : lines)
    escaped << line.toHtmlEscaped();
  return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>")) +
         QStringLiteral("</p>");
}

HintFacility& HintFacility::Instance() {
  static HintFacility facility;
  // Watching starts with the first use after the application object exists.
  if (!facility.watching_ && qApp != nullptr) {
    qApp->installEventFilter(&facility);
    facility.watching_ = true;
    facility.popupTimer_ = new QTimer(qApp);
    facility.popupTimer_->setSingleShot(true);
    connect(facility.popupTimer_, &QTimer::timeout, &facility, &HintFacility::PopupTimeout);
  }
  return facility;
}

HintFacility::HintFacility() = default;

void HintFacility::SetHintColour(const QColor& colour) {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, colour);
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(palette);
}

void HintFacility::PointerOver(QWidget* widget) {
  hovered_ = widget;
  SetCurrent(EffectiveHint(widget));
}

void HintFacility::SetCurrent(const QString& hint) {
  if (hint == current_)
    return;
  current_ = hint;
  emit HintChanged();
}

bool HintFacility::ShowPopup(QWidget* widget, const QPoint& globalPos) {
  const QString hint = EffectiveHint(widget);
  if (hint.isEmpty() || !ShowsHintPopup(*widget)) {
    QToolTip::hideText();
    return false;
  }
  QToolTip::showText(globalPos, PopupText(*widget), widget);
  return true;
}

void HintFacility::PointerRests(QWidget* widget, const QPoint& globalPos) {
  restingOn_ = widget;
  restingAt_ = globalPos;
  if (popupTimer_ != nullptr)
    popupTimer_->start(browsing_.hasExpired() ? kPopupDelayMs : kBrowsingPopupDelayMs);
}

void HintFacility::PopupTimeout() {
  // Only the active window's controls pop up, as the toolkit's own tooltips do.
  if (restingOn_ == nullptr || !restingOn_->isActiveWindow())
    return;
  if (ShowPopup(restingOn_, restingAt_))
    browsing_.setRemainingTime(kBrowsingMs);
}

bool HintFacility::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType())
    return false;
  QWidget* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseMove: {
      // The filter sees the move once for every widget it propagates through; the widget at
      // the pointer's position is the one under it.
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint global = move->globalPosition().toPoint();
      QWidget* under = QApplication::widgetAt(global);
      if (under != hovered_)
        PointerOver(under);
      if (move->buttons() == Qt::NoButton && under != nullptr)
        PointerRests(under, global);
      break;
    }
    case QEvent::Enter: {
      const auto* enter = static_cast<QEnterEvent*>(event);
      QWidget* under = QApplication::widgetAt(enter->globalPosition().toPoint());
      PointerOver(under != nullptr ? under : widget);
      break;
    }
    case QEvent::Leave:
      if (widget->isWindow() && hovered_ != nullptr && hovered_->window() == widget)
        PointerOver(nullptr);
      if (popupTimer_ != nullptr)
        popupTimer_->stop();
      break;
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // The user is doing something else than reading hints.
      browsing_ = QDeadlineTimer();
      if (popupTimer_ != nullptr)
        popupTimer_->stop();
      break;
    case QEvent::ToolTip:
      // The pop-ups come from the pointer's rest above; answering here keeps the toolkit's own
      // single-line tooltips out.
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace platform
