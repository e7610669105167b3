// The start-up check of the installed faces, under the system's fonts and, in child processes,
// under font configurations without the Liberation faces.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>

#include "platform/Fonts.h"

namespace {

TEST(Fonts, TheInstalledLiberationFacesGiveNoWarning) {
  EXPECT_EQ(platform::MissingFontsWarning(), QString());
}

TEST(Fonts, WithoutTheLiberationFacesTheWarningNamesThePackage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  struct Configuration {
    const char* what;
    QString fonts;  // the fontconfig file's <dir> elements
  };
  const std::vector<Configuration> configurations = {
      {"no fonts at all", QString()},
      {"only other fonts", QStringLiteral("<dir>/usr/share/fonts/truetype/dejavu</dir>"
                                          "<dir>/usr/share/fonts/opentype/urw-base35</dir>")},
  };
  for (const Configuration& configuration : configurations) {
    SCOPED_TRACE(configuration.what);
    const QString file = QDir(folder.path()).filePath(QStringLiteral("fonts.conf"));
    {
      QFile conf(file);
      ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
      conf.write("<?xml version=\"1.0\"?><fontconfig>" + configuration.fonts.toUtf8() +
                 "<cachedir>" + folder.path().toUtf8() + "/cache</cachedir></fontconfig>");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), file);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ODONTORISCO_PLATFORM_SESSIONS),
                {QStringLiteral("--gtest_filter=PlatformSession.MissingFontsWarn")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  }
}

// The toolkit's texts take the windows' face, at the windows' size unless the desktop's is larger.
TEST(Fonts, TheToolkitsTextsTakeTheWindowsFaceAndNeverASmallerSize) {
  const double pixelsPerPoint = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
  struct Case {
    double desktopPoints;
    int pixels;  // expected; -1: the desktop's points kept
  };
  for (const Case c :
       {Case{9, platform::kWindowTextPixels}, Case{6, platform::kWindowTextPixels},
        Case{platform::kWindowTextPixels / pixelsPerPoint, platform::kWindowTextPixels},
        Case{20, -1}}) {
    SCOPED_TRACE(c.desktopPoints);
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(c.desktopPoints);
    QGuiApplication::setFont(desktop);
    platform::UseSansFaceForToolkitTexts();
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(font.family().toLower(), QStringLiteral("liberation sans"));
    if (c.pixels > 0) {
      EXPECT_EQ(font.pixelSize(), c.pixels);
    } else {
      EXPECT_DOUBLE_EQ(font.pointSizeF(), c.desktopPoints);
    }
  }
}

}  // namespace
