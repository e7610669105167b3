#include "app/simulation/Comparison.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLatin1Char>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include "app/controls/ChartLines.h"
#include "app/controls/DiagramPair.h"
#include "app/simulation/ScoreShown.h"
#include "chart/PieFlytt.h"
#include "model/Comparison.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, bool bold = false) {
  QLabel* label = platform::NewLabel(parent, "", caption, PixelFont(kSansFace, 13, bold));
  label->setObjectName(name);
  return label;
}

QString TrendText(RiskModel::ScoreTrend trend) {
  const std::string_view word = RiskModel::TrendWord(trend);
  return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

QString ChangeText(Sector sector, long long points) {
  return QString::fromStdString(RiskModel::ChangeText(sector, points));
}

}  // namespace

QString DateText(const std::chrono::year_month_day& date) {
  return QString::fromStdString(RiskModel::DateText(date));
}

QString PointsText(long long points) {
  return QString::fromStdString(RiskModel::PointsText(points));
}

QString ComparisonSummary(long long thenChance, long long nowChance,
                          const std::chrono::year_month_day& thenDate,
                          const std::chrono::year_month_day& nowDate,
                          const std::chrono::year_month_day& today) {
  const QString when =
      nowDate == today ? QStringLiteral("hoje") : QStringLiteral("em ") + DateText(nowDate);
  return QStringLiteral("Chance de evitar novas cavidades: %1% em %2, %3% %4 (%5)")
      .arg(thenChance)
      .arg(DateText(thenDate))
      .arg(nowChance)
      .arg(when, PointsText(nowChance - thenChance));
}

QString LaterPreviousNotice(const std::chrono::year_month_day& previousDate,
                            const std::chrono::year_month_day& currentDate) {
  return QStringLiteral(
             "A avaliação aberta para comparar, de %1, é posterior à atual, de %2:\nas duas "
             "aparecem em ordem de data.")
      .arg(DateText(previousDate), DateText(currentDate));
}

