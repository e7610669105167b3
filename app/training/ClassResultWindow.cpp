#include "app/training/ClassResultWindow.h"

#include <cstddef>
#include <exception>
#include <memory>

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLatin1Char>
#include <QList>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "app/commands/PrintCommand.h"
#include "app/commands/SavePdfCommand.h"
#include "app/training/WindowPlace.h"
#include "common/Factors.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "training/ClassResult.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

const QString kDocumentName = QStringLiteral("Resultado da calibração");

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QLabel* PlainLabel(QWidget* parent, const char* name, int pixels, bool bold = false) {
  QLabel* label = platform::NewLabel(parent, name, QString(), PixelFont(kSansFace, pixels, bold));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QString Caption(int factorNumber) {
  return QString::fromUtf8(FactsOf(FactorNumbered(factorNumber)).caption);
}

QStringList StudentRow(const training::StudentResult& row) {
  return {QString::fromStdString(row.student),
          QString::number(row.cases),
          QStringLiteral("%1 de %2").arg(row.exact).arg(row.factors),
          QStringLiteral("%1 de %2").arg(row.withinOne).arg(row.factors),
          KappaText(row.kappa),
          row.passed ? QStringLiteral("sim") : QStringLiteral("não")};
}

QString MissedLine(const training::ClassResult& result, int number) {
  const training::FactorResult& factor = result.factors[static_cast<std::size_t>(number - 1)];
  return QStringLiteral("%1: errado em %2 de %3 respostas")
      .arg(Caption(number))
      .arg(factor.missed)
      .arg(factor.answers);
}

// The confusion table of a factor: a row per reference score, a column per score the class gave
// and one for the scores not given; not-given counts are the factor's, shown on its first row.
QList<QStringList> ConfusionRows(const training::FactorResult& factor, int maximum) {
  QList<QStringList> rows;
  for (int reference = 0; reference <= maximum; ++reference) {
    QStringList cells{QStringLiteral("Referência %1").arg(reference)};
    for (int given = 0; given <= maximum; ++given)
      cells << QString::number(
          factor.confusion[static_cast<std::size_t>(reference)][static_cast<std::size_t>(given)]);
    rows << cells;
  }
  return rows;
}

QStringList ConfusionHeader(int maximum) {
  QStringList header{QString()};
  for (int given = 0; given <= maximum; ++given)
    header << QStringLiteral("Deu %1").arg(given);
  return header;
}

}  // namespace

QString KappaText(const std::optional<double>& kappa) {
  return kappa.has_value()
             ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(kappa.value(), 'f', 2)
             : QStringLiteral("indefinido");
}

