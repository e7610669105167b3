// The simulation of preventive measures through the real main window: its button, the window it
// opens, targets stepped from the keyboard, the gains' bars, and nothing of the patient changed
// by anything done in it.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QList>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include "CommandFixture.h"
#include "PrintCommandFixture.h"
#include "app/controls/ChartLines.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/InputId.h"
#include "app/simulation/LeverBar.h"
#include "app/simulation/Simulation.h"
#include "chart/PieFlytt.h"
#include "common/Rounding.h"
#include "model/AssessmentCode.h"
#include "platform/PrinterService.h"
#include "support/pdf_pages.h"

namespace {

QStringList Items(const TPieFlytt& pie) {
  QStringList items;
  for (int i = 0; i < pie.ValueList().Count(); ++i)
    items << pie.ValueList().Strings(i);
  return items;
}

// The chart's lines for a published row, its percentages (to four decimals) in the table's order:
// chance, diet, bacteria, susceptibility, circumstances.
QStringList PublishedLines(const RiskModel::SectorResult& row) {
  return app::ChartLines(RiskModel::PercentsBySector(row));
}

class SimulationTest : public CommandTest {
 protected:
  // Clicks the simulation button; while the window is open (shown, as the modal loop would show
  // it) `inside` runs, then the window is closed with OK unless `inside` closed it.
  void Simulate(const std::function<void(TSimulation&)>& inside) {
    answer = [&](QDialog& dialog) {
      auto* simulation = qobject_cast<TSimulation*>(&dialog);
      EXPECT_NE(simulation, nullptr);
      if (simulation == nullptr)
        return int(QDialog::Rejected);
      dialog.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      inside(*simulation);
      if (dialog.isVisible())
        QTest::mouseClick(simulation->OKBtn(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    };
    const qsizetype before = opened.size();
    Click(11);
    ASSERT_EQ(opened.size(), before + 1) << "the simulation did not open";
    EXPECT_EQ(opened.back(), "Simulation");
  }

  static void Step(QSpinBox* target, Qt::Key key, int times = 1) {
    ASSERT_NE(target, nullptr);
    for (int i = 0; i < times; ++i)
      QTest::keyClick(target, key);
  }

  // The advice text as the interpretation command composes it now.
  QString AdviceText() {
    answer = [](QDialog& dialog) { return dialog.result(); };
    Click(5);
    return windows->Advice->MemoAdvice()->toPlainText();
  }
};

TEST_F(SimulationTest, TheButtonGoesWithThePrintButtonAndOpensTheWindowMadeOnFirstUse) {
  QToolButton* button = form().SpeedButton(11);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->geometry(), QRect(286, 5, 32, 32));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(form().Simulation(), nullptr) << "start-up does not build the window";
  Click(11);
  EXPECT_TRUE(opened.isEmpty());

  SpinAll("111111   1");  // seven scores
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->isEnabled(), form().SpeedButton(7)->isEnabled());
  Simulate([](TSimulation& s) { EXPECT_EQ(s.windowTitle(), "Simulação das medidas preventivas"); });
  TSimulation* made = form().Simulation();
  ASSERT_NE(made, nullptr);
  Simulate([made](TSimulation& s) { EXPECT_EQ(&s, made) << "the same window again"; });

  Spin(6, " ");  // six scores: no chart, no simulation
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->isEnabled(), form().SpeedButton(7)->isEnabled());
}

