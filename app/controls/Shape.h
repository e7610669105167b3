#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

// A square swatch drawn as a rectangle: an outline of the pen's width in the pen's colour around
// a fill in the brush's colour. The outline is centred on the rectangle's edge, so a pen as wide
// as half the square covers the square entirely. The swatch is under the pointer like any control
// (it takes the pointer's events), so the hint pop-up of the panel behind it does not show through.
class TShape : public QWidget {
  Q_OBJECT

 public:
  TShape(QWidget* parent, const QColor& colour);

  int PenWidth() const { return penWidth_; }
  QColor PenColour() const { return penColour_; }
  QColor BrushColour() const { return brushColour_; }
  void SetPen(int width, const QColor& colour);
  void SetBrushColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int penWidth_ = 1;
  QColor penColour_;
  QColor brushColour_;
};
