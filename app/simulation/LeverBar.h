#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// One preventive lever's bar in the simulation window: how many percentage points the green
// sector would gain if only this factor went to 0. The whole track is what is left to gain, up
// to 100 %; a rank disc marks the three largest gains.
namespace app {

// The figure beside the bar: the gain rounded as every percentage of the windows is, with a "+"
// for any gain above zero ("+27 p.p.", "+0 p.p." for a gain below half a point, "0 p.p.",
// "-5 p.p."); "já em 0" for a factor that already scores 0.
QString GainText(double gain, bool alreadyZero);

struct LeverBarPlan {
  QRect badge;   // the rank disc; empty when the lever is not ranked
  QRect track;   // the room from today's chance up to 100 %
  QRect bar;     // the gain's part of the track, from its left end; empty for no gain
  QRect figure;  // the figure's text box, right of the track
};

// The places in a bar control of the given size. `room` is what is left to gain (100 minus
// today's chance); a gain at or below zero has no bar, and the bar never outgrows the track.
LeverBarPlan PlanLeverBar(QSize size, double gain, double room, int rank);

}  // namespace app

class TLeverBar : public QWidget {
  Q_OBJECT

 public:
  explicit TLeverBar(QWidget* parent);

  // gain: percentage points; room: 100 minus today's chance; rank 1..3 or 0.
  void SetLever(double gain, double room, int rank, bool alreadyZero);

  double Gain() const { return gain_; }
  int Rank() const { return rank_; }
  QString Figure() const { return app::GainText(gain_, alreadyZero_); }
  app::LeverBarPlan Plan() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double gain_ = 0;
  double room_ = 0;
  int rank_ = 0;
  bool alreadyZero_ = false;
};
