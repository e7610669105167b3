#pragma once

// The main window with the "Abrir avaliação" dialog answered by the test, and what opening reads
// and changes: the assessments to open, the PDFs to open them from, and the window's state to see
// that nothing moved.

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "CommandFixture.h"
#include "app/commands/PrintSteps.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/documents/DocumentRequest.h"
#include "chart/PieFlytt.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"
#include "platform/PdfIdentity.h"
#include "platform/QPrinterService.h"
#include "report/PageScale.h"

namespace open_fixture {

// 2 1 3 2 1 2 0 - - 1 with both choices "Alto risco", of 12/03/2026.
inline RiskModel::Assessment Earlier() {
  RiskModel::Assessment a;
  a.scores = {"2", "1", "3", "2", "1", "2", "0", " ", " ", "1"};
  a.country = 3;
  a.group = 3;
  a.date = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                       std::chrono::day{12}};
  return a;
}

// Ten score characters ('_' for a blank) with the two choices, of 12/03/2026.
inline RiskModel::Assessment AssessmentOf(const char* scores, std::uint8_t country,
                                          std::uint8_t group) {
  RiskModel::Assessment a = Earlier();
  for (std::size_t k = 0; k < a.scores.size(); ++k)
    a.scores[k] = scores[k] == '_' ? std::string(" ") : std::string(1, scores[k]);
  a.country = country;
  a.group = group;
  return a;
}

inline QString CodeOf(const RiskModel::Assessment& a) {
  return QString::fromStdString(RiskModel::EncodeAssessment(a).value());
}

// The notes of a patient: name, identification and examiner, the date and a comment.
inline RiskModel::VisitNotes NotesOf(const QString& name, const QString& ident,
                                     const QString& examiner) {
  RiskModel::VisitNotes notes;
  notes.patient.name = name.toStdString();
  notes.patient.ident = ident.toStdString();
  notes.examiner = examiner.toStdString();
  notes.dateText = "14/09/2026";
  notes.comments = {"Comentário que fica no documento"};
  return notes;
}

// The documents of the assessment and notes saved as one PDF at path through the program's PDF
// printer, as the save command draws them; with the identity in the metadata as the program
// saves it now, or without (as a PDF printed to a file, or saved by an earlier version).
inline void SaveDocuments(const QString& path, const RiskModel::Assessment& assessment,
                          const RiskModel::VisitNotes& notes, bool withMetadata,
                          app::DocumentSet documents = {app::DocumentId::Report,
                                                        app::DocumentId::Interpretation}) {
  app::DocumentRequest request;
  request.assessment = assessment;
  request.result = RiskModel::ResultOf(assessment).value();
  request.notes = notes;
  request.chosen.documents = documents;
  const auto pdf = platform::QPrinterService::PdfFile(
      path, QStringLiteral("Odontorisco"),
      withMetadata ? app::PdfIdentityOf(request) : platform::PdfIdentity());
  app::DrawChosenDocuments(request, report::PageScaleFor(pdf->PageWidth(), pdf->PageHeight()),
                           *pdf);
  pdf->Finish();
}

// Chooses a PDF in the dialog, the file dialog answered with path, and waits until it is read.
inline bool ReadPdf(TOpenAssessment& d, const QString& path) {
  platform::SetOpenFileHandler([path](const QString&) { return path; });
  d.ChoosePdfButton()->click();
  return QTest::qWaitFor([&d] { return !d.ReadingPdf(); }, 120000);
}

}  // namespace open_fixture

class OpenAssessmentTest : public CommandTest {
 protected:
  void TearDown() override {
    platform::SetOpenFileHandler({});
    platform::SetSaveFileHandler({});
    platform::SetQuestionHandler({});
    CommandTest::TearDown();
  }

  // Clicks the open button; in the dialog `inside` runs and returns the dialog's result. Other
  // windows (the comparison, the PDF's patient, the choice of assessments) are answered by
  // `others`.
  void OpenWith(
      const std::function<int(TOpenAssessment&)>& inside,
      const Answer& others = [](QDialog&) { return int(QDialog::Accepted); }) {
    answer = [&](QDialog& dialog) {
      if (auto* open = qobject_cast<TOpenAssessment*>(&dialog))
        return inside(*open);
      return others(dialog);
    };
    Click(12);
  }

  // Types the code and clicks a button; the result the dialog closed with, or Rejected when it
  // stayed open.
  static int TypeAndClick(TOpenAssessment& d, const QString& code, QPushButton* button) {
    d.CodeEdit()->setText(code);
    int result = QDialog::Rejected;
    const QMetaObject::Connection finished =
        QObject::connect(&d, &QDialog::finished, &d, [&result](int r) { result = r; });
    button->click();
    QObject::disconnect(finished);
    return result;
  }

  std::array<QString, kFactorCount> Fields() const {
    std::array<QString, kFactorCount> texts;
    for (int k = 1; k <= kFactorCount; ++k)
      texts[k - 1] = form().MaskEdit(k)->text();
    return texts;
  }

  std::array<QString, kFactorCount> FieldsOf(const RiskModel::Assessment& a) const {
    std::array<QString, kFactorCount> texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
      texts[k] = QString::fromStdString(a.scores[k]);
    return texts;
  }

  QStringList SummaryTexts() const {
    QStringList texts;
    for (const char* name : {"Label33", "Label34", "Label35", "Label36"})
      texts << form().findChild<QLabel*>(QLatin1String(name))->text();
    return texts;
  }

  // The current scores of the model and the fields, the chart, the notes, the summary and the
  // previous assessment, for checks that nothing moved.
  struct State {
    std::array<std::string, kFactorCount> stored;
    std::array<QString, kFactorCount> fields;
    QStringList chart;
    RiskModel::VisitNotes notes;
    QStringList summary;
    std::optional<RiskModel::Assessment> previous;
    friend bool operator==(const State&, const State&) = default;
  };
  State Now() const {
    State s;
    for (int k = 1; k <= kFactorCount; ++k)
      s.stored[k - 1] = Store().StoredScore(static_cast<std::uint8_t>(k));
    s.fields = Fields();
    const TStringListWithDouble& list = form().PieFlytt1()->ValueList();
    for (int i = 0; i < list.Count(); ++i)
      s.chart << list.Strings(i);
    s.notes = form().Notes();
    s.summary = SummaryTexts();
    s.previous = form().PreviousAssessment();
    return s;
  }

  void ScoreSome() {
    for (int k : {1, 2, 3, 4})
      Spin(k, QStringLiteral("1"));
  }
};
