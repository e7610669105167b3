// The main window's controls with their stored places, sizes, fonts, captions and hints.
#include <iterator>
#include <string_view>
#include <utility>

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QToolButton>

#include "app/controls/AdjustmentBox.h"
#include "app/controls/ChartLines.h"
#include "app/controls/FitText.h"
#include "app/controls/Panel.h"
#include "app/controls/ScoreField.h"
#include "app/controls/Shape.h"
#include "app/controls/SpinButton.h"
#include "app/controls/ToolbarButton.h"
#include "app/pictures/Glyphs.h"
#include "app/window/FactorRows.h"
#include "app/window/My_pie.h"
#include "chart/PieFlytt.h"
#include "common/Colour.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Hints.h"
#include "platform/MemoLines.h"

namespace {

using platform::kSansFace;
using platform::PixelFont;

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int pixelHeight,
                  int left, int top) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(PixelFont(kSansFace, pixelHeight));
  label->adjustSize();
  label->move(left, top);
  return label;
}

void SetCentredCaption(QLabel& label, const QString& caption, const QRect& bounds) {
  label.setText(caption);
  QRect r = bounds;
  const int needed = label.sizeHint().width();
  if (needed > r.width()) {
    const int grow = needed - r.width();
    r.adjust(-(grow / 2), 0, grow - grow / 2, 0);
  }
  label.setGeometry(r);
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label of fixed bounds with its caption centred. A caption wider than the bounds grows them
// evenly on both sides, so the centre stays where it was and no letter is cut off.
QLabel* MakeCentredLabel(QWidget* parent, const char* name, const QString& caption, int pixelHeight,
                         const QRect& bounds) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(PixelFont(kSansFace, pixelHeight));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetCentredCaption(*label, caption, bounds);
  return label;
}

// The legend's rows, one per sector in the legend's order; the swatch and the caption come from
// the sector's definition.
struct LegendRow {
  const char* panel;
  QRect bounds;
  const char* shape;
  QPoint shapeAt;
  const char* label;
  const char* hint;
};

const LegendRow kLegendRows[kSectorCount] = {
    {"Panel1", QRect(8, 4, 183, 47), "Shape1", QPoint(3, 9), "Label23",
     " O setor verde estima a possibilidade real de evitar @ novas cavidades de cárie. Quanto "
     "maior, melhor. @ Um setor verde pequeno indica pouca possibilidade, @ isto é, um alto "
     "risco de cárie. "},
    {"Panel8", QRect(8, 62, 171, 29), "Shape2", QPoint(3, 2), "Label24",
     " O setor azul, Dieta, combina o conteúdo e a @ frequência da dieta. Quanto menor, "
     "melhor. "},
    {"Panel9", QRect(8, 92, 171, 28), "Shape3", QPoint(3, 2), "Label25",
     " O setor vermelho, Bactéria, combina a quantidade de @ placa e os Mutans streptococci. "
     "Quanto menor, melhor. "},
    {"Panel10", QRect(8, 123, 171, 25), "Shape4", QPoint(3, 1), "Label26",
     " O setor azul-claro, Suscetibilidade, combina o programa @ de flúor, a secreção salivar "
     "e a capacidade tampão @ da saliva. Quanto menor, melhor. "},
    {"Panel11", QRect(8, 152, 131, 25), "Shape5", QPoint(3, 2), "Label27",
     TForm1::kExplanationHint},
};

struct NoticeLine {
  const char* name;
  QRect bounds;  // around the caption asking for more scores
};

// The notice's lines, their captions from RiskModel::NoticeLines.
const NoticeLine kNoticeLines[] = {
    {"Label28", QRect(19, 0, 187, 20)},  {"Label29", QRect(92, 23, 40, 20)},
    {"Label30", QRect(9, 43, 207, 20)},  {"Label31", QRect(42, 64, 140, 20)},
    {"Label32", QRect(55, 85, 115, 20)},
};
static_assert(std::size(kNoticeLines) == RiskModel::kNoticeLineCount);

struct IdentLine {
  const char* name;
  const char* caption;
  int top;
};

constexpr IdentLine kIdentLines[] = {
    {"Label33", "Nome", 10},
    {"Label34", "Nº. de Ident", 42},
    {"Label35", "Data", 75},
    {"Label36", "Examinador", 107},
};

}  // namespace

