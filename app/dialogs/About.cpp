#include "app/dialogs/About.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStyle>

#include "app/pictures/TitlePicture.h"
#include "odontorisco/Version.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

// A black MS Sans Serif label of 13 pixels; with a size it wraps its words inside that box,
// without one it takes the size of its text.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, QRect bounds) {
  QLabel* label = platform::NewLabel(parent, name, caption, PixelFont(kSansFace, 13));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bounds.isEmpty()) {
    label->move(bounds.topLeft());
    label->adjustSize();
  } else {
    label->setWordWrap(true);
    label->setGeometry(bounds);
  }
  return label;
}

QRect At(int left, int top) {
  return QRect(left, top, 0, 0);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral(" Sobre o Odontorisco"));
  setFont(PixelFont(kSansFace, 13));
  setFixedSize(461, 476);
  if (content == platform::Content::Now)
    EnsureContent();
}

void TAboutBox::BuildContent() {
  // Panel1: a lowered outer and a raised inner bevel; the labels are placed on the panel.
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(14, 10, 433, 405);
  auto* inner = new QFrame(panel);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  inner->setGeometry(panel->contentsRect());

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setGeometry(14, 10, 89, 75);
  icon->setScaledContents(true);
  icon->setPixmap(QPixmap::fromImage(EmblemPicture(devicePixelRatioF())));

  AddLabel(panel, "ProductName", QStringLiteral("Odontorisco "), At(114, 18));
  AddLabel(panel, "Label6", QStringLiteral("Edição brasileira"), At(312, 18));
  AddLabel(panel, "Version", QStringLiteral("Versão " ODONTORISCO_DISPLAY_VERSION "  70402br"),
           At(114, 55));
  AddLabel(panel, "Label5", QStringLiteral("Resolução de tela 1024 * 768         "),
           QRect(293, 55, 118, 38));
  AddLabel(panel, "Copyright", QStringLiteral("Copyright © equipe Odontorisco"), At(14, 94));
  AddLabel(panel, "Label7", QStringLiteral("As condições de uso desta edição estão publicadas em"),
           At(14, 120));
  AddLabel(panel, "Label8", QStringLiteral("https://www.example.org/odontorisco/condicoes"),
           At(14, 135));
  AddLabel(panel, "Label1",
           QStringLiteral("Este programa educacional foi desenvolvido para melhor compreensão da "
                          "doença multifatorial cárie dentária. Ele ilustra o risco de cárie e as "
                          "possíveis interações entre os fatores relacionados à cárie."),
           QRect(14, 158, 374, 64));
  AddLabel(panel, "Label2",
           QStringLiteral("Seu objetivo é estimular medidas preventivas antes que surjam novas "
                          "cavidades. Ele não substitui uma avaliação profissional do risco de "
                          "cárie."),
           QRect(14, 221, 401, 50));
  AddLabel(panel, "Comments", QStringLiteral("Programação: equipe Odontorisco"),
           QRect(14, 276, 347, 23));
  AddLabel(panel, "Label4", QStringLiteral("Manual do usuário: equipe Odontorisco"),
           QRect(14, 299, 393, 32));
  AddLabel(panel, "Label10",
           QStringLiteral("Responsável pela edição brasileira: equipe Odontorisco"), At(14, 339));
  AddLabel(panel, "Label9",
           // The translation was made of the revised version 2.01, whatever version this is.
           QStringLiteral("Tradução da versão revisada 2.01: equipe Odontorisco"), At(14, 354));
  AddLabel(panel, "Label3", QStringLiteral("E-mail: odontorisco@example.org"), At(14, 378));

  okButton_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKButton"));
  okButton_->setGeometry(186, 429, 87, 34);
  okButton_->setFont(PixelFont(kSansFace, 13, true));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  OKButton()->setFocus();
}

void ShowAbout(TAboutBox& about) {
  platform::ExecModal(about);
}
