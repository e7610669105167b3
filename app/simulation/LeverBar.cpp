#include "app/simulation/LeverBar.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>

#include "common/Rounding.h"
#include "common/Sectors.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

namespace {

constexpr int kFigureWidth = 72;  // room for "+100 p.p." in the figure's font
constexpr int kGap = 6;
constexpr int kTrackInset = 4;  // the track's distance from the control's top and bottom

const QColor kTrackFill(238, 238, 238);
const QColor kTrackEdge(160, 160, 160);
const QColor kBadgeFill(242, 194, 48);
const QColor kLoss(176, 0, 0);

}  // namespace

namespace app {

QString GainText(std::optional<double> gain, bool alreadyZero) {
  if (!gain)
    return QStringLiteral("Informe o escore para simular este fator");
  if (alreadyZero)
    return QStringLiteral("já está em 0");
  // A gain above zero keeps its sign when it rounds to 0, so that "+0" tells a small gain from
  // none.
  const QString number = QString::fromStdString(RoundedPercentText(*gain));
  return (*gain > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" p.p.");
}

LeverBarPlan PlanLeverBar(QSize size, std::optional<double> gain, double room, int rank) {
  LeverBarPlan plan;
  const int h = size.height();
  if (!gain) {
    plan.figure = QRect(QPoint(0, 0), size);
    return plan;
  }
  const int badgeSide = std::max(0, h - 2);
  if (rank > 0)
    plan.badge = QRect(0, (h - badgeSide) / 2, badgeSide, badgeSide);
  const int trackLeft = badgeSide + kGap;
  const int trackRight = size.width() - kFigureWidth - kGap;  // exclusive
  plan.track = QRect(trackLeft, kTrackInset, std::max(0, trackRight - trackLeft),
                     std::max(0, h - 2 * kTrackInset));
  if (*gain > 0 && room > 0) {
    const double share = std::min(*gain / room, 1.0);
    const int width = RoundHalfEvenToInt(plan.track.width() * share);
    if (width > 0)
      plan.bar = QRect(plan.track.left(), plan.track.top(), width, plan.track.height());
  }
  plan.figure = QRect(size.width() - kFigureWidth, 0, kFigureWidth, h);
  return plan;
}

}  // namespace app

TLeverBar::TLeverBar(QWidget* parent) : QWidget(parent) {
  setFont(platform::PixelFont(platform::kSansFace, 13));
}

void TLeverBar::SetLever(std::optional<double> gain, double room, int rank, bool alreadyZero) {
  gain_ = gain;
  room_ = room;
  rank_ = rank;
  alreadyZero_ = alreadyZero;
  setAccessibleName(Figure());
  update();
}

app::LeverBarPlan TLeverBar::Plan() const {
  return app::PlanLeverBar(size(), gain_, room_, rank_);
}

QSize TLeverBar::sizeHint() const {
  return QSize(330, 22);
}

void TLeverBar::paintEvent(QPaintEvent*) {
  const app::LeverBarPlan plan = Plan();
  QPainter painter(this);
  if (!plan.track.isEmpty()) {
    painter.setPen(kTrackEdge);
    painter.setBrush(kTrackFill);
    painter.drawRect(plan.track.adjusted(0, 0, -1, -1));
  }
  if (!plan.bar.isEmpty()) {
    const Colour green = DisplayColour(Sector::Chance, platform::DisplayBitsPerPixel());
    painter.setPen(Qt::black);
    painter.setBrush(platform::ToQColor(green));
    painter.drawRect(plan.bar.adjusted(0, 0, -1, -1));
  }
  QFont figureFont = font();
  figureFont.setBold(rank_ > 0);
  if (!plan.badge.isEmpty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(kBadgeFill);
    painter.drawEllipse(QRectF(plan.badge).adjusted(0.5, 0.5, -0.5, -0.5));
    QFont badgeFont = figureFont;
    badgeFont.setPixelSize(12);
    painter.setFont(badgeFont);
    painter.drawText(plan.badge, Qt::AlignCenter, QString::number(rank_));
  }
  painter.setFont(figureFont);
  const bool loss = gain_ && !alreadyZero_ && RoundHalfEven(*gain_) < 0;
  painter.setPen(loss ? kLoss : QColor(Qt::black));
  painter.drawText(plan.figure, Qt::AlignLeft | Qt::AlignVCenter, Figure());
}
