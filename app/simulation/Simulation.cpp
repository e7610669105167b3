#include "app/simulation/Simulation.h"

#include <string>
#include <utility>

#include <QShowEvent>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringList>
#include <QStyle>

#include "app/commands/PatientPageCommand.h"
#include "app/controls/ChartLines.h"
#include "app/controls/DiagramPair.h"
#include "app/session/PatientSession.h"
#include "app/simulation/LeverBar.h"
#include "app/simulation/ScoreShown.h"
#include "chart/PieFlytt.h"
#include "common/Rounding.h"
#include "common/Sectors.h"
#include "model/ScoreText.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

constexpr int kTargetWidth = 64;
// A target's row: its box as high as the bar beside it, and a pixel between rows.
constexpr int kRowHeight = 24;

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, int pixels,
              bool bold = false) {
  QLabel* label = platform::NewLabel(parent, "", caption, PixelFont(kSansFace, pixels, bold));
  label->setObjectName(name);
  return label;
}

QString FactorCaption(RiskFactor factor) {
  return QString::fromUtf8(FactsOf(factor).caption);
}

// Why some factors have no target, naming them as the factor rows do.
QString NoTargetNote() {
  QStringList captions;
  for (const FactorFacts& facts : kFactors)
    if (!facts.changeableByPrevention)
      captions << QString::fromUtf8(facts.caption);
  QString names = captions.join(QStringLiteral(", "));
  const qsizetype last = names.lastIndexOf(QStringLiteral(", "));
  if (last >= 0)
    names.replace(last, 2, QStringLiteral(" e "));
  return names + QStringLiteral(
                     " não têm meta nem barra: registram a história do paciente e o parecer do "
                     "examinador, que as medidas preventivas não mudam.");
}

QString SummaryText(double todayChance, double goalChance) {
  return QStringLiteral("Chance de evitar novas cavidades: %1% hoje, %2% com as metas")
      .arg(QString::fromStdString(RoundedPercentText(todayChance)),
           QString::fromStdString(RoundedPercentText(goalChance)));
}

}  // namespace

TSimulation::TSimulation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Simulation"));
  setWindowTitle(QStringLiteral("Simulação das medidas preventivas"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);

  // The diagrams with the legend and the page's buttons beside them, then the summary, the
  // factor table with the key to its bars, and the note with OK: tight enough to fit a laptop's
  // screen at a large display scale.
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 8, 14, 10);
  root->setSpacing(6);
  BuildDiagrams(*root);

  summary_ = Label(this, QStringLiteral("Label21"), QString(), 16, true);
  summary_->setAlignment(Qt::AlignCenter);
  root->addWidget(summary_);

  auto* table = new QGridLayout;
  table->setHorizontalSpacing(14);
  table->setVerticalSpacing(1);
  BuildFactorTable(*table);
  root->addLayout(table);

  auto* key = Label(this, QStringLiteral("Label23"),
                    QStringLiteral("A barra inteira é tudo o que falta até 100%; 1, 2 e 3 marcam "
                                   "os três maiores ganhos, e ganhos iguais têm o mesmo número."),
                    13);
  // One line: the window is as wide as the key.
  root->addWidget(key);
  auto* note = Label(this, QStringLiteral("Label22"), NoTargetNote(), 13);
  note->setWordWrap(true);

  okBtn_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setFont(PixelFont(kSansFace, 16));
  okBtn_->setFixedSize(103, 39);
  okBtn_->setDefault(true);
  okBtn_->setAutoDefault(false);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(16);
  bottom->addWidget(note, 1);
  bottom->addWidget(okBtn_, 0, Qt::AlignBottom);
  root->addLayout(bottom);

  // The keyboard reaches the targets in the order of the factors, then OK.
  QWidget* previous = nullptr;
  for (QSpinBox* target : spinEdit_) {
    if (target == nullptr)
      continue;
    if (previous != nullptr)
      setTabOrder(previous, target);
    previous = target;
  }
  for (QPushButton* button : pageButton_) {
    if (previous != nullptr)
      setTabOrder(previous, button);
    previous = button;
  }
  setTabOrder(previous, okBtn_);

  setFixedSize(sizeHint());
}

void TSimulation::BuildDiagrams(QBoxLayout& layout) {
  const DiagramPair pair = AddDiagramPair(*this, layout, QStringLiteral("Atual"),
                                          QStringLiteral("Meta"), kCompactDiagramSide);
  pieFlytt1_ = pair.first;
  pieFlytt2_ = pair.second;
  // The patient's page shows both diagrams: its buttons stand under their legend.
  BuildPageButtons(*pair.side);
}