TClassResult::TClassResult(QWidget* parent) : QDialog(parent), openPrinter_(platform::OpenPrinter) {
  setObjectName(QStringLiteral("ClassResult"));
  setWindowTitle(QStringLiteral("Resultado da turma"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);
  resize(app::kTrainingDialogSize);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 10, 14, 12);
  root->setSpacing(6);
  folder_ = PlainLabel(this, "Folder", 12);
  root->addWidget(folder_);
  auto* mark = new QHBoxLayout;
  mark->addWidget(platform::NewLabel(this, "PassMarkLabel",
                                     QStringLiteral("Nota de aprovação (kappa ponderado):"),
                                     PixelFont(kSansFace, 13)));
  passMark_ = new QDoubleSpinBox(this);
  passMark_->setObjectName(QStringLiteral("PassMark"));
  passMark_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  passMark_->setRange(0.0, 1.0);
  passMark_->setDecimals(2);
  passMark_->setSingleStep(0.05);
  passMark_->setValue(training::kDefaultPassMark);
  mark->addWidget(passMark_);
  mark->addStretch(1);
  root->addLayout(mark);
  summary_ = PlainLabel(this, "Summary", 13, true);
  root->addWidget(summary_);

  students_ = new QTableWidget(0, 6, this);
  students_->setObjectName(QStringLiteral("Students"));
  students_->setHorizontalHeaderLabels(
      {QStringLiteral("Estudante"), QStringLiteral("Casos"), QStringLiteral("Exata"),
       QStringLiteral("Até um"), QStringLiteral("Kappa ponderado"), QStringLiteral("Aprovado")});
  students_->verticalHeader()->hide();
  students_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  students_->setSelectionMode(QAbstractItemView::NoSelection);
  students_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  students_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  students_->verticalHeader()->setDefaultSectionSize(22);
  root->addWidget(students_, 1);

  root->addWidget(platform::NewLabel(this, "MissedLabel", QStringLiteral("Fatores mais errados:"),
                                     PixelFont(kSansFace, 13, true)));
  missed_ = PlainLabel(this, "Missed", 13);
  root->addWidget(missed_);

  auto* confusionRow = new QHBoxLayout;
  confusionRow->addWidget(platform::NewLabel(this, "ConfusionLabel",
                                             QStringLiteral("Tabela de confusão do fator:"),
                                             PixelFont(kSansFace, 13, true)));
  factor_ = new QComboBox(this);
  factor_->setObjectName(QStringLiteral("FactorChoice"));
  for (int number = 1; number <= kFactorCount; ++number)
    factor_->addItem(Caption(number));
  confusionRow->addWidget(factor_);
  confusionRow->addStretch(1);
  root->addLayout(confusionRow);
  confusion_ = new QTableWidget(this);
  confusion_->setObjectName(QStringLiteral("Confusion"));
  confusion_->verticalHeader()->hide();
  confusion_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  confusion_->setSelectionMode(QAbstractItemView::NoSelection);
  confusion_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  confusion_->verticalHeader()->setDefaultSectionSize(22);
  root->addWidget(confusion_, 1);
  problems_ = PlainLabel(this, "Problems", 12);
  root->addWidget(problems_);

  auto* buttons = new QHBoxLayout;
  print_ = new QPushButton(QStringLiteral("Imprimir"), this);
  print_->setObjectName(QStringLiteral("PrintBtn"));
  savePdf_ = new QPushButton(QStringLiteral("Salvar como PDF"), this);
  savePdf_->setObjectName(QStringLiteral("SavePdfBtn"));
  auto* close = new QPushButton(QStringLiteral("Fechar"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  // Enter closes the window; printing and saving take their own click.
  print_->setAutoDefault(false);
  savePdf_->setAutoDefault(false);
  close->setDefault(true);
  buttons->addWidget(print_);
  buttons->addWidget(savePdf_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  root->addLayout(buttons);

  connect(passMark_, &QDoubleSpinBox::valueChanged, this, [this] { Recompute(); });
  connect(factor_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowConfusion(i); });
  connect(print_, &QPushButton::clicked, this, [this] { Print(); });
  connect(savePdf_, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TClassResult::Load(const QString& folder, const std::vector<training::TrainingCase>& bank) {
  const training::AnswerFolderReading reading =
      training::ReadAnswerFolder(QDir(folder).absolutePath().toStdString());
  LoadAnswers(QStringLiteral("Respostas de %1").arg(QDir::toNativeSeparators(folder)),
              reading.answers, reading.problems, bank);
}

void TClassResult::LoadAnswers(const QString& source,
                               const std::vector<training::StudentAnswer>& answers,
                               const std::vector<std::string>& problems,
                               const std::vector<training::TrainingCase>& bank) {
  answers_ = answers;
  bank_ = bank;
  readProblems_.clear();
  for (const std::string& problem : problems)
    readProblems_ << QString::fromStdString(problem);
  folder_->setText(source);
  Recompute();
}

void TClassResult::Recompute() {
  result_ = training::ResultOfClass(answers_, bank_, passMark_->value());
  students_->setRowCount(static_cast<int>(result_.students.size()));
  for (int r = 0; r < students_->rowCount(); ++r) {
    const QStringList cells = StudentRow(result_.students[static_cast<std::size_t>(r)]);
    for (int c = 0; c < cells.size(); ++c)
      students_->setItem(r, c, Cell(cells[c]));
  }
  summary_->setText(Document().summary.value(1));
  QStringList missed;
  for (const int number : result_.mostMissed)
    missed << MissedLine(result_, number);
  missed_->setText(missed.isEmpty() ? QStringLiteral("nenhum") : missed.join(QLatin1Char('\n')));
  QStringList problems = readProblems_;
  for (const std::string& problem : result_.problems)
    problems << QString::fromStdString(problem);
  problems_->setText(problems.join(QLatin1Char('\n')));
  problems_->setVisible(!problems.isEmpty());
  ShowConfusion(factor_->currentIndex());
}

void TClassResult::ShowConfusion(int factorIndex) {
  if (factorIndex < 0 || factorIndex >= kFactorCount)
    return;
  const int maximum = kFactors[static_cast<std::size_t>(factorIndex)].maximum;
  const training::FactorResult& factor = result_.factors[static_cast<std::size_t>(factorIndex)];
  const QList<QStringList> rows = ConfusionRows(factor, maximum);
  const QStringList header = ConfusionHeader(maximum) << QStringLiteral("Não deu");
  confusion_->setColumnCount(static_cast<int>(header.size()));
  confusion_->setHorizontalHeaderLabels(header);
  confusion_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c)
      confusion_->setItem(r, c, Cell(rows[r][c]));
    confusion_->setItem(r, static_cast<int>(header.size()) - 1,
                        Cell(r == 0 ? QString::number(factor.notGiven) : QString()));
  }
}

report::CalibrationDocument TClassResult::Document() const {
  report::CalibrationDocument document;
  document.date = QLocale(QLocale::Portuguese, QLocale::Brazil)
                      .toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy"));
  int passed = 0;
  int answers = 0;
  for (const training::StudentResult& row : result_.students) {
    passed += row.passed ? 1 : 0;
    answers += row.cases;
  }
  document.summary << QStringLiteral("%1 estudantes, %2 respostas a casos de treino.")
                          .arg(result_.students.size())
                          .arg(answers);
  document.summary << QStringLiteral(
                          "Nota de aprovação: kappa ponderado de %1; alcançada por %2 "
                          "de %3 estudantes.")
                          .arg(KappaText(result_.passMark))
                          .arg(passed)
                          .arg(result_.students.size());
  document.students.header = {QStringLiteral("Estudante"), QStringLiteral("Casos"),
                              QStringLiteral("Exata"),     QStringLiteral("Até um"),
                              QStringLiteral("Kappa"),     QStringLiteral("Aprovado")};
  document.students.columnLefts = {1740, 5200, 6200, 7400, 8600, 9700};
  for (const training::StudentResult& row : result_.students)
    document.students.rows << StudentRow(row);
  for (const int number : result_.mostMissed)
    document.mostMissed << MissedLine(result_, number);
  for (int number = 1; number <= kFactorCount; ++number) {
    const int maximum = FactsOf(FactorNumbered(number)).maximum;
    const training::FactorResult& factor = result_.factors[static_cast<std::size_t>(number - 1)];
    report::CalibrationTable table;
    table.caption = QStringLiteral("%1 (não deu: %2)").arg(Caption(number)).arg(factor.notGiven);
    table.header = ConfusionHeader(maximum);
    table.rows = ConfusionRows(factor, maximum);
    table.columnLefts = {1740, 3800, 4900, 6000, 7100};
    document.confusion << table;
  }
  return document;
}

void TClassResult::SavePdf() {
  const report::CalibrationDocument document = Document();
  app::SavePdf(
      QString(), kDocumentName, QDate::currentDate(), platform::PdfIdentity{},
      [&document](platform::PrinterService& pdf) { report::PrintCalibration(document, pdf); },
      lastFolder_, this);
}

void TClassResult::Print() {
  const report::CalibrationDocument document = Document();
  try {
    // The system's default printer, one copy.
    const std::unique_ptr<platform::PrinterService> printer = openPrinter_({});
    report::PrintCalibration(document, *printer);
    printer->Finish();
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(this, app::CouldNotPrintMessage(error));
  }
}
