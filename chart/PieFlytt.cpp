#include "chart/PieFlytt.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QVariant>

#include "chart/ChartLineParser.h"
#include "chart/PieGeometry.h"
#include "common/Rounding.h"
#include "common/Sectors.h"
#include "platform/QPainterCanvas.h"
#include "platform/Screen.h"

using platform::Colour;
using platform::RgbColour;

std::int16_t TPieFlytt::displayBitsPerPixel_ = 0;

namespace {

constexpr int kDefaultSize = 65;

// The cycle colours of the sectors whose colour follows the display's colour depth, in the chart's
// order; the others (Colour2, the yellow, and Colour6) keep their stored values.
void FollowDepth(Colour (&colours)[6], int bitsPerPixel) {
  for (int i = 0; i < kSectorCount; ++i) {
    const SectorFacts& sector = FactsOf(kChartOrder[static_cast<std::size_t>(i)]);
    if (sector.colour != sector.simpleColour)
      colours[i] = DisplayColour(sector.sector, bitsPerPixel);
  }
}

// Screen readers meet the control as a chart; its name is what the owner says it shows.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TPieFlytt") && object != nullptr && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);  // Qt owns it
  return nullptr;
}

}  // namespace

TPieFlytt::TPieFlytt(QWidget* parent, CreationMode mode) : QWidget(parent) {
  static const bool accessibleAsChart = (QAccessible::installFactory(ChartAccessible), true);
  Q_UNUSED(accessibleAsChart);
  resize(kDefaultSize, kDefaultSize);
  colours_[0] = RgbColour(255, 224, 224);
  colours_[1] = RgbColour(255, 255, 224);
  colours_[2] = RgbColour(224, 255, 224);
  colours_[3] = RgbColour(224, 255, 255);
  colours_[4] = RgbColour(224, 224, 255);
  colours_[5] = RgbColour(255, 224, 255);
  if (mode == CreationMode::Design) {
    LoadValues(QStringList{QStringLiteral("4 Smallest"), QStringLiteral("6 Smaller"),
                           QStringLiteral("9 Small"), QStringLiteral("11 Large"),
                           QStringLiteral("14 Larger"), QStringLiteral("17 Largest")});
  }
}

TPieFlytt::~TPieFlytt() = default;

void TPieFlytt::LoadValues(const QStringList& lines) {
  QList<TChartLine> attached;
  attached.reserve(lines.size());
  for (const QString& line : lines)
    attached.append(TChartLine{line, nullptr});
  LoadValues(attached);
}

void TPieFlytt::LoadValues(const QList<TChartLine>& lines) {
  valueList_.Clear();
  if (listBox_)
    listBox_->clear();
  total_ = 0;
  for (const TChartLine& line : lines) {
    const QString trimmed = chart::TrimSpaces(line.Text);
    const std::optional<double> value = chart::ParseLineNumber(trimmed);
    if (!value)
      continue;
    total_ += *value;
    auto record = std::make_unique<TObjectAndDouble>();
    record->Data = line.Data;
    record->Value = *value;
    valueList_.Add(trimmed, std::move(record));
  }
  if (!valueList_.IsEmpty() && listBox_) {
    for (int i = 0; i < valueList_.Count(); ++i) {
      auto* item = new QListWidgetItem(valueList_.Strings(i), listBox_);
      item->setData(Qt::UserRole, QVariant::fromValue(valueList_.Objects(i).Data));
    }
  }
  update();
}

