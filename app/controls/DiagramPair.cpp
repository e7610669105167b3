#include "app/controls/DiagramPair.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

#include "app/controls/ChartLines.h"
#include "app/controls/Shape.h"
#include "chart/PieFlytt.h"
#include "common/Sectors.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/Screen.h"

namespace {

constexpr int kSwatchSide = 16;

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, int pixels,
              bool bold = false) {
  QLabel* label = platform::NewLabel(parent, "", caption,
                                     platform::PixelFont(platform::kSansFace, pixels, bold));
  label->setObjectName(name);
  return label;
}

}  // namespace

DiagramPair AddDiagramPair(QWidget& owner, QBoxLayout& layout, const QString& firstHeading,
                           const QString& secondHeading, int pieSide) {
  DiagramPair pair;
  // The row keeps to the middle of a window wider than it.
  auto* row = new QHBoxLayout;
  row->setSpacing(18);
  row->addStretch(1);
  const struct {
    TPieFlytt** pie;
    QLabel** heading;
    const QString& text;
  } pies[] = {{&pair.first, &pair.firstHeading, firstHeading},
              {&pair.second, &pair.secondHeading, secondHeading}};
  int number = 1;
  for (const auto& p : pies) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    *p.heading = Label(&owner, QStringLiteral("Label%1").arg(23 + number), p.text, 16, true);
    (*p.heading)->setAlignment(Qt::AlignHCenter);
    column->addWidget(*p.heading);
    *p.pie = new TPieFlytt(&owner);
    (*p.pie)->setObjectName(QStringLiteral("PieFlytt%1").arg(number));
    (*p.pie)->setFixedSize(pieSide, pieSide);
    app::SetSectorChartLook(**p.pie);
    column->addWidget(*p.pie);
    row->addLayout(column);
    ++number;
  }

  // The legend: the sectors' captions and colours in the legend's order.
  auto* legend = new QGridLayout;
  legend->setHorizontalSpacing(8);
  legend->setVerticalSpacing(10);
  const int depth = platform::DisplayBitsPerPixel();
  for (int i = 0; i < kSectorCount; ++i) {
    const SectorFacts& sector = kSectors[static_cast<std::size_t>(i)];
    auto* swatch = new TShape(&owner, platform::ToQColor(DisplayColour(sector.sector, depth)));
    swatch->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    swatch->setFixedSize(kSwatchSide, kSwatchSide);
    auto* caption =
        Label(&owner, QStringLiteral("Label%1").arg(26 + i), QString::fromUtf8(sector.caption), 13);
    caption->setWordWrap(true);
    caption->setFixedWidth(150);
    legend->addWidget(swatch, i, 0, Qt::AlignTop);
    legend->addWidget(caption, i, 1);
  }
  auto* legendColumn = new QVBoxLayout;
  legendColumn->addStretch(1);
  legendColumn->addLayout(legend);
  legendColumn->addStretch(1);
  row->addLayout(legendColumn);
  row->addStretch(1);
  layout.addLayout(row);
  pair.side = legendColumn;
  return pair;
}