void TSimulation::BuildFactorTable(QGridLayout& table) {
  const char* headers[] = {"Fator", "Atual", "Meta",
                           "Ganho do setor verde se só este fator caísse para 0"};
  for (int column = 0; column < 4; ++column) {
    auto* header = Label(this, QStringLiteral("Header%1").arg(column + 1),
                         QString::fromUtf8(headers[column]), 13, true);
    table.addWidget(header, 0, column, column == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  for (int k = 1; k <= kFactorCount; ++k) {
    const FactorFacts& facts = FactsOf(FactorNumbered(k));
    table.addWidget(Label(this, QStringLiteral("Label%1").arg(k), FactorCaption(facts.factor), 13),
                    k, 0);
    scoreLabel_[k - 1] =
        Label(this, QStringLiteral("Label%1").arg(kFactorCount + k), QString(), 13);
    // Room for the widest score shown, whatever the patient loaded later.
    scoreLabel_[k - 1]->setMinimumWidth(
        scoreLabel_[k - 1]->fontMetrics().horizontalAdvance(ScoreShown(std::string(kBlankScore))));
    table.addWidget(scoreLabel_[k - 1], k, 1);
    if (!facts.changeableByPrevention)
      continue;

    auto* target = new QSpinBox(this);
    target->setObjectName(QStringLiteral("SpinEdit%1").arg(k));
    target->setFont(PixelFont(kSansFace, 15));
    target->setFixedSize(kTargetWidth, kRowHeight);
    target->setAlignment(Qt::AlignCenter);
    target->setAccessibleName(QStringLiteral("Meta: ") + FactorCaption(facts.factor));
    connect(target, &QSpinBox::valueChanged, this, [this, k] { SpinEditChange(k); });
    table.addWidget(target, k, 2, Qt::AlignHCenter);
    spinEdit_[k - 1] = target;

    auto* bar = new TLeverBar(this);
    bar->setObjectName(QStringLiteral("LeverBar%1").arg(k));
    bar->setFixedSize(bar->sizeHint());
    table.addWidget(bar, k, 3);
    leverBar_[k - 1] = bar;
  }
}

void TSimulation::BuildPageButtons(QBoxLayout& layout) {
  const struct {
    const char* name;
    const char* caption;
    void (TSimulation::*run)();
  } buttons[] = {
      {"PrintPatientPage", "Imprimir orientações", &TSimulation::PrintPatientPageClick},
      {"SavePatientPage", "Salvar orientações como PDF", &TSimulation::SavePatientPageClick},
      {"PreviewPatientPage", "Visualizar orientações", &TSimulation::PreviewPatientPageClick},
  };
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  std::size_t i = 0;
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setFont(PixelFont(kSansFace, 13));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, b.run);
    column->addWidget(button);
    pageButton_[i++] = button;
  }
  layout.addLayout(column);
}

void TSimulation::Load(const RiskModel::Scenario& now) {
  now_ = now;
  today_ = RiskModel::ResultFor(now_);
  const std::vector<RiskModel::Lever> levers = RiskModel::PreventionLevers(now_);
  const double room = today_ ? 100 - today_->Chance : 0;
  for (int k = 1; k <= kFactorCount; ++k) {
    const std::string& score = now_.scores[static_cast<std::size_t>(k - 1)];
    scoreLabel_[k - 1]->setText(ScoreShown(score));
    QSpinBox* target = spinEdit_[k - 1];
    if (target == nullptr)
      continue;
    const std::optional<int> given = RiskModel::ReadWholeNumber(score);
    const QSignalBlocker quiet(target);
    // A factor not given may stay without a target; a given one has a score to start from.
    const RiskModel::TargetRange range = RiskModel::TargetRangeOf(now_, FactorNumbered(k));
    target->setRange(given ? range.lowest : kNoTarget, range.highest);
    // The box shows this text at its minimum, which is "no target" only for a factor not given.
    target->setSpecialValueText(given ? QString() : QStringLiteral("—"));
    target->setValue(given.value_or(kNoTarget));
    leverBar_[k - 1]->SetLever(std::nullopt, room, 0, false);  // until its lever says more
  }
  for (const RiskModel::Lever& lever : levers) {
    const int k = NumberOf(lever.factor);
    const bool alreadyZero =
        RiskModel::ReadWholeNumber(now_.scores[static_cast<std::size_t>(k - 1)]) == 0;
    leverBar_[k - 1]->SetLever(lever.gain, room, lever.rank, alreadyZero);
  }
  pieFlytt1_->LoadValues(today_ ? app::ChartLines(RiskModel::PercentsBySector(*today_))
                                : QStringList());
  for (QPushButton* button : pageButton_)
    button->setEnabled(today_.has_value());
  UpdateGoal();
}

RiskModel::Scenario TSimulation::Targets() const {
  RiskModel::Scenario goal = now_;
  for (int k = 1; k <= kFactorCount; ++k) {
    const QSpinBox* target = spinEdit_[k - 1];
    if (target != nullptr && target->value() != kNoTarget)
      goal = RiskModel::WithScore(goal, FactorNumbered(k), target->value());
  }
  return goal;
}

app::DocumentRequest TSimulation::PageRequest() const {
  app::DocumentRequest request;
  request.assessment.scores = now_.scores;
  request.assessment.country = now_.country;
  request.assessment.group = now_.group;
  request.assessment.date = RiskModel::VisitDay(notes_.dateText, app::Today());
  request.notes = notes_;
  if (today_) {
    request.result = *today_;
    request.targets = Targets();
  }
  return request;
}

void TSimulation::PrintPatientPageClick() {
  if (today_)
    app::RunPrintPatientPage(PageRequest(), openPrinter_, this);
}

void TSimulation::SavePatientPageClick() {
  if (today_)
    app::RunSavePatientPage(PageRequest(), *pdfFolder_, this);
}

void TSimulation::PreviewPatientPageClick() {
  if (today_)
    app::RunPreviewPatientPage(PageRequest(), this);
}

void TSimulation::SpinEditChange(int) {
  UpdateGoal();
}

void TSimulation::UpdateGoal() {
  const std::optional<RiskModel::SectorResult> goal = RiskModel::ResultFor(Targets());
  if (!today_ || !goal) {
    pieFlytt2_->LoadValues(QStringList());
    summary_->clear();
    return;
  }
  pieFlytt2_->LoadValues(app::ChartLines(RiskModel::PercentsBySector(*goal)));
  summary_->setText(SummaryText(today_->Chance, goal->Chance));
}

void TSimulation::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  for (QSpinBox* target : spinEdit_) {
    if (target != nullptr) {
      target->setFocus(Qt::TabFocusReason);
      break;
    }
  }
}