TEST_F(SimulationTest, TodayIsTheMainChartAndTargetsFollowForFactorsNotGivenToTheScalesEnds) {
  SpinAll("111111   1");  // the published 111111___1: chance 77.0643
  const QStringList mainChart = Items(*form().PieFlytt1());
  Simulate([&](TSimulation& s) {
    EXPECT_EQ(Items(*s.PieFlytt1()), mainChart);
    EXPECT_EQ(Items(*s.PieFlytt2()), mainChart) << "every target starts at the current score";
    EXPECT_EQ(s.Summary()->text(), "Chance de evitar novas cavidades: 77% hoje, 77% com as metas");
    for (int k = 1; k <= 10; ++k) {
      const bool notGiven = k >= 7 && k <= 9;
      EXPECT_EQ(s.CurrentScoreLabel(k)->text(), notGiven ? "não informado" : "1") << k;
      const bool changeable = FactsOf(FactorNumbered(k)).changeableByPrevention;
      EXPECT_EQ(s.SpinEdit(k) != nullptr, changeable) << k;
      EXPECT_EQ(s.LeverBar(k) != nullptr, changeable) << k;
      if (!changeable)
        continue;
      EXPECT_EQ(s.SpinEdit(k)->value(), notGiven ? TSimulation::kNoTarget : 1) << k;
      EXPECT_EQ(s.SpinEdit(k)->text(), notGiven ? "—" : "1") << k;
      // Never above today's score; a factor not given has the whole scale.
      EXPECT_EQ(s.SpinEdit(k)->maximum(), notGiven ? FactsOf(FactorNumbered(k)).maximum : 1) << k;
    }
    // Fluoride programme, saliva secretion and buffer capacity, not given, stepped up to 1: the
    // published 1111111111.
    for (int k = 7; k <= 9; ++k)
      Step(s.SpinEdit(k), Qt::Key_Up, 2);
    EXPECT_EQ(Items(*s.PieFlytt2()), PublishedLines({86.4867, 3.2567, 3.2567, 4.8851, 2.1148}));
    EXPECT_EQ(s.Summary()->text(), "Chance de evitar novas cavidades: 77% hoje, 86% com as metas");
    // Fluoride programme up past the top of its scale stays at 3: the published 1111113111.
    Step(s.SpinEdit(7), Qt::Key_Up, 4);
    EXPECT_EQ(s.SpinEdit(7)->value(), 3);
    EXPECT_EQ(Items(*s.PieFlytt2()), PublishedLines({38.2867, 6.7304, 6.7304, 43.8821, 4.3704}));
    // Down past the bottom: back to no target, computed as not given, as today.
    Step(s.SpinEdit(7), Qt::Key_Down, 6);
    EXPECT_EQ(s.SpinEdit(7)->text(), "—");
    Step(s.SpinEdit(8), Qt::Key_Down, 3);
    Step(s.SpinEdit(9), Qt::Key_Down, 3);
    EXPECT_EQ(Items(*s.PieFlytt2()), mainChart);
    // A given factor's target stops at 0 and at today's score: the diet contents at 0.
    Step(s.SpinEdit(3), Qt::Key_Down, 3);
    EXPECT_EQ(s.SpinEdit(3)->text(), "0");
    const QStringList dietAtZero = Items(*s.PieFlytt2());
    Step(s.SpinEdit(3), Qt::Key_Up, 3);
    EXPECT_EQ(s.SpinEdit(3)->text(), "1");
    EXPECT_EQ(Items(*s.PieFlytt2()), mainChart) << "no target raises a factor";
    EXPECT_NE(dietAtZero, mainChart);
    EXPECT_EQ(Items(*s.PieFlytt1()), mainChart) << "today never moves";
  });
}

TEST_F(SimulationTest, BarsShowThePublishedGainsAndMarkTheThreeLargest) {
  SpinAll("1111111111");
  Simulate([](TSimulation& s) {
    // Fluoride programme to 0 gives the published 1111110111: 88.4904 against 86.4867.
    ASSERT_NE(s.LeverBar(7), nullptr);
    EXPECT_NEAR(*s.LeverBar(7)->Gain(), 88.4904 - 86.4867, 0.0001 + 1e-9);
    EXPECT_EQ(s.LeverBar(7)->Figure(), "+2 p.p.");
    std::vector<TLeverBar*> bars;
    for (int k = 1; k <= 10; ++k)
      if (s.LeverBar(k) != nullptr)
        bars.push_back(s.LeverBar(k));
    int ranked = 0;
    for (const TLeverBar* bar : bars) {
      const app::LeverBarPlan plan = bar->Plan();
      EXPECT_TRUE(plan.track.contains(plan.bar)) << bar->objectName().toStdString();
      EXPECT_EQ(plan.badge.isEmpty(), bar->Rank() == 0);
      if (bar->Rank() == 0)
        continue;
      ++ranked;
      // A marked gain is at least as large as every unmarked one.
      for (const TLeverBar* other : bars) {
        if (other->Rank() == 0) {
          EXPECT_GE(bar->Gain(), other->Gain());
        }
      }
    }
    EXPECT_EQ(ranked, 3);
  });
}

