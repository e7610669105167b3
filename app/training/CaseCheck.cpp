#include "app/training/CaseCheck.h"

#include <cstddef>
#include <optional>

#include <QBoxLayout>
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "app/controls/ChartLines.h"
#include "app/controls/DiagramPair.h"
#include "app/training/WindowPlace.h"
#include "chart/PieFlytt.h"
#include "model/Assessment.h"
#include "model/RiskModel.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "training/CaseCheck.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QString ChoiceName(std::uint8_t choice) {
  const std::string_view caption = RiskModel::ChoiceCaption(choice);
  return caption.empty()
             ? QStringLiteral("nenhuma")
             : QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())).trimmed();
}

RiskModel::Assessment AssessmentOf(const training::StudentAnswer& answer) {
  RiskModel::Assessment assessment;
  for (std::size_t i = 0; i < kFactorCount; ++i) {
    const std::optional<int>& score = answer.scores[i];
    assessment.scores[i] =
        score.has_value() ? std::to_string(score.value()) : std::string(kBlankScore);
  }
  assessment.country = answer.country;
  assessment.group = answer.group;
  return assessment;
}

RiskModel::Assessment AssessmentOf(const training::ReferenceAnswer& reference) {
  RiskModel::Assessment assessment;
  for (std::size_t i = 0; i < kFactorCount; ++i)
    assessment.scores[i] = std::to_string(reference.scores[i]);
  assessment.country = reference.country;
  assessment.group = reference.group;
  return assessment;
}

}  // namespace

QString AgreementText(int exact, int withinOne) {
  return QStringLiteral("Concordância exata: %1 de %2 fatores · com diferença de até um: %3 de %2")
      .arg(exact)
      .arg(kFactorCount)
      .arg(withinOne);
}

TCaseCheck::TCaseCheck(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CaseCheck"));
  setWindowTitle(QStringLiteral("Conferir a resposta"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);
  resize(app::kTrainingDialogSize);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 10, 14, 12);
  root->setSpacing(6);
  title_ = platform::NewLabel(this, "CaseTitle", QString(), PixelFont(kSansFace, 16, true));
  title_->setTextFormat(Qt::PlainText);
  root->addWidget(title_);
  const DiagramPair pair =
      AddDiagramPair(*this, *root, QStringLiteral("Sua resposta"), QStringLiteral("Referência"));
  studentPie_ = pair.first;
  referencePie_ = pair.second;
  studentHeading_ = pair.firstHeading;

  agreement_ = platform::NewLabel(this, "Agreement", QString(), PixelFont(kSansFace, 15, true));
  agreement_->setAlignment(Qt::AlignCenter);
  root->addWidget(agreement_);
  choices_ = platform::NewLabel(this, "Choices", QString(), PixelFont(kSansFace, 13));
  choices_->setWordWrap(true);
  choices_->setTextFormat(Qt::PlainText);
  root->addWidget(choices_);

  table_ = new QTableWidget(kFactorCount, 4, this);
  table_->setObjectName(QStringLiteral("CheckTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Fator"), QStringLiteral("Sua"),
                                     QStringLiteral("Ref."),
                                     QStringLiteral("Justificativa da referência")});
  table_->verticalHeader()->hide();
  table_->setWordWrap(true);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  root->addWidget(table_, 1);

  auto* close = new QPushButton(QStringLiteral("Fechar"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  root->addWidget(close, 0, Qt::AlignRight);
}

void TCaseCheck::Load(const training::TrainingCase& trainingCase,
                      const training::StudentAnswer& answer) {
  title_->setText(QString::fromStdString(trainingCase.text.title));
  const training::CaseCheck check = training::CheckAnswer(answer, trainingCase.reference);
  agreement_->setText(AgreementText(check.exact, check.withinOne));
  choices_->setText(QStringLiteral("País/Área: sua escolha %1, referência %2. Grupo: sua escolha "
                                   "%3, referência %4.")
                        .arg(ChoiceName(answer.country), ChoiceName(trainingCase.reference.country),
                             ChoiceName(answer.group), ChoiceName(trainingCase.reference.group)));
  const QColor missed(255, 214, 214);
  const QColor near(255, 244, 200);
  for (int row = 0; row < kFactorCount; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const training::FactorCheck& factor = check.factors[index];
    table_->setItem(row, 0, Cell(QString::fromUtf8(kFactors[index].caption)));
    table_->setItem(row, 1,
                    Cell(factor.student ? QString::number(*factor.student) : QStringLiteral("-")));
    table_->setItem(row, 2, Cell(QString::number(factor.reference)));
    table_->setItem(row, 3, Cell(QString::fromStdString(trainingCase.reference.rationale[index])));
    const int distance = factor.student ? std::abs(*factor.student - factor.reference) : 9;
    if (distance != 0)
      for (int column = 0; column < 4; ++column)
        table_->item(row, column)->setBackground(QBrush(distance == 1 ? near : missed));
  }
  table_->resizeRowsToContents();
  const std::optional<RiskModel::SectorResult> student = RiskModel::ResultOf(AssessmentOf(answer));
  const std::optional<RiskModel::SectorResult> reference =
      RiskModel::ResultOf(AssessmentOf(trainingCase.reference));
  studentHeading_->setText(student ? QStringLiteral("Sua resposta")
                                   : QStringLiteral("Sua resposta (escores de menos)"));
  studentPie_->LoadValues(student ? app::ChartLines(RiskModel::PercentsBySector(*student))
                                  : QStringList());
  referencePie_->LoadValues(reference ? app::ChartLines(RiskModel::PercentsBySector(*reference))
                                      : QStringList());
}
