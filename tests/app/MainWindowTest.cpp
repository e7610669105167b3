// The main window as created: its state after FormCreate, the toolbar, the factor rows, the focus
// order, the legend swatches by colour depth, and captions that fit their room.
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRect>
#include <QSignalSpy>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/Panel.h"
#include "app/controls/Shape.h"
#include "platform/Hints.h"

namespace {

TEST_F(MainWindowTest, FormCreateLeavesTheWindowInItsStartState) {
  TForm1& f = Open();
  EXPECT_EQ(f.windowTitle(), " Odontorisco - Avaliação do Risco de Cárie");
  EXPECT_EQ(Store().CountryChoice(), RiskModel::kStandardSample);
  EXPECT_EQ(Store().GroupChoice(), RiskModel::kStandardSample);
  EXPECT_EQ(Store().StoredScore(10), "1");
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(f.MaskEdit(k)->text(), " ") << k;
  EXPECT_EQ(f.MaskEdit(10)->text(), "1");
  for (TAdjustmentBox* box : {f.ComboBox1(), f.ComboBox2()}) {
    EXPECT_EQ(box->currentText(), " Amostra padrão");
    EXPECT_EQ(box->ItemIndex(), 0);
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(3), "");
  }
  EXPECT_TRUE(f.Memo1()->isHidden());
  EXPECT_TRUE(f.Notes().comments.empty());
  for (const int n : {5, 7, 9, 10, 16})
    EXPECT_FALSE(f.SpeedButton(n)->isEnabled()) << n;
  EXPECT_TRUE(messages.isEmpty());
}

struct ButtonCase {
  app::Command command;
  int number;
  int left;
  const char* hint;
};

TEST_F(MainWindowTest, ToolbarButtonsSitInTheirPlacesWithHintsAndGlyphs) {
  TForm1& f = Open();
  using app::Command;
  const ButtonCase buttons[] = {
      {Command::Exit, 1, 7, " Saída "},
      {Command::NewPatient, 4, 38, " Novo "},
      {Command::About, 2, 69, " Sobre "},
      {Command::Help, 3, 100, " Ajuda "},
      {Command::Notes, 8, 131, " Notas "},
      {Command::Interpretation, 5, 162, " Interpretação preliminar e @ medidas propostas "},
      {Command::Print, 7, 193, " Imprimir "},
      {Command::SavePdf, 9, 224, " Salvar o relatório @ como PDF "},
      {Command::Preview, 10, 255, " Visualizar a impressão "},
      {Command::Simulation, 11, 286, " Simular o efeito @ das medidas preventivas "},
      {Command::OpenAssessment, 12, 317, " Abrir uma avaliação @ salva ou impressa "},
      {Command::Compare, 13, 348, " Comparar com a @ avaliação anterior "},
      {Command::Store, 16, 379, " Guardar a avaliação @ no prontuário "},
      {Command::Patients, 17, 410, " Pacientes e @ avaliações guardadas "},
      {Command::EvaluateSpreadsheet, 14, 441, " Avaliar planilha... "},
      {Command::Training, 15, 472, " Casos para treino "}};
  for (const ButtonCase& b : buttons) {
    QToolButton* button = f.SpeedButton(b.number);
    ASSERT_NE(button, nullptr) << b.number;
    EXPECT_EQ(button->objectName(), QStringLiteral("SpeedButton%1").arg(b.number));
    EXPECT_EQ(f.CommandButton(b.command), button) << b.number;
    EXPECT_EQ(button->parentWidget(), f.Panel3());
    EXPECT_EQ(button->geometry(), QRect(b.left, 5, 32, 32)) << b.number;
    EXPECT_EQ(platform::Hint(*button), QString::fromUtf8(b.hint));
    EXPECT_TRUE(platform::ShowsHintPopup(*button));
    const QIcon icon = button->icon();
    const QImage normal = icon.pixmap(24, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(24, QIcon::Disabled).toImage();
    EXPECT_FALSE(normal.isNull());
    EXPECT_NE(normal, disabled) << "the disabled glyph is greyed: " << b.number;
  }
  EXPECT_EQ(f.SpeedButton(6), nullptr);
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  TForm1& f = Open();
  QSignalSpy closed(&f, &TForm1::Closed);
  QTest::mouseClick(f.SpeedButton(1), Qt::LeftButton);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindowTest, FactorRowsHaveTheirControlsCaptionsAndHints) {
  TForm1& f = Open();
  const int tops[] = {16, 63, 109, 156, 202, 249, 295, 342, 388, 435};
  const char* captions[] = {"Experiência de cárie", "Doenças relacionadas", "Dieta, conteúdo",
                            "Dieta, frequência",    "Quantidade de placa",  "Mutans streptococci",
                            "Programa de flúor",    "Secreção salivar",     "Capacidade tampão",
                            "Avaliação clínica"};
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(f.MaskEdit(k)->geometry(), QRect(129, tops[k - 1], 28, 37)) << k;
    EXPECT_EQ(f.SpinButton(k)->geometry(), QRect(155, tops[k - 1], 25, 37)) << k;
    EXPECT_EQ(f.CaptionLabel(k)->text(), QString::fromUtf8(captions[k - 1]));
    EXPECT_EQ(f.CaptionLabel(k)->x(), 11);
    EXPECT_EQ(f.ScaleLabel(k)->text(), (k == 2 || k == 9) ? "0-2" : "0-3");
    EXPECT_EQ(f.ScaleLabel(k)->x(), 187);
    EXPECT_EQ(f.ScaleLabel(k)->size(), QSize(23, 20));
    EXPECT_FALSE(platform::Hint(*f.CaptionLabel(k)).isEmpty());
  }
  // Two hints word for word, blanks and quotation marks included.
  EXPECT_EQ(platform::Hint(*f.ScaleLabel(4)),
            QString::fromUtf8(" Refeições por dia, incluindo entre refeições: @ 0 =   0 - 3 "
                              "refeições@ 1 =   4 - 5 refeições@ 2 =   6 - 7   refeições@ 3 =   "
                              "Mais de sete refeições"));
  EXPECT_EQ(platform::Hint(*f.CaptionLabel(10)),
            QString::fromUtf8(" Parecer do dentista, \"Visão Clínica\"."));
}