TEST_F(SimulationTest, AFactorNotGivenHasNoBarAndEqualFiguresShareTheirBadge) {
  SpinAll("222222   2");
  Simulate([](TSimulation& s) {
    EXPECT_EQ(s.findChild<QLabel*>("Header4")->text(),
              "Ganho do setor verde se só este fator caísse para 0");
    for (int k = 7; k <= 9; ++k) {
      const TLeverBar& bar = *s.LeverBar(k);
      EXPECT_FALSE(bar.Gain().has_value()) << k;
      EXPECT_EQ(bar.Figure(), "Informe o escore para simular este fator") << k;
      EXPECT_TRUE(bar.Plan().track.isEmpty() && bar.Plan().badge.isEmpty()) << k;
      EXPECT_LE(QFontMetrics(bar.font()).horizontalAdvance(bar.Figure()), bar.width()) << k;
    }
    // Stepping a target in counts in the targets' diagram, still without a bar.
    const QStringList before = Items(*s.PieFlytt2());
    Step(s.SpinEdit(7), Qt::Key_Up);
    EXPECT_NE(Items(*s.PieFlytt2()), before);
    EXPECT_FALSE(s.LeverBar(7)->Gain().has_value());
  });

  // Every factor at 2: diet contents, diet frequency and plaque all show +10 after +16 and +11,
  // so all three carry the third badge.
  SpinAll("2222222222");
  Simulate([](TSimulation& s) {
    const int ranks[] = {3, 3, 3, 2, 1, 0, 0};
    for (int k = 3; k <= 9; ++k) {
      const TLeverBar& bar = *s.LeverBar(k);
      EXPECT_EQ(bar.Rank(), ranks[k - 3]) << k;
      EXPECT_EQ(bar.Plan().badge.isEmpty(), bar.Rank() == 0) << k;
    }
    EXPECT_EQ(s.LeverBar(3)->Figure(), "+10 p.p.");
    EXPECT_EQ(s.LeverBar(4)->Figure(), "+10 p.p.");
    EXPECT_EQ(s.LeverBar(5)->Figure(), "+10 p.p.");
  });
}

TEST_F(SimulationTest, EveryLeverAlreadyAtZeroLeavesNothingToGainOrMark) {
  SpinAll("3200000003");
  Simulate([](TSimulation& s) {
    for (int k = 3; k <= 9; ++k) {
      ASSERT_NE(s.LeverBar(k), nullptr);
      EXPECT_EQ(s.LeverBar(k)->Figure(), "já está em 0") << k;
      EXPECT_TRUE(s.LeverBar(k)->Plan().bar.isEmpty()) << k;
      EXPECT_TRUE(s.LeverBar(k)->Plan().badge.isEmpty()) << k;
    }
  });
}

TEST_F(SimulationTest, KeyboardReachesEveryTargetInFactorOrderThenThePageAndOKAndEscapeCloses) {
  SpinAll("2122222111");
  Simulate([](TSimulation& s) {
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, QStringList({"SpinEdit3", "SpinEdit4", "SpinEdit5", "SpinEdit6", "SpinEdit7",
                                  "SpinEdit8", "SpinEdit9", "PrintPatientPage", "SavePatientPage",
                                  "PreviewPatientPage", "OKBtn"}));
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Rejected);
  });
}

TEST_F(SimulationTest, WhateverTheTargetsClosingLeavesThePatientAsItWas) {
  SpinAll("2122222111");
  const QStringList fields = FieldTexts();
  const std::array<double, kSectorCount> percents = Store().SectorPercents();
  const QStringList chart = Items(*form().PieFlytt1());
  const QString advice = AdviceText();
  ASSERT_FALSE(advice.isEmpty());
  const RiskModel::VisitNotes notes = form().Notes();

  // Every target to 0, then some to the top, closed with OK; then others, closed with Escape.
  Simulate([](TSimulation& s) {
    for (int k = 3; k <= 9; ++k)
      Step(s.SpinEdit(k), Qt::Key_Down, 3);
    Step(s.SpinEdit(5), Qt::Key_Up, 3);
  });
  Simulate([](TSimulation& s) {
    EXPECT_EQ(Items(*s.PieFlytt2()), Items(*s.PieFlytt1())) << "targets start afresh";
    Step(s.SpinEdit(7), Qt::Key_Up);
    QTest::keyClick(&s, Qt::Key_Escape);
  });

  EXPECT_EQ(FieldTexts(), fields);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(QString::fromStdString(Store().StoredScore(static_cast<std::uint8_t>(k))),
              fields[k - 1])
        << k;
  EXPECT_EQ(Store().SectorPercents(), percents);
  EXPECT_EQ(Items(*form().PieFlytt1()), chart);
  EXPECT_EQ(windows->Advice->MemoAdvice()->toPlainText(), advice) << "the memo is untouched";
  EXPECT_EQ(AdviceText(), advice) << "and composes as before";
  EXPECT_EQ(form().Notes().patient.name, notes.patient.name);
  EXPECT_EQ(form().Notes().comments, notes.comments);
  EXPECT_TRUE(messages.isEmpty());
}

