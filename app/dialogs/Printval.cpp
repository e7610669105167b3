#include "app/dialogs/Printval.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QString>
#include <QStyle>
#include <QVariant>

#include "app/documents/Documents.h"
#include "platform/Fonts.h"

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

// The places of the documents' check boxes, in the order the table offers them: CheckBox1,
// CheckBox2, CheckBox3, CheckBox4, 27 pixels apart.
struct ChoicePlace {
  const char* name;
  QRect bounds;
};
constexpr ChoicePlace kChoicePlaces[] = {{"CheckBox1", {21, 29, 183, 17}},
                                         {"CheckBox2", {21, 56, 298, 23}},
                                         {"CheckBox3", {21, 83, 298, 17}},
                                         {"CheckBox4", {21, 110, 298, 17}}};

// Black MS Sans Serif 13 pixels, the face of the group box and the buttons.
void UseControlFont(QWidget* widget) {
  widget->setFont(platform::PixelFont(platform::kSansFace, 13));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  widget->setPalette(palette);
}

// The dialog's geometry: the choices' group box, then for printing the printer's, then the
// buttons.
constexpr int kDialogWidth = 358;
constexpr QRect kChoicesBox{14, 13, 330, 167};
constexpr QRect kPrinterBox{14, 188, 330, 93};
// The colour choice below the documents.
constexpr int kColourChoiceTop = 135;
constexpr int kButtonGap = 18;  // above the buttons
constexpr int kButtonHeight = 32;
constexpr int kBottomGap = 15;  // below them

constexpr bool AsksPrinter(TPrintDlg::Purpose purpose) {
  return purpose == TPrintDlg::Purpose::Print;
}

// The top of the OK and Cancel buttons, below the last group box the purpose shows.
constexpr int ButtonsTop(TPrintDlg::Purpose purpose) {
  return (AsksPrinter(purpose) ? kPrinterBox : kChoicesBox).bottom() + 1 + kButtonGap;
}

constexpr int DialogHeight(TPrintDlg::Purpose purpose) {
  return ButtonsTop(purpose) + kButtonHeight + kBottomGap;
}

QString TitleFor(TPrintDlg::Purpose purpose) {
  switch (purpose) {
    case TPrintDlg::Purpose::SavePdf:
      return QStringLiteral(" Salvar como PDF");
    case TPrintDlg::Purpose::Preview:
      return QString::fromUtf8(" Visualizar a impressão");
    case TPrintDlg::Purpose::Print:
      break;
  }
  return QStringLiteral(" Imprimir");
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("PrintDlg"));
  setWindowTitle(TitleFor(purpose_));
  setFont(platform::PixelFont(platform::kSansFace, 11, true));
  setFixedSize(kDialogWidth, DialogHeight(purpose_));
  setModal(true);
  if (content == platform::Content::Now)
    EnsureContent();
}

