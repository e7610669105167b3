#pragma once

#include <vector>

#include <QSize>
#include <QWidget>

#include "chart/TrendGeometry.h"
#include "platform/Canvas.h"

class QPaintEvent;

// The trend of a patient's visits on the screen: the chance to avoid new cavities and the four
// risk sectors over the visits' days, to scale (TrendGeometry.h), on a white panel, in the
// sectors' colours for the display's depth and the labels in the widget's font. Its minimum size
// is fixed, small enough for the patients' window on a 1366 x 768 screen.
class TrendView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMinimumWidth = 480;
  static constexpr int kMinimumHeight = 240;
  // What the panel keeps around the trend, pixels.
  static constexpr int kPadding = 8;

  explicit TrendView(QWidget* parent = nullptr);

  // The visits to show, in any order; repaints.
  void SetPoints(std::vector<chart::TrendPoint> points);
  const std::vector<chart::TrendPoint>& Points() const { return points_; }

  // The lengths of the trend on the screen, in the widget's pixels.
  static chart::TrendLengths ScreenLengths();

  // Draws the panel and the trend on any canvas, in the widget's coordinates.
  void PaintOn(platform::Canvas& canvas) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<chart::TrendPoint> points_;
};
