#include "app/dialogs/Printval.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStyle>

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
// CheckBox2, CheckBox3.
struct ChoicePlace {
  const char* name;
  QRect bounds;
};
constexpr ChoicePlace kChoicePlaces[] = {{"CheckBox1", {21, 29, 183, 17}},
                                         {"CheckBox2", {21, 56, 298, 23}},
                                         {"CheckBox3", {21, 83, 298, 17}}};

// Black MS Sans Serif 13 pixels, the face of the group box and the buttons.
void UseControlFont(QWidget* widget) {
  widget->setFont(platform::PixelFont(platform::kSansFace, 13));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  widget->setPalette(palette);
}

}  // namespace

TPrintDlg::TPrintDlg(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("PrintDlg"));
  setWindowTitle(QStringLiteral(" Imprimir"));
  setFont(platform::PixelFont(platform::kSansFace, 11, true));
  setFixedSize(358, 218);
  setModal(true);
  if (content == platform::Content::Now)
    EnsureContent();
}

void TPrintDlg::BuildContent() {
  groupBox1_ = Place(new QGroupBox(QStringLiteral(" Escolha da Impressão"), this), "GroupBox1", 14,
                     13, 330, 140);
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
                        "RadioButton1", 142, 108, 120, 17);
  radioButton2_ =
      Place(new QRadioButton(QStringLiteral(" Cor"), groupBox1_), "RadioButton2", 273, 108, 43, 17);
  // The style's indicator may be wider than the layout assumed: never cut a caption short.
  choices.push_back(radioButton1_);
  choices.push_back(radioButton2_);
  for (QWidget* choice : choices) {
    choice->resize(std::max(choice->width(), choice->sizeHint().width()), choice->height());
  }
  radioButton1_->setChecked(true);  // the two radio buttons share the group box: one is checked

  okBtn_ = Place(
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this),
      "OKBtn", 69, 171, 95, 32);
  cancelBtn_ = Place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                     QStringLiteral("Cancelar"), this),
                     "CancelBtn", 195, 171, 95, 32);
  UseControlFont(okBtn_);
  UseControlFont(cancelBtn_);
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintDlg::UpdateOk() {
  bool any = false;
  for (const QCheckBox* box : choiceBox_)
    any = any || (box != nullptr && !box->isHidden() && box->isChecked());
  okBtn_->setEnabled(any);
}

void TPrintDlg::SetPurpose(Purpose purpose) {
  setWindowTitle(purpose == Purpose::SavePdf ? QStringLiteral(" Salvar como PDF")
                                             : QStringLiteral(" Imprimir"));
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