TEST_F(MainWindowTest, TabWalksFieldAndSpinRowByRowThenTheToolbar) {
  TForm1& f = Open();
  f.MaskEdit(1)->setFocus(Qt::TabFocusReason);
  QStringList order{QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 30; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    // An editable box keeps the focus in its line edit.
    if (w->parentWidget() != nullptr && qobject_cast<TAdjustmentBox*>(w->parentWidget()))
      w = w->parentWidget();
    order << w->objectName();
  }
  QStringList expected;
  for (int k = 1; k <= 10; ++k)
    expected << QStringLiteral("MaskEdit%1").arg(k) << QStringLiteral("SpinButton%1").arg(k);
  // The enabled toolbar buttons from left to right (advice and print are disabled at start),
  // then the selectors.
  expected << "SpeedButton1"
           << "SpeedButton4"
           << "SpeedButton2"
           << "SpeedButton3"
           << "SpeedButton8"
           << "SpeedButton12"
           << "SpeedButton17"
           << "SpeedButton14"
           << "SpeedButton15"
           << "ComboBox2"
           << "ComboBox1";
  EXPECT_EQ(order, expected);
}

struct DepthCase {
  int bits;
  bool highColour;
};

class SwatchTest : public MainWindowTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(SwatchTest, SwatchesTakeTheChartColoursOfTheDisplayDepth) {
  platform::OverrideDisplayBitsPerPixel(GetParam().bits);
  TForm1& f = Open();
  const QColor high[] = {{100, 169, 50}, {102, 102, 255}, {255, 102, 102}, {117, 219, 249}};
  const QColor low[] = {{0, 128, 0}, {0, 0, 255}, {255, 0, 0}, {0, 128, 255}};
  for (int n = 1; n <= 4; ++n) {
    TShape* shape = f.Shape(n);
    if (GetParam().highColour) {
      EXPECT_EQ(shape->PenWidth(), 12) << n;
      EXPECT_EQ(shape->PenColour(), high[n - 1]) << n;
      // The outline covers the swatch: its centre shows the pen's colour.
      EXPECT_EQ(shape->grab().toImage().pixelColor(10, 10), high[n - 1]) << n;
    } else {
      EXPECT_EQ(shape->BrushColour(), low[n - 1]) << n;
      EXPECT_EQ(shape->PenWidth(), n == 4 ? 0 : 1) << n;
      EXPECT_EQ(shape->grab().toImage().pixelColor(10, 10), low[n - 1]) << n;
    }
  }
  EXPECT_EQ(f.Shape(5)->BrushColour(), QColor(255, 255, 0));
  EXPECT_EQ(f.Shape(5)->PenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Depths, SwatchTest,
                         ::testing::Values(DepthCase{32, true}, DepthCase{16, true},
                                           DepthCase{15, false}, DepthCase{8, false}));

TEST_F(MainWindowTest, CaptionsFitTheirRoomAndTheNoticeStaysCentred) {
  TForm1& f = Open();
  for (int k = 1; k <= 10; ++k) {
    QLabel* caption = f.CaptionLabel(k);
    const int textWidth = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
    EXPECT_LE(caption->x() + textWidth, f.MaskEdit(k)->x()) << k;
  }
  // Stored bounds of the notice lines; each caption is centred on its bounds' centre.
  const std::pair<const char*, QRect> notice[] = {{"Label28", {19, 0, 187, 20}},
                                                  {"Label29", {92, 23, 40, 20}},
                                                  {"Label30", {9, 43, 207, 20}},
                                                  {"Label31", {42, 64, 140, 20}},
                                                  {"Label32", {55, 85, 115, 20}}};
  for (const auto& [name, bounds] : notice) {
    auto* label = f.findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), f.Panel7());
    EXPECT_LE(std::abs(label->geometry().center().x() - bounds.center().x()), 1) << name;
    EXPECT_EQ(label->y(), bounds.y());
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << name;
  }
  // The explanation box shows its three lines without wrapping them.
  EXPECT_EQ(f.Memo1()->document()->lineCount(), 3);
}

}  // namespace
