// The splash window: its shape on screen, its picture and closing by itself.
#include <QApplication>
#include <QBackingStore>
#include <QColor>
#include <QExposeEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QResource>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "app/pictures/StoredTitlePicture.h"
#include "app/pictures/TitlePicture.h"
#include "app/startup/Splash.h"
#include "support/Timers.h"

TEST(Splash, BorderlessOnTopCentredWithItsPictureUnscaled) {
  TSplashForm splash;
  splash.show();
  QApplication::processEvents();

  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(splash.size(), QSize(618, 595));
  EXPECT_EQ(splash.geometry().center(), splash.screen()->geometry().center());

  QLabel* image = splash.Image1();
  const QImage picture = TitlePicture();
  EXPECT_EQ(picture.size(), QSize(619, 592));
  EXPECT_EQ(picture.depth(), 24);
  EXPECT_FALSE(image->hasScaledContents());
  EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
  // Inside the 2-pixel bevel, the picture's top-left pixel is the label's top-left pixel.
  EXPECT_EQ(image->mapTo(&splash, QPoint(0, 0)), QPoint(2, 2));
  const QImage shown = splash.grab().toImage();
  EXPECT_EQ(shown.pixelColor(2, 2), picture.pixelColor(0, 0));
  EXPECT_EQ(shown.pixelColor(300, 200), picture.pixelColor(298, 198));
}

TEST(Splash, TitlePictureShowsThePieInTheChartColours) {
  const QImage picture = TitlePicture();
  // Each sector colour covers a visible area of the picture.
  const QColor colours[] = {QColor(100, 169, 50), QColor(102, 102, 255), QColor(255, 102, 102),
                            QColor(117, 219, 249), QColor(255, 255, 0)};
  for (const QColor& colour : colours) {
    int near = 0;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) {
        const QColor p = picture.pixelColor(x, y);
        if (std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                std::abs(p.blue() - colour.blue()) <
            40)
          ++near;
      }
    EXPECT_GT(near, 200) << colour.name().toStdString();
  }
}

TEST(Splash, ShowsThePictureDrawnAtBuildTimeAsTheProgramDrawsIt) {
  // The build put the picture into the resources: the splash does not draw it at start-up.
  const QResource stored(QStringLiteral(":/pictures/title-picture.rgb32"));
  ASSERT_TRUE(stored.isValid());
  EXPECT_EQ(stored.uncompressedSize(), 619 * 592 * 4);
  // At a ratio of 1 it is the very picture the program draws; on a scaled display it is drawn
  // at the display's density.
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage drawn = TitlePicture(ratio).convertToFormat(QImage::Format_RGB32);
    QImage painted(drawn.size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    PaintTitlePicture(painter, QPoint(0, 0), ratio);
    painter.end();
    EXPECT_EQ(painted, drawn) << ratio;
  }
}

TEST(Splash, ClosesByItselfFiveSecondsAfterCreation) {
  TSplashForm splash;
  // Counted from creation, not from showing, by a timer that never runs out early.
  QTimer& timer = *splash.Timer1();
  ASSERT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 5000);
  EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);

  splash.show();
  QApplication::processEvents();
  EXPECT_TRUE(splash.isVisible());  // not before the timer runs out
  EXPECT_GT(timer.remainingTime(), 0);

  RunOutNow(timer);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(timer.isActive());  // closed once, for good
}

TEST(Splash, AClickOrEscapeClosesItAtOnce) {
  for (const bool click : {true, false}) {
    TSplashForm splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    if (click)
      QTest::mouseClick(&splash, Qt::LeftButton);
    else
      QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(splash.isVisible()) << click;
    EXPECT_FALSE(splash.Timer1()->isActive()) << click;
  }
}

TEST(Splash, PaintsItselfWholeWhenAskedAgainAfterGivingBackItsPixelBuffer) {
  TSplashForm splash;
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  QApplication::processEvents();
  const QImage picture = TitlePicture();
  const auto onScreen = [&splash] { return splash.screen()->grabWindow(splash.winId()).toImage(); };
  ASSERT_EQ(onScreen().pixelColor(300, 200), picture.pixelColor(298, 198));

  splash.ReleasePixelBuffer();
  EXPECT_TRUE(splash.backingStore()->size().isEmpty());
  // The display asks for the window again, as when something that covered it goes away.
  QExposeEvent expose(QRegion(splash.rect()));
  QCoreApplication::sendEvent(splash.windowHandle(), &expose);
  QApplication::processEvents();
  EXPECT_EQ(splash.backingStore()->size(), splash.size());
  const QImage shown = onScreen();
  EXPECT_EQ(shown.pixelColor(2, 2), picture.pixelColor(0, 0));
  EXPECT_EQ(shown.pixelColor(300, 200), picture.pixelColor(298, 198));
}