void TForm1::BuildToolbar() {
  panel3_ = Named(new TPanel(this), "Panel3");
  for (const app::ToolbarButton& b : app::kToolbarButtons) {
    const QString hint = QString::fromUtf8(b.hint);
    auto* action = new QAction(app::ToolbarIcon(b.glyph, b.disabledGlyph),
                               platform::HintAsOneLine(hint), this);
    action->setObjectName(QStringLiteral("Action%1").arg(b.number));
    action->setShortcut(QKeySequence(QString::fromLatin1(b.shortcut), QKeySequence::PortableText));
    commandAction_[app::IndexOf(b.command)] = action;

    auto* button = new TToolbarButton(panel3_);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(b.number));
    button->setGeometry(b.left, 5, app::kToolbarButtonSide, app::kToolbarButtonSide);
    button->setDefaultAction(action);
    button->setIconSize(QSize(24, 24));
    // The hint facility shows the hint over several lines; the action's one-line text names the
    // button for a screen reader.
    platform::SetHint(*button, hint);
    platform::SetShowHint(*button, true);
    button->setAccessibleName(action->text());
    commandButton_[app::IndexOf(b.command)] = button;
  }
  // There is no chart yet.
  for (const app::Command command : app::kChartCommands)
    CommandAction(command)->setEnabled(false);
  CommandAction(app::Command::Compare)->setEnabled(false);
  panel5_ = Named(new TPanel(panel3_, TPanel::Bevel::None), "Panel5");
  panel5_->resize(376, 40);
  // Narrowed, the window stops where the selectors' panel would begin to cover the last button.
  setMinimumWidth(app::ToolbarButtonsRight() + panel5_->width() + 2 * panel3_->BevelWidth());
  label22_ = MakeLabel(panel5_, "Label22", QStringLiteral("País/Área"), 13, 4, 13);
  comboBox2_ = Named(new TAdjustmentBox(panel5_), "ComboBox2");
  comboBox2_->setGeometry(68, 9, 124, 24);
  comboBox2_->setFont(PixelFont(kSansFace, 13));
  label21_ = MakeLabel(panel5_, "Label21", QStringLiteral("Grupo"), 13, 204, 13);
  comboBox1_ = Named(new TAdjustmentBox(panel5_), "ComboBox1");
  comboBox1_->setGeometry(246, 9, 124, 24);
  comboBox1_->setFont(PixelFont(kSansFace, 13));
  platform::SetHint(*label22_, QString::fromUtf8(app::CountryBoxHint()));
  platform::SetHint(*label21_, QString::fromUtf8(app::GroupBoxHint()));
  platform::SetShowHint(*label22_, true);
  platform::SetShowHint(*label21_, true);
  // A screen reader names each selector after its label: the label is the box's buddy (the
  // relation through which desktops name a box), and the name is set where they read it instead.
  for (const auto& [box, label] :
       {std::pair{comboBox2_, label22_}, std::pair{comboBox1_, label21_}}) {
    label->setBuddy(box);
    box->setAccessibleName(label->text());
    box->lineEdit()->setAccessibleName(label->text());
  }
}

void TForm1::BuildCentralArea() {
  panel4_ = Named(new TPanel(this), "Panel4");
  platform::SetShowHint(*panel4_, true);

  // Frames and the chart lie beneath the panels of the central area.
  bevel1_ = Named(new TBevel(panel4_), "Bevel1");
  bevel1_->setGeometry(-1, -19, 196, 158);

  pieFlytt1_ = Named(new TPieFlytt(panel4_), "PieFlytt1");
  pieFlytt1_->setGeometry(212, 100, 291, 293);
  app::SetSectorChartLook(*pieFlytt1_);
  pieFlytt1_->setAccessibleDescription(QStringLiteral("Diagrama Odontorisco"));

  panel12_ = Named(new TPanel(panel4_, TPanel::Bevel::None), "Panel12");
  panel12_->setGeometry(4, 4, 173, 131);
  platform::SetHint(*panel12_,
                    QStringLiteral(" Para inserir o texto, pressione @ o botão \"Notas\" acima. "));
  for (std::size_t i = 0; i < std::size(kIdentLines); ++i) {
    const IdentLine& line = kIdentLines[i];
    identLabel_[i] =
        MakeLabel(panel12_, line.name, QString::fromUtf8(line.caption), 13, 6, line.top);
    // They show the notes, the user's texts (NotesCommand's ShowCaptions).
    identLabel_[i]->setTextFormat(Qt::PlainText);
  }

  // The date of the assessment opened to compare with, under the identification summary; hidden
  // while none.
  previousLabel_ = MakeLabel(panel4_, "PreviousLabel", QString(), 11, 10, 142);
  previousLabel_->resize(80, 30);
  previousLabel_->hide();

  BuildLegend();
  BuildNotice();
}

