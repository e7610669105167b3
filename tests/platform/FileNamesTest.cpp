#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QDate>
#include <QLatin1Char>
#include <QString>

#include "platform/FileNames.h"

namespace {

// Invisible format characters a name pasted from elsewhere brings along.
const QString kZeroWidthSpace = QStringLiteral("\u200b");
const QString kLeftToRightMark = QStringLiteral("\u200e");
const QString kRightToLeftMark = QStringLiteral("\u200f");
const QString kByteOrderMark = QStringLiteral("\ufeff");
const QString kTagLetterA = QString::fromUcs4(U"\U000E0061");

TEST(FileNames, TheProposalReplacesWhatFileSystemsRefuseAndDropsInvisibleCharacters) {
  const QDate date(2026, 12, 22);
  const QString kSeventy =
      QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA Wanderléia Walquíria Wwww");
  ASSERT_EQ(kSeventy.size(), 70);
  const std::vector<std::pair<QString, QString>> cases = {
      {QString(), "Odontorisco - 2026-12-22.pdf"},
      {QStringLiteral("   "), "Odontorisco - 2026-12-22.pdf"},
      {QStringLiteral("Ana Souza"), "Odontorisco - Ana Souza - 2026-12-22.pdf"},
      {QStringLiteral("a\\b|c*d\te"), "Odontorisco - a b c d e - 2026-12-22.pdf"},
      {QStringLiteral("..oculto."), "Odontorisco - oculto - 2026-12-22.pdf"},
      {QStringLiteral("/:?"), "Odontorisco - 2026-12-22.pdf"},
      {kByteOrderMark + QStringLiteral("Ana") + kZeroWidthSpace + QStringLiteral(" Souza") +
           kRightToLeftMark,
       "Odontorisco - Ana Souza - 2026-12-22.pdf"},
      {kLeftToRightMark + QStringLiteral(".oculto"), "Odontorisco - oculto - 2026-12-22.pdf"},
      {kZeroWidthSpace + kTagLetterA, "Odontorisco - 2026-12-22.pdf"},
      {QStringLiteral("Zoë 李"), "Odontorisco - Zoë 李 - 2026-12-22.pdf"},
      // Full names stay whole up to 80 characters, longer ones end at a word.
      {kSeventy, "Odontorisco - " + kSeventy + " - 2026-12-22.pdf"},
      {kSeventy + QStringLiteral(" DE SOUZA COSTA"),
       "Odontorisco - " + kSeventy + " DE SOUZA - 2026-12-22.pdf"},
      {QString(90, QLatin1Char('W')),
       "Odontorisco - " + QString(80, QLatin1Char('W')) + " - 2026-12-22.pdf"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(platform::ProposedPdfName(name, date), expected) << name.toStdString();
}

TEST(FileNames, TheTitleHasNoInvisibleCharacters) {
  EXPECT_EQ(platform::PdfTitle(QString()), QStringLiteral("Odontorisco"));
  EXPECT_EQ(platform::PdfTitle(kZeroWidthSpace + QStringLiteral(" ") + kByteOrderMark),
            QStringLiteral("Odontorisco"));
  EXPECT_EQ(platform::PdfTitle(kLeftToRightMark + QStringLiteral("Ana  Souza") + kTagLetterA),
            QStringLiteral("Odontorisco - Ana Souza"));
  // What the title is made for stays: the name as written, with its characters of any script.
  EXPECT_EQ(platform::PdfTitle(QStringLiteral("Zé: da/Silva")),
            QStringLiteral("Odontorisco - Zé: da/Silva"));
}

TEST(FileNames, AChosenNameBecomesAPdfsNameOrIsRefused) {
  struct Case {
    QString chosen;
    QString path;         // empty when refused
    QString refusalPart;  // a part of the refusal
  };
  const std::vector<Case> cases = {
      {"/p/relatorio.pdf", "/p/relatorio.pdf", {}},
      {"/p/relatorio.PDF", "/p/relatorio.PDF", {}},
      {"/p/relatorio", "/p/relatorio.pdf", {}},
      {"/p/relatorio.txt", "/p/relatorio.txt.pdf", {}},
      {"/p/a.b.c", "/p/a.b.c.pdf", {}},
      {"/p/Zé 2026-12-22", "/p/Zé 2026-12-22.pdf", {}},
      {"/p/.oculto", {}, "oculto"},
      {"/p/.oculto.pdf", {}, "oculto"},
      {"/p/.pdf", {}, "em branco"},
      {"/p/  .pdf", {}, "em branco"},
      {"/p/   ", {}, "em branco"},
      {"/p/" + kZeroWidthSpace, {}, "em branco"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    const platform::PdfPathChoice choice = platform::PdfPathFor(c.chosen);
    EXPECT_EQ(choice.path, c.path);
    if (c.refusalPart.isEmpty())
      EXPECT_TRUE(choice.refusal.isEmpty()) << choice.refusal.toStdString();
    else
      EXPECT_TRUE(choice.refusal.contains(c.refusalPart)) << choice.refusal.toStdString();
  }
}

}  // namespace