void TPrintDlg::BuildContent() {
  groupBox1_ = Place(new QGroupBox(QStringLiteral(" Escolha da Impressão"), this), "GroupBox1",
                     kChoicesBox.x(), kChoicesBox.y(), kChoicesBox.width(), kChoicesBox.height());
  UseControlFont(groupBox1_);
  std::vector<QWidget*> choices;
  std::size_t offered = 0;
  for (const app::DocumentKind& kind : app::Documents()) {
    if (kind.offer != app::DocumentOffer::PrintChoices)
      continue;
    const ChoicePlace& place = kChoicePlaces[offered++];
    auto* box =
        Place(new QCheckBox(QString::fromUtf8(kind.caption), groupBox1_), place.name,
              place.bounds.x(), place.bounds.y(), place.bounds.width(), place.bounds.height());
    box->setChecked(kind.applies == nullptr);
    // A document that applies only to some requests shows once a request offers it.
    box->setVisible(kind.applies == nullptr);
    connect(box, &QCheckBox::toggled, this, &TPrintDlg::UpdateOk);
    choiceBox_[app::IndexOf(kind.id)] = box;
    choices.push_back(box);
  }
  radioButton1_ = Place(new QRadioButton(QStringLiteral(" Preto e Branco"), groupBox1_),
                        "RadioButton1", 142, kColourChoiceTop, 120, 17);
  radioButton2_ = Place(new QRadioButton(QStringLiteral(" Cor"), groupBox1_), "RadioButton2", 273,
                        kColourChoiceTop, 43, 17);
  // The style's indicator may be wider than the layout assumed: never cut a caption short.
  choices.push_back(radioButton1_);
  choices.push_back(radioButton2_);
  for (QWidget* choice : choices) {
    choice->resize(std::max(choice->width(), choice->sizeHint().width()), choice->height());
  }
  radioButton1_->setChecked(true);  // the two radio buttons share the group box: one is checked

  groupBox2_ = Place(new QGroupBox(QStringLiteral(" Impressora"), this), "GroupBox2",
                     kPrinterBox.x(), kPrinterBox.y(), kPrinterBox.width(), kPrinterBox.height());
  UseControlFont(groupBox2_);
  printerBox_ = Place(new QComboBox(groupBox2_), "ComboBox1", 14, 26, 302, 25);
  printerBox_->setAccessibleName(QStringLiteral("Impressora"));
  noPrinterLabel_ =
      Place(new QLabel(QString::fromUtf8("Nenhuma impressora está instalada."), groupBox2_),
            "Label2", 16, 26, 300, 25);
  copiesLabel_ =
      Place(new QLabel(QString::fromUtf8("Cópias:"), groupBox2_), "Label1", 16, 57, 54, 25);
  copiesBox_ = Place(new QSpinBox(groupBox2_), "SpinEdit1", 72, 57, 64, 25);
  copiesBox_->setRange(1, kMostCopies);
  // The box and its text field, which a screen reader may reach as well.
  copiesBox_->setAccessibleName(QString::fromUtf8("Cópias"));
  if (auto* field = copiesBox_->findChild<QLineEdit*>())
    field->setAccessibleName(copiesBox_->accessibleName());
  copiesLabel_->setBuddy(copiesBox_);
  for (QLabel* label : {noPrinterLabel_, copiesLabel_})
    label->setTextFormat(Qt::PlainText);
  SetPrinters({});

  okBtn_ = Place(
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this),
      "OKBtn", 69, ButtonsTop(purpose_), 95, kButtonHeight);
  cancelBtn_ = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                     QStringLiteral("Cancelar"), this),
                     "CancelBtn", 195, ButtonsTop(purpose_), 95, kButtonHeight);
  UseControlFont(okBtn_);
  UseControlFont(cancelBtn_);
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
  Arrange();
}

void TPrintDlg::Arrange() {
  groupBox2_->setVisible(AsksPrinter(purpose_));
  okBtn_->move(okBtn_->x(), ButtonsTop(purpose_));
  cancelBtn_->move(cancelBtn_->x(), ButtonsTop(purpose_));
}

void TPrintDlg::SetPrinters(const platform::InstalledPrinters& printers) {
  EnsureContent();
  const QString chosen = printerBox_->currentData().toString();
  printerBox_->clear();
  for (const QString& name : printers.names) {
    printerBox_->addItem(
        name == printers.defaultPrinter ? name + QString::fromUtf8(" (padrão)") : name, name);
  }
  const int kept = printerBox_->findData(chosen);
  printerBox_->setCurrentIndex(kept >= 0 ? kept : 0);
  const bool none = printers.names.isEmpty();
  printerBox_->setVisible(!none);
  noPrinterLabel_->setVisible(none);
  copiesLabel_->setEnabled(!none);
  copiesBox_->setEnabled(!none);
}

platform::PrinterChoice TPrintDlg::ChosenPrinter() const {
  EnsureContent();
  return {printerBox_->currentData().toString(), copiesBox_->value()};
}

void TPrintDlg::UpdateOk() {
  bool any = false;
  for (const QCheckBox* box : choiceBox_)
    any = any || (box != nullptr && !box->isHidden() && box->isChecked());
  okBtn_->setEnabled(any);
}

void TPrintDlg::SetPurpose(Purpose purpose) {
  purpose_ = purpose;
  setWindowTitle(TitleFor(purpose));
  setFixedSize(kDialogWidth, DialogHeight(purpose));
  if (ContentBuilt())
    Arrange();
}

bool TPrintDlg::Chosen(app::DocumentId document) const {
  const QCheckBox* box = ChoiceBox(document);
  return box != nullptr && !box->isHidden() && box->isChecked();
}

void TPrintDlg::SetOffered(app::DocumentId document, bool offered) {
  QCheckBox* box = ChoiceBox(document);
  if (box == nullptr || !box->isHidden() == offered)
    return;
  box->setVisible(offered);
  box->setChecked(offered);
  UpdateOk();
}

report::PrintColourMode TPrintDlg::ColourMode() const {
  return RadioButton2()->isChecked() ? report::PrintColourMode::Colour
                                     : report::PrintColourMode::BlackAndWhite;
}

void TPrintDlg::showEvent(QShowEvent* event) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
  OKBtn()->setFocus();
}
