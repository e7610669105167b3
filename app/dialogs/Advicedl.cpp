#include "app/dialogs/Advicedl.h"

#include <QApplication>
#include <QFont>
#include <QLatin1Char>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTextOption>

#include "platform/Fonts.h"
#include "platform/MemoLines.h"

using platform::kSansFace;
using platform::kSerifFace;
using platform::PixelFont;

namespace {

// The composed lines as the memo's text holds them, one paragraph each.
QString MemoText(const std::vector<std::string>& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines)
    text.append(QString::fromStdString(line));
  return text.join(QLatin1Char('\n'));
}

}  // namespace

TAdvice::TAdvice(QWidget* parent, platform::Content content) : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("Advice"));
  setWindowTitle(QStringLiteral(" Interpretação preliminar e medidas propostas"));
  setFont(PixelFont(kSansFace, 16, true));
  setFixedSize(618, 490);
  if (content == platform::Content::Now)
    EnsureContent();
}

void TAdvice::BuildContent() {
  memoAdvice_ = new QPlainTextEdit(this);
  memoAdvice_->setObjectName(QStringLiteral("MemoAdvice"));
  memoAdvice_->setAccessibleName(QStringLiteral("Interpretação preliminar e medidas propostas"));
  memoAdvice_->setGeometry(18, 30, 581, 387);
  memoAdvice_->setReadOnly(true);
  memoAdvice_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memoAdvice_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memoAdvice_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memoAdvice_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memoAdvice_->setFont(PixelFont(kSerifFace, 17, false));
  QPalette palette = memoAdvice_->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  palette.setColor(QPalette::Text, Qt::black);
  memoAdvice_->setPalette(palette);

  okBtn_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setGeometry(257, 434, 103, 39);
  okBtn_->setFont(PixelFont(kSansFace, 16, false));
  QPalette buttonPalette = okBtn_->palette();
  buttonPalette.setColor(QPalette::ButtonText, Qt::black);
  okBtn_->setPalette(buttonPalette);
  okBtn_->setDefault(true);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
}

void TAdvice::SetAdviceLines(const std::vector<std::string>& lines) {
  MemoAdvice()->setPlainText(MemoText(lines));
  memoAdvice_->moveCursor(QTextCursor::Start);
}

QStringList TAdvice::DisplayedLinesOf(const std::vector<std::string>& lines) const {
  const QPlainTextEdit& memo = *MemoAdvice();
  return platform::WrapLines(MemoText(lines).split(QLatin1Char('\n')), memo.font(),
                             platform::MemoTextWidth(memo));
}

void TAdvice::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  MemoAdvice()->moveCursor(QTextCursor::Start);
  OKBtn()->setFocus();
}
