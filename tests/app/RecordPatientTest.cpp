// The new patient's data as typed in "Novo paciente": read, checked, and refused with the
// sentence that says what is wrong; the dialog stays open until the patient could be stored.
#include <chrono>
#include <optional>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "app/records/RecordPatient.h"

namespace {

using namespace std::chrono;

constexpr year_month_day kToday{year{2026}, month{5}, day{20}};
constexpr year_month_day kVisitDay{year{2026}, month{5}, day{2}};

struct TypedCase {
  const char* label;
  TypedPatient typed;
  const char* problemPart;  // nullptr: accepted
};

TEST(PatientDataOf, ReadsTheTypedDataOrSaysWhatIsWrong) {
  const TypedCase cases[] = {
      {"only the name", {"  Zeca Exemplo  ", "", "", "", ""}, nullptr},
      {"everything, punctuated",
       {"Zeca Exemplo", " P-7 ", " 3/4/2019 ", "529.982.247-25", "1234 5678 9010 000"},
       nullptr},
      {"a name of blanks", {"   ", "P-7", "", "", ""}, "nome"},
      {"a birth that is no day", {"Zeca", "", "31/02/2019", "", ""}, "dd/mm/aaaa"},
      {"a birth that is words", {"Zeca", "", "ontem", "", ""}, "dd/mm/aaaa"},
      {"a birth after today", {"Zeca", "", "21/05/2026", "", ""}, "depois de hoje"},
      {"a birth after the visit", {"Zeca", "", "10/05/2026", "", ""}, "avaliação"},
      {"a wrong CPF check digit", {"Zeca", "", "", "529.982.247-26", ""}, "CPF"},
      {"a CPF with a letter", {"Zeca", "", "", "529.982.247-2X", ""}, "CPF"},
      {"a short CNS", {"Zeca", "", "", "", "1234 5678"}, "CNS"},
  };
  for (const TypedCase& c : cases) {
    std::string problem;
    const std::optional<records::PatientData> data =
        PatientDataOf(c.typed, kToday, kVisitDay, &problem);
    if (c.problemPart == nullptr) {
      ASSERT_TRUE(data.has_value()) << c.label << ": " << problem;
      EXPECT_EQ(data->name, "Zeca Exemplo") << c.label;
    } else {
      EXPECT_FALSE(data.has_value()) << c.label;
      EXPECT_NE(problem.find(c.problemPart), std::string::npos) << c.label << ": " << problem;
    }
  }
  std::string problem;
  const auto full = PatientDataOf(cases[1].typed, kToday, kVisitDay, &problem);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->ident, "P-7");
  EXPECT_EQ(full->cpf, "52998224725");
  EXPECT_EQ(full->cns, "123456789010000");
  EXPECT_EQ(full->birth, (year_month_day{year{2019}, month{4}, day{3}}));
}

TEST(RecordPatientDialog, StaysOpenWithTheProblemUntilThePatientIsStored) {
  int created = 0;
  std::optional<std::string> refusal = "O CPF 529.982.247-25 já é de outro paciente.";
  TRecordPatient dialog(nullptr, {"Zeca Exemplo", "P-7"}, kToday, kVisitDay,
                        [&](const records::PatientData& data) {
                          ++created;
                          EXPECT_EQ(data.name, "Zeca Exemplo");
                          return refusal;
                        });
  dialog.show();
  EXPECT_EQ(dialog.NameEdit()->text(), QStringLiteral("Zeca Exemplo"));
  EXPECT_EQ(dialog.IdentEdit()->text(), QStringLiteral("P-7"));

  // Refused by the check: never handed on.
  dialog.BirthEdit()->setText(QStringLiteral("21/05/2026"));
  QTest::mouseClick(dialog.StoreButton(), Qt::LeftButton);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.ProblemLabel()->text().contains(QStringLiteral("depois de hoje")));
  EXPECT_EQ(dialog.ProblemLabel()->textFormat(), Qt::PlainText);

  // Refused by the record.
  dialog.BirthEdit()->clear();
  dialog.CpfEdit()->setText(QStringLiteral("529.982.247-25"));
  QTest::mouseClick(dialog.StoreButton(), Qt::LeftButton);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.ProblemLabel()->text().contains(QStringLiteral("outro paciente")));

  refusal.reset();
  QTest::mouseClick(dialog.StoreButton(), Qt::LeftButton);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
