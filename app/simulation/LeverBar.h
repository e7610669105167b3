#pragma once

#include <optional>

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

// One preventive lever's bar in the simulation window: how many percentage points the green
// sector would gain if only this factor went to 0. The whole track is what is left to gain, up
// to 100 %; a rank disc marks the three largest gains. A factor not given has no gain to show:
// its row says that it needs a score instead.
namespace app {

// The figure beside the bar: the gain rounded as every percentage of the windows is, with a "+"
// for any gain above zero ("+27 p.p.", "+0 p.p." for a gain below half a point, "0 p.p.",
// "-5 p.p."); "já está em 0" for a factor that already scores 0; for no gain (a factor not
// given), that a score is needed.
QString GainText(std::optional<double> gain, bool alreadyZero);

struct LeverBarPlan {
  QRect badge;   // the rank disc; empty when the lever is not ranked
  QRect track;   // the room from today's chance up to 100 %
  QRect bar;     // the gain's part of the track, from its left end; empty for no gain
  QRect figure;  // the figure's text box, right of the track
};

// The places in a bar control of the given size. `room` is what is left to gain (100 minus
// today's chance); a gain at or below zero has no bar, and the bar never outgrows the track.
// Without a gain there is neither track nor badge, and the figure takes the whole control.
LeverBarPlan PlanLeverBar(QSize size, std::optional<double> gain, double room, int rank);

}  // namespace app

class TLeverBar : public QWidget {
  Q_OBJECT

 public:
  explicit TLeverBar(QWidget* parent);

  // gain: percentage points, nothing for a factor not given; room: 100 minus today's chance;
  // rank 1..3 or 0.
  void SetLever(std::optional<double> gain, double room, int rank, bool alreadyZero);

  std::optional<double> Gain() const { return gain_; }
  int Rank() const { return rank_; }
  QString Figure() const { return app::GainText(gain_, alreadyZero_); }
  app::LeverBarPlan Plan() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<double> gain_;
  double room_ = 0;
  int rank_ = 0;
  bool alreadyZero_ = false;
};
