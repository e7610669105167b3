#include "records/Identifiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace records {
namespace {

using namespace std::chrono_literals;
using ::testing::Optional;

struct NumberCase {
  const char* digits;
  bool valid;
  const char* why;
};

// 529.982.247-25 and 111.444.777-35 are the examples of the check's public descriptions; the
// others were worked out by hand with the same two weighted sums.
const NumberCase kCpfs[] = {
    {"52998224725", true, "the usual worked example"},
    {"11144477735", true, "a second worked example"},
    {"12345678909", true, "a counting sequence"},
    {"00000000191", true, "leading zeros"},
    {"10000000108", true, "the first sum leaves 10, so its digit is 0"},
    {"10000002810", true, "the second sum leaves 10, so its digit is 0"},
    {"52998224724", false, "second check digit wrong"},
    {"52998224735", false, "first check digit wrong"},
    {"52998224752", false, "check digits swapped"},
    {"25998224725", false, "two digits swapped"},
    {"11111111111", false, "one digit eleven times, though its check digits add up"},
    {"00000000000", false, "all zeros"},
    {"5299822472", false, "ten digits"},
    {"529982247250", false, "twelve digits"},
    {"529.982.247-25", false, "punctuation is for DigitsOf to take off"},
    {"", false, "nothing"},
};

// Definitive numbers made from a PIS (its 11 digits weighted 15 down to 5, then 000 and the check
// digit, or 001 when that digit would be 10) and provisional ones (all 15 digits weighted 15 down
// to 1, a multiple of 11), each worked out by hand.
const NumberCase kCnss[] = {
    {"123456789010000", true, "definitive, the check 11 written 0"},
    {"200000000000003", true, "definitive starting 2"},
    {"160600000000005", true, "definitive"},
    {"100000000060018", true, "definitive whose check would be 10: 001 and the next check"},
    {"700000000000005", true, "provisional starting 7"},
    {"898001073005358", true, "provisional starting 8"},
    {"987654321012349", true, "provisional starting 9"},
    {"160600000000004", false, "definitive, check digit wrong"},
    {"100000000060008", false, "definitive that needs 001, written 000"},
    {"123456789010027", false, "its sum is a multiple of 11, but it was not made from its PIS"},
    {"700000000000006", false, "provisional, last digit wrong"},
    {"987654321012394", false, "provisional, two digits swapped"},
    {"300000000000003", false, "starts with 3"},
    {"600000000000006", false, "starts with 6"},
    {"000000000000000", false, "starts with 0"},
    {"89800107300535", false, "fourteen digits"},
    {"8980010730053580", false, "sixteen digits"},
    {"898 0010 7300 5358", false, "punctuation is for DigitsOf to take off"},
};

TEST(Identifiers, CpfCheckDigits) {
  for (const NumberCase& c : kCpfs)
    EXPECT_EQ(IsValidCpf(c.digits), c.valid) << c.digits << ": " << c.why;
}

TEST(Identifiers, CnsOfficialCheck) {
  for (const NumberCase& c : kCnss)
    EXPECT_EQ(IsValidCns(c.digits), c.valid) << c.digits << ": " << c.why;
}

TEST(Identifiers, DigitsOfTakesOffPunctuationOnly) {
  EXPECT_EQ(DigitsOf("529.982.247-25"), "52998224725");
  EXPECT_EQ(DigitsOf(" 898 0010 7300 5358 "), "898001073005358");
  EXPECT_EQ(DigitsOf("52998224725"), "52998224725");
  EXPECT_EQ(DigitsOf("12/34"), "1234");
  EXPECT_EQ(DigitsOf(""), "");
  EXPECT_EQ(DigitsOf("529.982.247-2S"), std::nullopt);
  EXPECT_EQ(DigitsOf("Ana"), std::nullopt);
  EXPECT_EQ(DigitsOf("12,5"), std::nullopt);
}

TEST(Identifiers, FormattedAsPrinted) {
  EXPECT_EQ(FormattedCpf("52998224725"), "529.982.247-25");
  EXPECT_EQ(FormattedCns("898001073005358"), "898 0010 7300 5358");
  // A number of another length is shown as it is.
  EXPECT_EQ(FormattedCpf("5299822472"), "5299822472");
  EXPECT_EQ(FormattedCns(""), "");
}

// `count` letters a followed by `last` (GCC 12 warns falsely about operator+ on a temporary here).
std::string Letters(std::size_t count, const char* last) {
  std::string text(count, 'a');
  text.append(last);
  return text;
}

PatientData Valid() {
  PatientData data;
  data.name = "Ana Fictícia da Silva";
  data.ident = "P-0042";
  data.cpf = "52998224725";
  data.cns = "898001073005358";
  data.birth = 2015y / 3 / 14;
  return data;
}

constexpr std::chrono::year_month_day kToday = 2027y / 1 / 2;

TEST(Identifiers, ProblemWithSaysWhatIsWrong) {
  EXPECT_EQ(ProblemWith(Valid(), kToday), std::nullopt);
  PatientData onlyName;
  onlyName.name = "Zé";
  EXPECT_EQ(ProblemWith(onlyName, kToday), std::nullopt) << "everything but the name is optional";

  struct Case {
    const char* what;
    void (*change)(PatientData&);
    const char* says;
  };
  const Case cases[] = {
      {"no name", [](PatientData& d) { d.name.clear(); }, "Falta o nome do paciente."},
      {"a name of blanks", [](PatientData& d) { d.name = " \t  "; }, "Falta o nome do paciente."},
      {"71 characters", [](PatientData& d) { d.name = Letters(70, "é"); },
       "O nome tem 71 caracteres; cabem no máximo 70."},
      {"a long identification", [](PatientData& d) { d.ident = std::string(32, '7'); },
       "A identificação tem 32 caracteres; cabem no máximo 31."},
      {"a CPF check digit", [](PatientData& d) { d.cpf = "52998224724"; },
       "O CPF 529.982.247-24 não é válido: confira os dígitos."},
      {"a short CPF", [](PatientData& d) { d.cpf = "5299822472"; },
       "O CPF tem 11 dígitos; o que foi digitado tem 10."},
      {"a CPF with a letter", [](PatientData& d) { d.cpf = "5299822472S"; },
       "O CPF deve ter só dígitos (pontos, traços e espaços são tirados)."},
      {"a CNS check digit", [](PatientData& d) { d.cns = "898001073005359"; },
       "O CNS 898 0010 7300 5359 não é válido: confira os dígitos."},
      {"a long CNS", [](PatientData& d) { d.cns = "8980010730053580"; },
       "O CNS tem 15 dígitos; o que foi digitado tem 16."},
      {"born tomorrow", [](PatientData& d) { d.birth = 2027y / 1 / 3; },
       "A data de nascimento 03/01/2027 é depois de hoje (02/01/2027)."},
      {"no such day", [](PatientData& d) { d.birth = 2015y / 2 / 30; },
       "A data de nascimento não existe: confira o dia e o mês."},
      {"a year mistyped", [](PatientData& d) { d.birth = std::chrono::year(203) / 5 / 1; },
       "A data de nascimento 01/05/0203 é anterior a 1900: confira o ano."},
  };
  for (const Case& c : cases) {
    PatientData data = Valid();
    c.change(data);
    EXPECT_THAT(ProblemWith(data, kToday), Optional(std::string(c.says))) << c.what;
  }
  PatientData bornToday = Valid();
  bornToday.birth = kToday;
  EXPECT_EQ(ProblemWith(bornToday, kToday), std::nullopt);
  PatientData longest = Valid();
  longest.name = Letters(69, "ç");  // 70 characters in 71 bytes
  EXPECT_EQ(ProblemWith(longest, kToday), std::nullopt);
}

TEST(Identifiers, VisitBeforeTheBirthIsRefused) {
  EXPECT_EQ(ProblemWithVisitDate(2015y / 3 / 14, 2015y / 3 / 14), std::nullopt);
  EXPECT_EQ(ProblemWithVisitDate(std::nullopt, 2015y / 3 / 14), std::nullopt);
  EXPECT_THAT(ProblemWithVisitDate(2015y / 3 / 14, 2015y / 3 / 13),
              Optional(std::string("A data de nascimento 14/03/2015 é depois da avaliação de "
                                   "13/03/2015: confira uma das duas datas.")));
}

TEST(Identifiers, AgeInWholeYears) {
  struct Case {
    std::chrono::year_month_day birth, day;
    int age;
  };
  const Case cases[] = {
      {2015y / 3 / 14, 2027y / 3 / 13, 11},  // the day before the birthday
      {2015y / 3 / 14, 2027y / 3 / 14, 12},  // on it
      {2015y / 3 / 14, 2027y / 1 / 2, 11},  {2015y / 3 / 14, 2015y / 3 / 14, 0},
      {2016y / 2 / 29, 2027y / 2 / 28, 10},  // born on 29 February: a year older on 1 March
      {2016y / 2 / 29, 2027y / 3 / 1, 11},  {2016y / 2 / 29, 2028y / 2 / 29, 12},
      {2010y / 12 / 31, 2027y / 1 / 1, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AgeOn(c.birth, c.day), c.age)
        << static_cast<int>(c.birth.year()) << " " << static_cast<int>(c.day.year());
}

}  // namespace
}  // namespace records