// Every control inside the window and clear of the others, every label showing its whole text.
void ExpectNothingClipped(TSimulation& s) {
  EXPECT_LE(s.frameGeometry().width(), 1024);
  EXPECT_LE(s.frameGeometry().height(), 768 - 40);
  const QList<QWidget*> controls = s.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    if (!control->isVisible())
      continue;
    const std::string name = control->objectName().toStdString();
    EXPECT_TRUE(s.rect().contains(control->geometry())) << name;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      }
    }
    for (QWidget* other : controls) {
      if (other != control && other->isVisible()) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << name << " overlaps " << other->objectName().toStdString();
      }
    }
  }
  // The widest figure fits its place beside the bar, in the bold of a marked one.
  const TLeverBar& bar = *s.LeverBar(3);
  QFont bold = bar.font();
  bold.setBold(true);
  EXPECT_LE(QFontMetrics(bold).horizontalAdvance(app::GainText(100, false)),
            bar.Plan().figure.width());
}

TEST_F(SimulationTest, NothingIsClippedOrOverlapsAndTheWindowFitsTheScreen) {
  // Every factor at its maximum: the longest summary and the largest bars; then factors not
  // given, which show the longest scores and figures, in the window made for the first patient.
  for (const char* scores : {"3233333323", "3  3 33323"}) {
    SpinAll(scores);
    Simulate([](TSimulation& s) { ExpectNothingClipped(s); });
  }
}

