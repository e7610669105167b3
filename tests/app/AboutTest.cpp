// The about window: every label in its place, legible in its box, and reopening it.
#include <QApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "app/dialogs/About.h"
#include "odontorisco/Version.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "support/TestHooks.h"

namespace {

class AboutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  TestHooksGuard hooks_;
};

struct LabelCase {
  const char* name;
  QPoint at;
  QSize box;           // empty: sized to its text
  const char* begins;  // the start of its text
};

}  // namespace

TEST_F(AboutTest, EveryLabelInItsPlaceAndFittingItsBox) {
  TAboutBox about;
  const auto* panel = about.findChild<QWidget*>(QStringLiteral("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->geometry(), QRect(14, 10, 433, 405));
  const LabelCase cases[] = {
      {"ProductName", {114, 18}, {}, "Odontorisco "},
      {"Label6", {312, 18}, {}, "Edição"},
      {"Version", {114, 55}, {}, "Versão "},
      {"Label5", {293, 55}, {118, 38}, "Resolução de tela 1024 * 768         "},
      {"Copyright", {14, 94}, {}, ""},
      {"Label7", {14, 120}, {}, ""},
      {"Label8", {14, 135}, {}, "https://www.example.org/"},
      {"Label1",
       {14, 158},
       {374, 64},
       "Este programa educacional foi desenvolvido para melhor compreensão da doença "
       "multifatorial cárie dentária."},
      {"Label2", {14, 221}, {401, 50}, ""},
      {"Comments", {14, 276}, {347, 23}, ""},
      {"Label4", {14, 299}, {393, 32}, ""},
      {"Label10", {14, 339}, {}, ""},
      {"Label9", {14, 354}, {}, ""},
      {"Label3", {14, 378}, {}, "E-mail: "},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* label = panel->findChild<QLabel*>(QString::fromLatin1(c.name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), panel);
    EXPECT_EQ(label->pos(), c.at);
    EXPECT_TRUE(label->text().startsWith(QString::fromUtf8(c.begins)));
    EXPECT_FALSE(label->text().trimmed().isEmpty());
    EXPECT_EQ(label->font().pixelSize(), 13);
    if (!c.box.isEmpty()) {
      EXPECT_EQ(label->size(), c.box);
      EXPECT_LE(label->heightForWidth(c.box.width()), c.box.height());  // nothing cut off
    }
    EXPECT_LE(label->geometry().right(), panel->width() - 3);  // inside the panel's bevels
  }
  // The label texts form one purpose statement; the contact address is a reserved example one.
  const auto text = [&](const char* name) {
    return panel->findChild<QLabel*>(QString::fromLatin1(name))->text();
  };
  EXPECT_TRUE(text("Label1").endsWith(QLatin1Char('.')));
  EXPECT_TRUE(text("Label2").contains(QStringLiteral("não substitui")));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^E-mail: [a-z.]+@example\\.(org|com)$"))
                  .match(text("Label3"))
                  .hasMatch());
  // The project's version as the program shows it: major, a point, then minor and patch side by
  // side (2.0.1 reads 2.01).
  const QString shown = QString::asprintf("%d.%d%d", ODONTORISCO_VERSION_MAJOR,
                                          ODONTORISCO_VERSION_MINOR, ODONTORISCO_VERSION_PATCH);
  EXPECT_EQ(text("Version"), QStringLiteral("Versão ") + shown + QStringLiteral("  70402br"));
  // The translator's credit names the version that was translated, not this one.
  EXPECT_EQ(text("Label9"), QStringLiteral("Tradução da versão revisada 2.01: equipe Odontorisco"));
  const auto* icon = panel->findChild<QLabel*>(QStringLiteral("ProgramIcon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->geometry(), QRect(14, 10, 89, 75));
  EXPECT_TRUE(icon->hasScaledContents());
  EXPECT_FALSE(icon->pixmap().isNull());
}

TEST_F(AboutTest, OpensAgainAndAgainUnchanged) {
  TAboutBox about;
  const auto texts = [&] {
    QStringList all;
    for (const QLabel* label : about.findChildren<QLabel*>())
      all.append(label->objectName() + QLatin1Char('=') + label->text());
    return all;
  };
  const QStringList before = texts();
  int shown = 0;
  platform::SetModalHandler([&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    ++shown;
    EXPECT_EQ(QApplication::focusWidget(), about.OKButton());
    EXPECT_EQ(texts(), before);
    if (shown % 2)
      QTest::keyClick(about.OKButton(), Qt::Key_Return);
    else
      QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    return d.result();
  });
  for (int i = 0; i < 4; ++i)
    ShowAbout(about);
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(texts(), before);
  EXPECT_EQ(about.windowTitle(), QStringLiteral(" Sobre o Odontorisco"));
  EXPECT_EQ(about.size(), QSize(461, 476));
}
