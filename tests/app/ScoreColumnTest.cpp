// The column of score rows on its own, without the main window: it applies a score and reports
// the change, and it reports a bad text instead of applying it.
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/session/PatientSession.h"
#include "app/window/ScoreColumn.h"

namespace {

using ScoreColumnTest = MainWindowTest;

TEST_F(ScoreColumnTest, AnAcceptedStepReachesTheSessionAndIsReportedWithTheCountNotGiven) {
  app::PatientSession session;
  TScoreColumn column(nullptr, session);
  QSignalSpy changed(&column, &TScoreColumn::ScoresChanged);

  QTest::mouseClick(column.SpinButton(3)->UpButton(), Qt::LeftButton);

  EXPECT_EQ(column.MaskEdit(3)->text(), "0");
  EXPECT_EQ(session.Store().StoredScore(3), "0");
  ASSERT_EQ(changed.count(), 1);
  // Nothing else was applied yet: the other nine factors have no score in the model.
  EXPECT_EQ(changed.at(0).at(0).value<std::uint8_t>(), 9);
}

TEST_F(ScoreColumnTest, ABadTextIsReportedAndNeitherAppliedNorAnnounced) {
  app::PatientSession session;
  TScoreColumn column(nullptr, session);
  QSignalSpy changed(&column, &TScoreColumn::ScoresChanged);

  column.MaskEdit(1)->setText(QStringLiteral("4"));

  EXPECT_EQ(messages, QStringList{QStringLiteral("Value out of range")});
  EXPECT_EQ(session.Store().StoredScore(1), " ");
  EXPECT_EQ(changed.count(), 0);
}

}  // namespace