void TForm1::BuildLegend() {
  panel6_ = Named(new TPanel(panel4_, TPanel::Bevel::Lowered), "Panel6");
  panel6_->setGeometry(8, 374, 195, 183);
  for (std::size_t i = 0; i < std::size(kLegendRows); ++i) {
    const LegendRow& row = kLegendRows[i];
    auto* panel = Named(new TPanel(panel6_, TPanel::Bevel::None), row.panel);
    panel->setGeometry(row.bounds);
    platform::SetHint(*panel, QString::fromUtf8(row.hint));
    // Only the row's own area pops its hint up; the swatch and the caption show none.
    platform::SetShowHint(*panel, i + 1 < std::size(kLegendRows));

    const SectorFacts& sector = kSectors[i];
    // The stored swatch is the colour of the simplest displays; FormCreate adapts it.
    auto* shape = Named(new TShape(panel, platform::ToQColor(sector.simpleColour)), row.shape);
    shape->setGeometry(QRect(row.shapeAt, QSize(21, 21)));
    platform::SetShowHint(*shape, false);

    auto* caption = Named(new QLabel(QString::fromUtf8(sector.caption), panel), row.label);
    caption->setFont(PixelFont(kSansFace, 13));
    platform::SetShowHint(*caption, false);
    if (i == 0) {
      caption->setWordWrap(true);
      caption->setGeometry(34, 4, 141, 39);
    } else {
      caption->adjustSize();
      caption->move(34, row.shapeAt.y() + (21 - caption->height()) / 2);
    }
    legendRow_[i] = panel;
    shape_[i] = shape;
    legendCaption_[i] = caption;
  }
}

void TForm1::BuildNotice() {
  panel7_ = Named(new TPanel(panel4_, TPanel::Bevel::None), "Panel7");
  panel7_->setGeometry(183, 158, 226, 109);
  const auto captions = RiskModel::NoticeLines(RiskModel::ChartNotice::Scores);
  for (std::size_t i = 0; i < std::size(kNoticeLines); ++i) {
    const NoticeLine& line = kNoticeLines[i];
    noticeLabel_[i] = MakeCentredLabel(panel7_, line.name, FromUtf8(captions[i]), 16, line.bounds);
  }
}

void TForm1::ShowNotice(RiskModel::ChartNotice notice) {
  const auto captions = RiskModel::NoticeLines(notice);
  for (std::size_t i = 0; i < std::size(kNoticeLines); ++i) {
    // The lines saying which selector lacks a choice are centred across the whole panel.
    const QRect own = kNoticeLines[i].bounds;
    const QRect bounds = notice == RiskModel::ChartNotice::Scores
                             ? own
                             : QRect(0, own.top(), panel7_->width(), own.height());
    SetCentredCaption(*noticeLabel_[i], FromUtf8(captions[i]), bounds);
    noticeLabel_[i]->setVisible(notice != RiskModel::ChartNotice::None);
  }
}

QPlainTextEdit* TForm1::ExplanationBox() {
  if (memo1_ != nullptr)
    return memo1_;
  memo1_ = Named(new QPlainTextEdit(this), "Memo1");
  memo1_->hide();
  memo1_->setGeometry(194, 356, 333, 45);
  memo1_->setReadOnly(true);
  memo1_->setAccessibleName(QString::fromUtf8(FactsOf(Sector::Circumstances).caption));
  memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = memo1_->palette();
  palette.setColor(QPalette::Base, platform::ToQColor(kHintBackground));
  palette.setColor(QPalette::Text, Qt::black);
  memo1_->setPalette(palette);
  memo1_->document()->setDocumentMargin(1);
  const QStringList lines = {
      QStringLiteral("  O setor amarelo \"Circunstâncias\" baseia-se na combinação de:"),
      QStringLiteral("  EXPERIÊNCIA DE CÁRIE e DOENÇAS RELACIONADAS."),
      QStringLiteral("  Quanto menor o setor, melhor sob o ponto de vista de saúde bucal. ")};
  // Each line on one line of the box: three lines fill its height.
  memo1_->setFont(
      app::CondensedToFit(PixelFont(kSansFace, 11), lines, platform::MemoTextWidth(*memo1_)));
  memo1_->setPlainText(lines.join(QLatin1Char('\n')));
  // Last in the window's tab order (SetTabOrder), and where the window's layout puts it.
  QWidget::setTabOrder(comboBox1_, memo1_);
  PlaceExplanationBox();
  return memo1_;
}

void TForm1::SetTabOrder() {
  // Within the factor panel field, spin, field, spin...; across the window the factor panel,
  // the toolbar (its buttons from left to right, then the two selectors), the central area and
  // the explanation box.
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* next) {
    if (previous != nullptr)
      QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (int k = 1; k <= kFactorCount; ++k) {
    chain(MaskEdit(k));
    chain(SpinButton(k));
  }
  for (const app::ToolbarButton& b : app::kToolbarButtons)
    chain(CommandButton(b.command));
  chain(comboBox2_);
  chain(comboBox1_);
  // The explanation box follows when it is made (ExplanationBox).
}
