#pragma once

#include <QStringList>

#include "report/PageScale.h"
#include "report/ReportData.h"

namespace report_fixture {

// A report for a patient with one blank score, both selectors set, full identification and the
// given comment lines (none for nullptr).
inline report::ReportData ReportFixture(const QStringList* comments,
                                        const report::PageScale& scale) {
  report::ReportData data;
  data.scoreText = {QStringLiteral("2"), QStringLiteral(" "), QStringLiteral("1"),
                    QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("2"),
                    QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                    QStringLiteral("1")};
  data.countryText = QStringLiteral(" Amostra padrão");
  data.groupText = QStringLiteral(" Alto risco");
  data.percentText = {QStringLiteral("44"), QStringLiteral("7"), QStringLiteral("20"),
                      QStringLiteral("13"), QStringLiteral("15")};
  data.sector = {44.5, 7.0, 20.5, 13.2, 14.8};
  data.name = QStringLiteral("Paciente Exemplo");
  data.ident = QStringLiteral("12345");
  data.date = QStringLiteral("22/12/2026");
  data.examiner = QStringLiteral("Examinador Exemplo");
  if (comments)
    data.lines = *comments;
  data.scale = scale;
  return data;
}

}  // namespace report_fixture
