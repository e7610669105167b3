#pragma once

#include <array>

#include <QDialog>
#include <QString>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "model/Assessment.h"

class QLabel;
class TPieFlytt;

// A date as the program prints it: dd/mm/aaaa.
QString DateText(const std::chrono::year_month_day& date);

// The comparison's summary line: "Chance de evitar novas cavidades: 45% em 12/03/2026, 62% hoje
// (+17 p.p.)", or "... 62% em 02/07/2027 (+17 p.p.)" when the later assessment is not of today.
QString ComparisonSummary(long long thenChance, long long nowChance,
                          const std::chrono::year_month_day& thenDate,
                          const std::chrono::year_month_day& nowDate,
                          const std::chrono::year_month_day& today);

// What the comparison says when the assessment opened to compare with is later than the current
// one: both dates, and that the two are shown in date order.
QString LaterPreviousNotice(const std::chrono::year_month_day& previousDate,
                            const std::chrono::year_month_day& currentDate);

// A change in percentage points with its sign: "+17 p.p.", "-3 p.p.", "0 p.p.".
QString PointsText(long long points);

// "Comparação com a avaliação anterior": the diagram of the previous assessment beside today's,
// with the main chart's look and headed by their dates; per sector the percentages then and now
// and the change; per factor the score then and now, marked better, worse or the same; and the
// summary of the chance. It computes on the two assessments it is given and changes nothing.
//
// Controls, named for the tests: PieFlytt1 (then), PieFlytt2 (now), the summary Summary, per
// sector i (1..5, legend order) the change SectorChange<i>, per factor k the scores Then<k> and
// Now<k> and the mark Trend<k>, OKBtn.
class TComparison : public QDialog {
  Q_OBJECT

 public:
  explicit TComparison(QWidget* parent = nullptr);

  // Shows the assessment opened to compare with and the current one, the earlier first (a
  // previous assessment later than the current one is pointed out in the summary); both must
  // compute a result, else the window shows nothing. `today` says which day reads "Hoje".
  void Load(const RiskModel::Assessment& previous, const RiskModel::Assessment& current,
            const std::chrono::year_month_day& today);

  TPieFlytt* PieFlytt1() const { return then_; }
  TPieFlytt* PieFlytt2() const { return now_; }
  QLabel* Summary() const { return summary_; }
  QLabel* SectorChange(int i) const { return sectorChange_[i - 1]; }
  QLabel* ThenScore(int k) const { return thenScore_[k - 1]; }
  QLabel* NowScore(int k) const { return nowScore_[k - 1]; }
  QLabel* Trend(int k) const { return trend_[k - 1]; }

 private:
  TPieFlytt* then_ = nullptr;
  TPieFlytt* now_ = nullptr;
  QLabel* thenHeading_ = nullptr;
  QLabel* nowHeading_ = nullptr;
  QLabel* summary_ = nullptr;
  std::array<QLabel*, kSectorCount> sectorThen_{};
  std::array<QLabel*, kSectorCount> sectorNow_{};
  std::array<QLabel*, kSectorCount> sectorChange_{};
  std::array<QLabel*, kFactorCount> thenScore_{};
  std::array<QLabel*, kFactorCount> nowScore_{};
  std::array<QLabel*, kFactorCount> trend_{};
};
