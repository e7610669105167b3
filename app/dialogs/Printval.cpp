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

#include "platform/Fonts.h"

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, width, height);
  return widget;
}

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
  checkBox1_ = Place(new QCheckBox(QStringLiteral(" Odontorisco e Comentários"), groupBox1_),
                     "CheckBox1", 21, 29, 183, 17);
  checkBox2_ = Place(
      new QCheckBox(QStringLiteral(" Interpretação preliminar e medidas propostas"), groupBox1_),
      "CheckBox2", 21, 56, 298, 23);
  radioButton1_ = Place(new QRadioButton(QStringLiteral(" Preto e Branco"), groupBox1_),
                        "RadioButton1", 142, 108, 120, 17);
  radioButton2_ =
      Place(new QRadioButton(QStringLiteral(" Cor"), groupBox1_), "RadioButton2", 273, 108, 43, 17);
  // The style's indicator may be wider than the layout assumed: never cut a caption short.
  for (QWidget* choice :
       {static_cast<QWidget*>(checkBox1_), static_cast<QWidget*>(checkBox2_),
        static_cast<QWidget*>(radioButton1_), static_cast<QWidget*>(radioButton2_)}) {
    choice->resize(std::max(choice->width(), choice->sizeHint().width()), choice->height());
  }
  checkBox1_->setChecked(true);
  checkBox2_->setChecked(true);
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
  connect(checkBox1_, &QCheckBox::toggled, this, &TPrintDlg::UpdateOk);
  connect(checkBox2_, &QCheckBox::toggled, this, &TPrintDlg::UpdateOk);
}

void TPrintDlg::UpdateOk() {
  okBtn_->setEnabled(checkBox1_->isChecked() || checkBox2_->isChecked());
}

void TPrintDlg::SetPurpose(Purpose purpose) {
  setWindowTitle(purpose == Purpose::SavePdf ? QStringLiteral(" Salvar como PDF")
                                             : QStringLiteral(" Imprimir"));
}

bool TPrintDlg::ReportChosen() const {
  return CheckBox1()->isChecked();
}

bool TPrintDlg::InterpretationChosen() const {
  return CheckBox2()->isChecked();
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
