// Training answers as spreadsheet rows: read in the spreadsheets' dialects with each bad row
// named by its line and column and the others used, and a row added in the file's own dialect
// with the rows before it kept byte for byte.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "batch/AnswerSheet.h"

namespace {

constexpr std::string_view kHeader =
    "estudante;caso;experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;placa;"
    "mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica;pais_area;grupo\r\n";

training::StudentAnswer Answer(std::string student, std::string caseId, const char* digits) {
  training::StudentAnswer answer;
  answer.student = std::move(student);
  answer.caseId = std::move(caseId);
  for (std::size_t i = 0; i < answer.scores.size(); ++i)
    if (digits[i] != '_')
      answer.scores[i] = digits[i] - '0';
  answer.country = 1;
  answer.group = 3;
  return answer;
}

std::string Scores(const training::StudentAnswer& answer) {
  std::string digits;
  for (const std::optional<int>& score : answer.scores)
    digits += score ? static_cast<char>('0' + *score) : '_';
  return digits;
}

TEST(AnswerSheetTest, ReadsQuotedFieldsReorderedColumnsAndTheChoicesOfEitherDialect) {
  // ',' with LF in Windows-1252 ("José" as 0xE9), the columns in another order, an extra one.
  const std::string bytes =
      "caso,estudante,turma,experiencia_carie,doencas_relacionadas,dieta_conteudo,"
      "dieta_frequencia,placa,mutans,fluor,secrecao_salivar,capacidade_tampao,avaliacao_clinica,"
      "grupo,pais_area\n"
      "caso08,\"Silva, Jos\xE9\",A,3,0,2,2,1,2,2,,1,1,Alto risco,2\n"
      "\n"
      "caso10,\"Linha\nquebrada\",A,2,1,1,2,2,2,2,2,1,1,,\n";
  const batch::AnswerSheetReading reading = batch::ReadAnswerSheet(bytes);
  EXPECT_TRUE(reading.failure.empty()) << reading.failure;
  EXPECT_TRUE(reading.problems.empty());
  ASSERT_EQ(reading.answers.size(), 2u);
  EXPECT_EQ(reading.answers[0].student, "Silva, Jos\xC3\xA9");
  EXPECT_EQ(reading.answers[0].caseId, "caso08");
  EXPECT_EQ(Scores(reading.answers[0]), "3022122_11");
  EXPECT_EQ(reading.answers[0].country, 2);
  EXPECT_EQ(reading.answers[0].group, 3);
  EXPECT_EQ(reading.answers[1].student, "Linha\nquebrada");
  EXPECT_EQ(reading.answers[1].group, 1);  // blank: the standard sample
}

TEST(AnswerSheetTest, EachBadRowIsNamedByItsLineAndColumnAndTheOthersAreUsed) {
  std::string bytes(kHeader);
  bytes += "Estudante 1;caso08;3;0;2;2;1;2;2;0;1;1;;\r\n";       // line 2: good
  bytes += "Estudante 2;caso08;3;0;2;2;1;7;2;0;1;1;;\r\n";       // 3: mutans 7
  bytes += "Estudante 3;caso08;3;0;x;2;1;2;2;0;1;1;;\r\n";       // 4: letters
  bytes += ";caso08;3;0;2;2;1;2;2;0;1;1;;\r\n";                  // 5: no student
  bytes += "Estudante 4;caso08;3;0;2;2;1;2;2;0;1;1;Muito;\r\n";  // 6: choice
  bytes += "Estudante 5;caso08;3;\"0\"x;2;2;1;2;2;0;1;1;;\r\n";  // 7: quote
  bytes += "Estudante 6;caso10;2;1;1;2;2;2;2;2;1;1;;\r\n";       // 8: good
  const batch::AnswerSheetReading reading = batch::ReadAnswerSheet(bytes);
  ASSERT_TRUE(reading.failure.empty()) << reading.failure;
  ASSERT_EQ(reading.answers.size(), 2u);
  EXPECT_EQ(reading.answers[0].student, "Estudante 1");
  EXPECT_EQ(reading.answers[1].student, "Estudante 6");
  const std::vector<std::string> expected = {
      "linha 3, coluna mutans: fora da escala (use um número de 0 a 3 ou deixe em branco).",
      "linha 4, coluna dieta_conteudo: não é um escore (use um número de 0 a 3 ou deixe em "
      "branco).",
      "linha 5, coluna estudante: falta o nome ou número do estudante.",
      "linha 6, coluna pais_area: use 1, 2, 3, Amostra padrão, Baixo risco ou Alto risco.",
      "linha 7: texto depois das aspas que fecham um campo."};
  EXPECT_EQ(reading.problems, expected);
}

TEST(AnswerSheetTest, ASpreadsheetThatIsNotOfAnswersIsRefusedWithWhy) {
  struct Case {
    std::string bytes;
    std::string failure;
  };
  const Case cases[] = {
      {"", "a planilha não tem cabeçalho: a primeira linha deve nomear as colunas."},
      {"nome;experiencia_carie\r\n",
       "a planilha não é de respostas de treino: faltam as colunas estudante, caso, "
       "doencas_relacionadas, dieta_conteudo, dieta_frequencia, placa, mutans, fluor, "
       "secrecao_salivar, capacidade_tampao, avaliacao_clinica."},
      {std::string("\xFF\xFE") + "e\0s",
       "a planilha está em UTF-16: salve-a como CSV UTF-8 ou "
       "Windows-1252."},
  };
  for (const Case& c : cases) {
    const batch::AnswerSheetReading reading = batch::ReadAnswerSheet(c.bytes);
    EXPECT_EQ(reading.failure, c.failure);
    EXPECT_TRUE(reading.answers.empty());
    const batch::AnswerSheetWriting writing = batch::AddAnswerRow(
        c.bytes.empty() ? "x\r\n" : c.bytes, Answer("E", "caso01", "0000000000"));
    EXPECT_FALSE(writing.error.empty());
    EXPECT_TRUE(writing.bytes.empty());
  }
}

TEST(AnswerSheetTest, ARowIsAddedInTheFilesDialectAndItsColumnOrderKeepingTheRowsBefore) {
  const training::StudentAnswer second = Answer("Jos\xC3\xA9; 2", "caso10", "2112222_11");
  // A new spreadsheet: ';', UTF-8 with a byte order mark, CRLF, the header first.
  const batch::AnswerSheetWriting made =
      batch::AddAnswerRow("", Answer("Estudante 1", "caso08", "3022122011"));
  ASSERT_TRUE(made.error.empty()) << made.error;
  EXPECT_EQ(made.bytes, "\xEF\xBB\xBF" + std::string(kHeader) +
                            "Estudante 1;caso08;3;0;2;2;1;2;2;0;1;1;Amostra padrão;Alto risco\r\n");
  const batch::AnswerSheetWriting added = batch::AddAnswerRow(made.bytes, second);
  ASSERT_TRUE(added.error.empty()) << added.error;
  EXPECT_EQ(added.bytes, made.bytes +
                             "\"Jos\xC3\xA9; 2\";caso10;2;1;1;2;2;2;2;;1;1;Amostra "
                             "padrão;Alto risco\r\n");
  // Read back: both rows.
  const batch::AnswerSheetReading reading = batch::ReadAnswerSheet(added.bytes);
  ASSERT_EQ(reading.answers.size(), 2u);
  EXPECT_EQ(reading.answers[1].student, "Jos\xC3\xA9; 2");
  EXPECT_EQ(Scores(reading.answers[1]), "2112222_11");

  // ',' with LF in Windows-1252, the columns reordered with one of the teacher's, no line end
  // after the last row: the new row in the same dialect, the teacher's column left blank.
  const std::string existing =
      "turma,caso,estudante,experiencia_carie,doencas_relacionadas,dieta_conteudo,"
      "dieta_frequencia,placa,mutans,fluor,secrecao_salivar,capacidade_tampao,avaliacao_clinica,"
      "pais_area,grupo\n"
      "A,caso08,Jo\xE3o,3,0,2,2,1,2,2,0,1,1,1,1";
  const batch::AnswerSheetWriting other = batch::AddAnswerRow(existing, second);
  ASSERT_TRUE(other.error.empty()) << other.error;
  EXPECT_EQ(other.bytes,
            existing + "\n,caso10,Jos\xE9; 2,2,1,1,2,2,2,2,,1,1,Amostra padr\xE3o,Alto risco\n");
}

}  // namespace
