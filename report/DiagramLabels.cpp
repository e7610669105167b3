#include "report/DiagramLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/Rounding.h"

namespace report {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;
// The spreading of labels that overlap one another widens their spacing by this much at a time.
constexpr double kSpreadStep = 0.25 * kDegree;
// A moved label looks for its place on rays this far apart, up to this far beside its own, and
// at distances this many report units apart, up to this share of its own distance farther out.
constexpr double kTurnStep = 0.5 * kDegree;
constexpr double kMaxTurn = 60 * kDegree;
constexpr double kDistanceStep = 20;
constexpr double kMaxOutward = 0.6;

bool Empty(const TextBox& box) {
  return box.width <= 0 || box.height <= 0;
}

// The labels as they stand: each one's angle, distance and box.
struct Layout {
  std::vector<double> angle;
  std::vector<double> distance;
  std::vector<TextBox> box;
};

class Placer {
 public:
  Placer(const std::vector<DiagramLabel>& labels, const DiagramScene& scene)
      : labels_(labels),
        scene_(scene),
        n_(static_cast<int>(labels.size())),
        cx_(RoundHalfEvenToInt(scene.clearance * scene.scale.sx)),
        cy_(RoundHalfEvenToInt(scene.clearance * scene.scale.sy)) {
    for (const DiagramLabel& label : labels) {
      layout_.angle.push_back(label.angle);
      layout_.distance.push_back(label.distance);
      layout_.box.push_back(LabelBox(label, scene, label.angle, label.distance));
    }
    home_ = layout_.box;
    for (int i = 0; i < n_; ++i)
      movable_.push_back(CollidesAtHome(i));
  }

  std::vector<TextBox> Place() {
    if (std::find(movable_.begin(), movable_.end(), true) == movable_.end())
      return home_;
    for (int round = 0; round < n_; ++round) {
      const std::vector<std::vector<int>> runs = OverlappingRuns();
      if (runs.empty())
        break;
      for (const std::vector<int>& run : runs)
        Spread(run);
    }
    for (int i = 0; i < n_; ++i) {
      if (movable_[i] && !Clear(i, layout_.box[i]))
        MoveToNearestClearPlace(i);
    }
    return layout_.box;
  }

 private:
  int Next(int i) const { return (i + 1) % n_; }
  int Previous(int i) const { return (i + n_ - 1) % n_; }

  // At its own place: off the page, or over another text or another label.
  bool CollidesAtHome(int i) const {
    const TextBox& box = home_[i];
    if (Empty(box))
      return false;
    if (!InsidePage(box, scene_.pageWidth, scene_.pageHeight))
      return true;
    for (const TextBox& text : scene_.texts) {
      if (Overlap(box, text))
        return true;
    }
    for (int j = 0; j < n_; ++j) {
      if (j != i && Overlap(box, home_[j]))
        return true;
    }
    return false;
  }

  bool HitsPie(const TextBox& box) const {
    for (const KeepOff& disc : scene_.pie) {
      const double x = std::clamp(disc.cx, double(box.left), double(box.Right()));
      const double y = std::clamp(disc.cy, double(box.top), double(box.Bottom()));
      const double u = (x - disc.cx) / disc.rx;
      const double v = (y - disc.cy) / disc.ry;
      if (u * u + v * v < 1)
        return true;
    }
    return false;
  }

  // How far the box lies from the rim of the nearest disc of the pie, device pixels.
  double PieGap(const TextBox& box) const {
    double gap = std::numeric_limits<double>::infinity();
    for (const KeepOff& disc : scene_.pie) {
      const double x = std::clamp(disc.cx, double(box.left), double(box.Right())) - disc.cx;
      const double y = std::clamp(disc.cy, double(box.top), double(box.Bottom())) - disc.cy;
      const double length = std::hypot(x, y);
      if (length == 0)
        return 0;
      // The disc's radius in that direction.
      const double radius = 1 / std::hypot(x / length / disc.rx, y / length / disc.ry);
      gap = std::min(gap, std::max(length - radius, 0.0));
    }
    return gap;
  }

  static double Distance(const TextBox& a, const TextBox& b) {
    const int dx = std::max({a.left - b.Right(), b.left - a.Right(), 0});
    const int dy = std::max({a.top - b.Bottom(), b.top - a.Bottom(), 0});
    return std::hypot(dx, dy);
  }

  // Whether label i could stand at box: inside the page, off the pie, by the clearance off every
  // other label and text, and nearer the pie than any other text, so that it reads as the
  // diagram's and not as part of a text beside it.
  bool Clear(int i, const TextBox& box) const {
    if (!InsidePage(box, scene_.pageWidth, scene_.pageHeight) || HitsPie(box))
      return false;
    const TextBox around = Grown(box, cx_, cy_);
    const double pieGap = PieGap(box);
    for (const TextBox& text : scene_.texts) {
      if (!Empty(text) && (Overlap(around, text) || Distance(box, text) < pieGap))
        return false;
    }
    for (int j = 0; j < n_; ++j) {
      if (j != i && !Empty(layout_.box[j]) && Overlap(around, layout_.box[j]))
        return false;
    }
    return true;
  }

  bool TooClose(const TextBox& a, const TextBox& b) const {
    return !Empty(a) && !Empty(b) && Overlap(Grown(a, cx_, cy_), b);
  }