TComparison::TComparison(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Comparison"));
  setWindowTitle(QStringLiteral("Comparação com a avaliação anterior"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 10, 14, 12);
  root->setSpacing(8);
  const DiagramPair pair = AddDiagramPair(*this, *root, QString(), QString());
  then_ = pair.first;
  now_ = pair.second;
  thenHeading_ = pair.firstHeading;
  nowHeading_ = pair.secondHeading;

  summary_ = platform::NewLabel(this, "", QString(), PixelFont(kSansFace, 16, true));
  summary_->setObjectName(QStringLiteral("Summary"));
  summary_->setAlignment(Qt::AlignCenter);
  root->addWidget(summary_);

  auto* tables = new QHBoxLayout;
  tables->setSpacing(28);
  auto* sectors = new QGridLayout;
  sectors->setHorizontalSpacing(12);
  sectors->setVerticalSpacing(3);
  const char* sectorHeaders[] = {"Setor", "Antes", "Hoje", "Mudança"};
  for (int c = 0; c < 4; ++c)
    sectors->addWidget(Label(this, QStringLiteral("SectorHeader%1").arg(c + 1),
                             QString::fromUtf8(sectorHeaders[c]), true),
                       0, c);
  for (int i = 1; i <= kSectorCount; ++i) {
    const SectorFacts& facts = kSectors[static_cast<std::size_t>(i - 1)];
    auto* caption =
        Label(this, QStringLiteral("SectorCaption%1").arg(i), QString::fromUtf8(facts.caption));
    caption->setWordWrap(true);
    caption->setFixedWidth(170);
    sectors->addWidget(caption, i, 0);
    sectorThen_[i - 1] = Label(this, QStringLiteral("SectorThen%1").arg(i), QString());
    sectorNow_[i - 1] = Label(this, QStringLiteral("SectorNow%1").arg(i), QString());
    sectorChange_[i - 1] = Label(this, QStringLiteral("SectorChange%1").arg(i), QString());
    sectors->addWidget(sectorThen_[i - 1], i, 1);
    sectors->addWidget(sectorNow_[i - 1], i, 2);
    sectors->addWidget(sectorChange_[i - 1], i, 3);
  }
  tables->addLayout(sectors);

  auto* factors = new QGridLayout;
  factors->setHorizontalSpacing(12);
  factors->setVerticalSpacing(3);
  const char* factorHeaders[] = {"Fator", "Antes", "Hoje", ""};
  for (int c = 0; c < 4; ++c)
    factors->addWidget(Label(this, QStringLiteral("FactorHeader%1").arg(c + 1),
                             QString::fromUtf8(factorHeaders[c]), true),
                       0, c);
  for (int k = 1; k <= kFactorCount; ++k) {
    factors->addWidget(Label(this, QStringLiteral("Factor%1").arg(k),
                             QString::fromUtf8(FactsOf(FactorNumbered(k)).caption)),
                       k, 0);
    thenScore_[k - 1] = Label(this, QStringLiteral("Then%1").arg(k), QString());
    nowScore_[k - 1] = Label(this, QStringLiteral("Now%1").arg(k), QString());
    trend_[k - 1] = Label(this, QStringLiteral("Trend%1").arg(k), QString());
    factors->addWidget(thenScore_[k - 1], k, 1);
    factors->addWidget(nowScore_[k - 1], k, 2);
    factors->addWidget(trend_[k - 1], k, 3);
  }
  tables->addLayout(factors);
  root->addLayout(tables);

  auto* ok =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setFont(PixelFont(kSansFace, 16));
  ok->setFixedSize(103, 39);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  root->addWidget(ok, 0, Qt::AlignRight);
}

void TComparison::Load(const RiskModel::Assessment& previous, const RiskModel::Assessment& current,
                       const std::chrono::year_month_day& today) {
  const RiskModel::InDateOrder ordered = RiskModel::OrderedByDate(previous, current);
  const RiskModel::Assessment& then = ordered.then;
  const RiskModel::Assessment& now = ordered.now;
  thenHeading_->setText(DateText(then.date));
  nowHeading_->setText((now.date == today ? QStringLiteral("Hoje, ") : QStringLiteral("Em ")) +
                       DateText(now.date));
  const std::optional<RiskModel::Comparison> comparison = RiskModel::Compare(then, now);
  const std::optional<RiskModel::SectorResult> thenResult = RiskModel::ResultOf(then);
  const std::optional<RiskModel::SectorResult> nowResult = RiskModel::ResultOf(now);
  then_->LoadValues(thenResult ? app::ChartLines(RiskModel::PercentsBySector(*thenResult))
                               : QStringList());
  now_->LoadValues(nowResult ? app::ChartLines(RiskModel::PercentsBySector(*nowResult))
                             : QStringList());
  for (int k = 1; k <= kFactorCount; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    thenScore_[index]->setText(ScoreShown(then.scores[index]));
    nowScore_[index]->setText(ScoreShown(now.scores[index]));
    trend_[index]->setText(comparison ? TrendText(comparison->factor[index]) : QString());
  }
  for (std::size_t i = 0; i < kSectors.size(); ++i) {
    const Sector sector = kSectors[i].sector;
    if (!comparison) {
      sectorThen_[i]->clear();
      sectorNow_[i]->clear();
      sectorChange_[i]->clear();
      continue;
    }
    const RiskModel::SectorChange& change = comparison->sector[IndexOf(sector)];
    sectorThen_[i]->setText(QStringLiteral("%1%").arg(change.then));
    sectorNow_[i]->setText(QStringLiteral("%1%").arg(change.now));
    sectorChange_[i]->setText(ChangeText(sector, change.points));
  }
  if (comparison) {
    const RiskModel::SectorChange& chance = comparison->sector[IndexOf(Sector::Chance)];
    QString summary = ComparisonSummary(chance.then, chance.now, then.date, now.date, today);
    if (ordered.swapped)
      summary += QLatin1Char('\n') + LaterPreviousNotice(previous.date, current.date);
    summary_->setText(summary);
  } else {
    summary_->clear();
  }
}