void TPieFlytt::PaintOn(platform::Canvas& canvas) {
  canvas.SetPen(1, platform::kBlack);
  if (!(total_ > 0))
    return;

  std::vector<double> values;
  std::vector<QString> labels;
  values.reserve(valueList_.Count());
  labels.reserve(valueList_.Count());
  for (int i = 0; i < valueList_.Count(); ++i) {
    values.push_back(valueList_.Objects(i).Value);
    labels.push_back(chart::LineLabel(valueList_.Strings(i)));
  }

  FollowDepth(colours_, displayBitsPerPixel_);
  for (const chart::SectorDraw& sector : chart::PlanSectors(size(), values, total_)) {
    canvas.SetBrush(platform::BrushKind::Solid, colours_[sector.colourIndex]);
    canvas.Pie(sector.box.left, sector.box.top, sector.box.right, sector.box.bottom,
               sector.from.x(), sector.from.y(), sector.to.x(), sector.to.y());
  }

  const QFont labelFont = font();
  // A pixel height goes to the canvas as a negative size, a point size as it is.
  const int size = labelFont.pixelSize() > 0 ? -labelFont.pixelSize()
                                             : RoundHalfEvenToInt(labelFont.pointSizeF());
  canvas.SetFont(labelFont.family(), size, labelFont.bold());
  const auto measure = [&canvas](const QString& text) {
    return QSize(canvas.TextWidth(text), canvas.TextHeight(text));
  };
  for (const chart::LabelDraw& label :
       chart::PlanLabels(this->size(), values, labels, total_, measure)) {
    canvas.TextOut(label.topLeft.x(), label.topLeft.y(), labels[label.item]);
  }
}

void TPieFlytt::MouseDown(int x, int y) {
  mouseX_ = static_cast<std::int16_t>(x);
  mouseY_ = static_cast<std::int16_t>(y);
}

void TPieFlytt::DblClick() {
  if (!onDblClick_ || valueList_.IsEmpty())
    return;
  std::vector<double> values;
  values.reserve(valueList_.Count());
  for (int i = 0; i < valueList_.Count(); ++i)
    values.push_back(valueList_.Objects(i).Value);
  const std::optional<int> hit = chart::HitItem(size(), values, total_, mouseX_, mouseY_);
  if (!hit)
    return;
  clickedObject_ = valueList_.Objects(*hit).Data;
  onDblClick_(this);
}

QListWidget* TPieFlytt::ListBox() const {
  return listBox_.data();
}

void TPieFlytt::SetListBox(QListWidget* listBox) {
  listBox_ = listBox;
}

void TPieFlytt::SetOnDblClick(TNotifyEvent handler) {
  onDblClick_ = std::move(handler);
}

void TPieFlytt::SetColour(int index, Colour colour) {
  colours_[index] = colour;
  if (index == 2)
    displayBitsPerPixel_ = static_cast<std::int16_t>(platform::DisplayBitsPerPixel());
  update();
}

void TPieFlytt::SetColour1(Colour colour) {
  SetColour(0, colour);
}
void TPieFlytt::SetColour2(Colour colour) {
  SetColour(1, colour);
}
void TPieFlytt::SetColour3(Colour colour) {
  SetColour(2, colour);
}
void TPieFlytt::SetColour4(Colour colour) {
  SetColour(3, colour);
}
void TPieFlytt::SetColour5(Colour colour) {
  SetColour(4, colour);
}
void TPieFlytt::SetColour6(Colour colour) {
  SetColour(5, colour);
}

bool TPieFlytt::ParentFont() const {
  return !testAttribute(Qt::WA_SetFont);
}

void TPieFlytt::SetParentFont(bool parentFont) {
  if (parentFont == ParentFont())
    return;
  if (parentFont) {
    setFont(QFont());  // a font with nothing set hands the font back to the parent
  } else {
    // Keep the font in use as the control's own, every property of it fixed.
    QFont own = font();
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
  }
  update();
}

void TPieFlytt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::QPainterCanvas canvas(painter);
  PaintOn(canvas);
}

void TPieFlytt::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  MouseDown(pos.x(), pos.y());
  QWidget::mousePressEvent(event);
}

void TPieFlytt::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press too.
  const QPoint pos = event->position().toPoint();
  MouseDown(pos.x(), pos.y());
  DblClick();
  QWidget::mouseDoubleClickEvent(event);
}