  // Runs of neighbouring labels, in the sectors' order round the circle, that may move and come
  // too close to one another.
  std::vector<std::vector<int>> OverlappingRuns() const {
    if (n_ < 2)
      return {};
    std::vector<bool> linked(n_, false);  // label i with the next one
    for (int i = 0; i < (n_ == 2 ? 1 : n_); ++i) {
      const int j = Next(i);
      linked[i] = movable_[i] && movable_[j] && TooClose(layout_.box[i], layout_.box[j]);
    }
    int start = 0;
    while (start < n_ && linked[Previous(start)])
      ++start;
    if (start == n_)
      start = 0;  // the whole circle is one run
    std::vector<std::vector<int>> runs;
    std::vector<int> run = {start};
    for (int step = 0; step < n_; ++step) {
      const int i = (start + step) % n_;
      if (linked[i] && step + 1 < n_) {
        run.push_back(Next(i));
        continue;
      }
      if (run.size() > 1)
        runs.push_back(run);
      run = {Next(i)};
    }
    return runs;
  }

  // Angle a shifted by whole turns into (low, low + one turn].
  static double Above(double a, double low) {
    const double shifted = a - kTurn * std::floor((a - low) / kTurn);
    return shifted <= low ? shifted + kTurn : shifted;
  }

  // Angle a shifted by whole turns into [high - one turn, high).
  static double Below(double a, double high) {
    const double shifted = a - kTurn * std::ceil((a - high) / kTurn);
    return shifted >= high ? shifted - kTurn : shifted;
  }

  // Sets the labels of the run apart, evenly round the middle of their own angles, just as far
  // as they need to clear one another, between the labels on either side of the run.
  void Spread(const std::vector<int>& run) {
    const int c = static_cast<int>(run.size());
    std::vector<double> own(c);
    own[0] = labels_[run[0]].angle;
    for (int k = 1; k < c; ++k)
      own[k] = Above(labels_[run[k]].angle, own[k - 1]);
    double centre = 0;
    for (double a : own)
      centre += a / c;
    const bool wholeCircle = c == n_;
    const double before = Below(layout_.angle[Previous(run[0])], own[0]);
    const double after = Above(layout_.angle[Next(run.back())], own[c - 1]);

    std::vector<TextBox> boxes(c);
    std::vector<double> angles(c);
    const double closest = (own[c - 1] - own[0]) / (c - 1);
    const int widenings = static_cast<int>(kTurn / kSpreadStep);
    for (int widening = 0; widening <= widenings; ++widening) {
      const double pitch = closest + widening * kSpreadStep;
      const double half = pitch * (c - 1) / 2;
      double middle = centre;
      if (!wholeCircle) {
        const double lowest = before + pitch + half;
        const double highest = after - pitch - half;
        middle = lowest <= highest ? std::clamp(centre, lowest, highest) : (before + after) / 2;
      }
      bool apart = true;
      for (int k = 0; k < c; ++k) {
        angles[k] = middle - half + k * pitch;
        boxes[k] = LabelBox(labels_[run[k]], scene_, angles[k], layout_.distance[run[k]]);
        if (k > 0 && TooClose(boxes[k - 1], boxes[k]))
          apart = false;
      }
      if (apart || pitch * c >= kTurn)
        break;
    }
    for (int k = 0; k < c; ++k) {
      layout_.angle[run[k]] = angles[k];
      layout_.box[run[k]] = boxes[k];
    }
  }

  // Moves label i to the clear place nearest its own, on its ray or beside it, no nearer the
  // reference point and between the labels on either side, so the sectors' order holds. A label
  // that finds no such place stays where it is.
  void MoveToNearestClearPlace(int i) {
    struct Candidate {
      long long cost;  // squared distance from the label's own place, device pixels
      double angle;
      double distance;
      TextBox box;
    };
    const double current = layout_.angle[i];
    const double low = n_ > 1 ? Below(layout_.angle[Previous(i)], current) : current - kTurn;
    const double high = n_ > 1 ? Above(layout_.angle[Next(i)], current) : current + kTurn;
    const DiagramLabel& label = labels_[i];
    const TextBox& home = home_[i];
    const int turns = static_cast<int>(std::lround(kMaxTurn / kTurnStep));
    const int outwards = static_cast<int>(label.distance * kMaxOutward / kDistanceStep);
    std::vector<Candidate> candidates;
    for (int out = 0; out <= outwards; ++out) {
      for (int turn = -turns; turn <= turns; ++turn) {
        const double a = current + turn * kTurnStep;
        if (a <= low || a >= high)
          continue;
        const double d = layout_.distance[i] + out * kDistanceStep;
        const TextBox box = LabelBox(label, scene_, a, d);
        const long long dx = box.left - home.left;
        const long long dy = box.top - home.top;
        candidates.push_back(Candidate{dx * dx + dy * dy, a, d, box});
      }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.cost < y.cost; });
    for (const Candidate& candidate : candidates) {
      if (Clear(i, candidate.box)) {
        layout_.angle[i] = candidate.angle;
        layout_.distance[i] = candidate.distance;
        layout_.box[i] = candidate.box;
        return;
      }
    }
  }

  const std::vector<DiagramLabel>& labels_;
  const DiagramScene& scene_;
  int n_;
  int cx_;
  int cy_;
  Layout layout_;
  std::vector<TextBox> home_;
  std::vector<bool> movable_;
};

}  // namespace

TextBox LabelBox(const DiagramLabel& label, const DiagramScene& scene, double angle,
                 double distance) {
  return TextBox{RoundHalfEvenToInt((std::cos(angle) * distance * label.stretch + scene.originX) *
                                    scene.scale.sx),
                 RoundHalfEvenToInt((scene.originY - std::sin(angle) * distance * label.stretch) *
                                    scene.scale.sy),
                 label.width, label.height};
}

std::vector<TextBox> PlaceDiagramLabels(const std::vector<DiagramLabel>& labels,
                                        const DiagramScene& scene) {
  return Placer(labels, scene).Place();
}

}  // namespace report
