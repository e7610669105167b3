#include "app/documents/Documents.h"

#include <QStringList>

#include "report/ComparisonPage.h"
#include "report/PrintInterpretation.h"
#include "report/PrintPatientPage.h"
#include "report/PrintReport.h"
#include "report/TrendPage.h"

namespace app {
namespace {

void DrawReport(const DocumentRequest& request, const report::PageScale& scale,
                platform::PrinterService& printer) {
  report::PrintReport(ReportDataFor(request, scale), request.chosen.colourMode, printer);
}

void DrawInterpretation(const DocumentRequest& request, const report::PageScale&,
                        platform::PrinterService& printer) {
  const RiskModel::VisitNotes& notes = request.notes;
  report::PrintInterpretation(
      QString::fromStdString(notes.patient.name), QString::fromStdString(notes.patient.ident),
      QString::fromStdString(notes.dateText), QString::fromStdString(notes.examiner),
      request.adviceLines, printer, AssessmentCodeOf(request));
}

void DrawComparison(const DocumentRequest& request, const report::PageScale& scale,
                    platform::PrinterService& printer) {
  // Chosen only where it applies; a request without a comparison draws nothing.
  if (const std::optional<report::ComparisonPageData> page = ComparisonPageFor(request))
    report::PrintComparisonPage(*page, IdentificationOf(request), scale, request.chosen.colourMode,
                                printer);
}

void DrawTrend(const DocumentRequest& request, const report::PageScale& scale,
               platform::PrinterService& printer) {
  report::PrintTrendPage(TrendPageFor(request), scale, request.chosen.colourMode, printer);
}

void DrawPatientPage(const DocumentRequest& request, const report::PageScale&,
                     platform::PrinterService& printer) {
  report::PrintPatientPage(PatientPageFor(request), printer);
}

constexpr std::array<DocumentKind, kDocumentCount> kDocuments = {{
    {DocumentId::Report, " Odontorisco e Comentários", "o relatório", false, "",
     DocumentOffer::PrintChoices, nullptr, true, DrawReport},
    {DocumentId::Interpretation, " Interpretação preliminar e medidas propostas", "a interpretação",
     true, "", DocumentOffer::PrintChoices, nullptr, false, DrawInterpretation},
    {DocumentId::Comparison, " Comparação com a avaliação anterior", "a comparação", true, "",
     DocumentOffer::PrintChoices, ComparesWithAnother, false, DrawComparison},
    {DocumentId::Trend, " Evolução", "a evolução", true, "", DocumentOffer::PrintChoices,
     ShowsATrend, false, DrawTrend},
    {DocumentId::PatientPage, " Orientações para o paciente", "a página do paciente", true,
     "Orientações", DocumentOffer::Simulation, nullptr, false, DrawPatientPage},
}};

// "a", "a e b", "a, b e c".
QString Listed(const QStringList& items) {
  if (items.size() <= 1)
    return items.join(QString());
  return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
         QStringLiteral(" e ") + items.last();
}

// The documents of the set, in the table's order, as a message names them, and whether the
// words that agree with them are feminine (all of them feminine) and plural.
struct Named {
  QString text;
  bool feminine = true;
  bool plural = false;
  QStringList captions;
};
Named NamedDocuments(const DocumentSet& documents) {
  Named named;
  QStringList nouns;
  for (const DocumentKind& kind : kDocuments) {
    if (!documents.Has(kind.id))
      continue;
    nouns << QString::fromUtf8(kind.named);
    named.captions
        << QStringLiteral("\u201c%1\u201d").arg(QString::fromUtf8(kind.caption).trimmed());
    named.feminine = named.feminine && kind.feminine;
  }
  named.text = Listed(nouns);
  named.plural = nouns.size() > 1;
  return named;
}

// "impresso", "impressa", "impressos", "impressas".
QString Printed(const Named& named) {
  return QStringLiteral("impress") + (named.feminine ? QStringLiteral("a") : QStringLiteral("o")) +
         (named.plural ? QStringLiteral("s") : QString());
}

QString Capitalised(QString text) {
  if (!text.isEmpty())
    text[0] = text[0].toUpper();
  return text;
}

}  // namespace

const std::array<DocumentKind, kDocumentCount>& Documents() {
  return kDocuments;
}

const DocumentKind& DocumentOf(DocumentId id) {
  return kDocuments[IndexOf(id)];
}

bool Applies(const DocumentKind& kind, const DocumentRequest& request) {
  return kind.applies == nullptr || kind.applies(request);
}

bool KeepThePatient(const DocumentSet& documents) {
  for (const DocumentKind& kind : kDocuments)
    if (kind.keepsThePatient && documents.Has(kind.id))
      return true;
  return false;
}

QString FileStemOf(const DocumentSet& documents) {
  QString stem;
  bool first = true;
  for (const DocumentKind& kind : kDocuments) {
    if (!documents.Has(kind.id))
      continue;
    const QString own = QString::fromUtf8(kind.fileStem);
    if (!first && own != stem)
      return QString();
    stem = own;
    first = false;
  }
  return stem;
}

QString PartlyPrintedMessage(const DocumentSet& chosen, const DocumentSet& finished,
                             const QString& cause) {
  DocumentSet left;
  for (const DocumentKind& kind : kDocuments)
    left.Set(kind.id, chosen.Has(kind.id) && !finished.Has(kind.id));
  if (finished.Empty() || left.Empty())
    return QString();
  const Named done = NamedDocuments(finished);
  const Named notDone = NamedDocuments(left);
  // Printing all again would print the finished documents twice.
  return Capitalised(done.text) +
         (done.plural ? QStringLiteral(" foram ") : QStringLiteral(" foi ")) + Printed(done) +
         QStringLiteral(", mas ") + notDone.text + QStringLiteral(" não.\n\n") + cause +
         QStringLiteral("\n\nSó ") + notDone.text +
         (notDone.plural ? QStringLiteral(" precisam ser ") : QStringLiteral(" precisa ser ")) +
         Printed(notDone) + QStringLiteral(" de novo: na janela de impressão, desmarque ") +
         Listed(done.captions) + QStringLiteral(".");
}

}  // namespace app