// The page for the patient, saved from the simulation window through the save dialog: today
// 2222222222 (chance 10%), targets diet contents 0, fluoride programme 0, saliva secretion 1.
TEST_F(SimulationTest, ThePatientPageSavedAsPdfReadsBackWithItsMeasuresInGainOrder) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  answer = [](QDialog& dialog) {
    auto& notes = static_cast<TPatientIdent&>(dialog);
    notes.Edit1()->setText(QStringLiteral("Paciente Exemplo"));
    notes.Edit3()->setText(QStringLiteral("22/12/2026"));
    QTest::mouseClick(notes.OKBtn(), Qt::LeftButton);
    return dialog.result();
  };
  Click(8);
  SpinAll("2222222222");
  QStringList asked;
  // Not const: the handler returns a copy of it each time it is asked.
  QString path = QDir(folder.path()).filePath(QStringLiteral("pagina.pdf"));
  platform::SetSaveFileHandler([&asked, &path](const QString& title, const QString& proposed) {
    asked << title << QFileInfo(proposed).fileName();
    return path;
  });
  Simulate([](TSimulation& s) {
    Step(s.SpinEdit(3), Qt::Key_Down, 2);  // diet contents 0
    Step(s.SpinEdit(7), Qt::Key_Down, 2);  // fluoride programme 0
    Step(s.SpinEdit(8), Qt::Key_Down, 1);  // saliva secretion 1
    QTest::mouseClick(s.SavePatientPageButton(), Qt::LeftButton);
  });
  platform::SetSaveFileHandler({});
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0], "Salvar como PDF");
  // The visit's day, the notes' date, as the documents date it.
  EXPECT_EQ(asked[1], "Odontorisco - Orientações - Paciente Exemplo - 2026-12-22.pdf");
  ASSERT_EQ(pdf_pages::PageCount(path.toStdString()), 1);

  const QString text =
      pdf_pages::PageText(path.toStdString(), 1, false).replace(QRegularExpression("\\s+"), " ");
  for (const char* expected :
       {"Orientações para o paciente", "Paciente: Paciente Exemplo", "Data: 22/12/2026", "Hoje",
        "Com as metas", "Próxima consulta: ____/____/______", "Assinatura do(a) dentista"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  const RiskModel::SectorResult today = *RiskModel::ResultFor([] {
    RiskModel::Scenario now;
    for (auto& score : now.scores)
      score = "2";
    now.country = now.group = 1;
    return now;
  }());
  ASSERT_EQ(RoundedPercentText(today.Chance), "10");
  // The percentages as the diagrams and the other documents print them.
  EXPECT_TRUE(text.contains(QStringLiteral("Sua chance de evitar novas cáries: 10 % hoje, ")))
      << text.toStdString();
  // The code of today's assessment, dated the notes' day, from which a later visit reopens it.
  const std::optional<std::string> code = RiskModel::FindAssessmentCode(text.toStdString());
  ASSERT_TRUE(code.has_value()) << text.toStdString();
  const RiskModel::DecodeResult read = RiskModel::DecodeAssessment(*code);
  ASSERT_EQ(read.status, RiskModel::CodeStatus::Valid) << *code;
  EXPECT_TRUE(read.assessment ==
              form().Session().CurrentAssessment(std::chrono::year{2026} / 12 / 22))
      << *code;
  // Fluoride programme (+16 alone) before diet contents (+10) before saliva secretion.
  const qsizetype fluoride = text.indexOf(QStringLiteral("creme dental com flúor"));
  const qsizetype diet = text.indexOf(QStringLiteral("Coma e beba menos açúcar"));
  const qsizetype saliva = text.indexOf(QStringLiteral("chiclete"));
  EXPECT_TRUE(fluoride >= 0 && fluoride < diet && diet < saliva) << text.toStdString();
  // No measure for what was not lowered.
  EXPECT_FALSE(text.contains(QStringLiteral("fio dental")));
  EXPECT_FALSE(text.contains(QStringLiteral("fumar")));
}

// A recording printer that leaves what it recorded behind when the command lets it go.
class KeptPrinter : public platform::RecordingPrinter {
 public:
  struct Kept {
    QStringList ops;
    bool inDocument = false;
    int made = 0;
  };
  explicit KeptPrinter(Kept& kept) : kept_(kept) { ++kept_.made; }
  ~KeptPrinter() override {
    kept_.ops = Ops();
    kept_.inDocument = InDocument();
  }

 private:
  Kept& kept_;
};

TEST_F(SimulationTest, ThePageGoesToTheMainWindowsPrinterAndAFailureChangesNothing) {
  SpinAll("2122222111");
  const QStringList fields = FieldTexts();
  const std::array<double, kSectorCount> percents = Store().SectorPercents();
  using Printing = platform::RecordingPrinter::Step;
  for (const auto failing : {Printing::BeginDoc, Printing::Draw, Printing::EndDoc}) {
    KeptPrinter::Kept kept;
    form().SetPrinters(print_test::TestPrinters([&kept, failing](const platform::PrinterChoice&) {
      auto printer = std::make_unique<KeptPrinter>(kept);
      printer->FailAt(failing);
      return std::unique_ptr<platform::PrinterService>(std::move(printer));
    }));
    messages.clear();
    Simulate([&](TSimulation& s) {
      Step(s.SpinEdit(5), Qt::Key_Down);
      const QStringList goal = Items(*s.PieFlytt2());
      QTest::mouseClick(s.PrintPatientPageButton(), Qt::LeftButton);
      EXPECT_EQ(kept.made, 1);
      EXPECT_FALSE(kept.inDocument) << "the document is ended";
      EXPECT_EQ(Items(*s.PieFlytt2()), goal);
      EXPECT_TRUE(s.isVisible());
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Não foi possível imprimir.\n\n"))
        << messages[0].toStdString();
  }
  EXPECT_EQ(FieldTexts(), fields);
  EXPECT_EQ(Store().SectorPercents(), percents);

  // A working printer gets one page: its heading and the plaque's measure.
  KeptPrinter::Kept kept;
  form().SetPrinters(print_test::TestPrinters([&kept](const platform::PrinterChoice&) {
    return std::unique_ptr<platform::PrinterService>(std::make_unique<KeptPrinter>(kept));
  }));
  messages.clear();
  Simulate([&](TSimulation& s) {
    Step(s.SpinEdit(5), Qt::Key_Down);
    QTest::mouseClick(s.PrintPatientPageButton(), Qt::LeftButton);
  });
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_FALSE(kept.ops.isEmpty());
  EXPECT_EQ(kept.ops.first(), "begindoc");
  EXPECT_EQ(kept.ops.last(), "enddoc");
  EXPECT_FALSE(kept.ops.contains("newpage"));
  const QString ops = kept.ops.join('\n');
  EXPECT_TRUE(ops.contains("Orientações para o paciente"));
  EXPECT_TRUE(ops.contains("fio dental"));
  EXPECT_FALSE(ops.contains("chiclete"));
}

}  // namespace
