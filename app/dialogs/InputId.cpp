#include "app/dialogs/InputId.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextOption>

#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "model/AssessmentCode.h"
#include "model/Comparison.h"
#include "platform/Dialogs.h"
#include "platform/EnteredText.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"
#include "platform/LineLimit.h"
#include "report/CommentPages.h"

using platform::kSansFace;
using platform::LeftCharacters;
using platform::PixelFont;

namespace {

// The longest a key release spends counting a text just loaded or pasted before it leaves the page
// label to the counting while the program waits: the key stays within one frame.
constexpr int kKeyCountingMs = 8;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  QLabel* label = platform::NewLabel(parent, name, caption, PixelFont(kSansFace, 13));
  label->move(left, top);
  label->adjustSize();
  return label;
}

void AddBevel(QWidget* parent, const char* name, QFrame::Shape shape, int left, int top, int width,
              int height) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameShape(shape);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(left, top, width, height);
}

}  // namespace

TPatientIdent::TPatientIdent(QWidget* parent, platform::Content content)
    : platform::DeferredDialog(parent) {
  setObjectName(QStringLiteral("PatientIdent"));
  setWindowTitle(QStringLiteral(" Notas"));
  setFont(PixelFont(kSansFace, 13, true));
  setFixedSize(707, 493);
  if (content == platform::Content::Now)
    EnsureContent();
}

void TPatientIdent::BuildContent() {
  AddBevel(this, "Bevel1", QFrame::Panel, 15, 15, 676, 411);
  // Each field is the buddy of its label, which names it for a screen reader.
  QLabel* label1 = AddLabel(this, "Label1", QStringLiteral("Nome"), 34, 39);
  edit1_ = AddEdit("Edit1", 98, 34, 223, RiskModel::Patient::kNameMax);
  label1->setBuddy(edit1_);
  QLabel* label2 = AddLabel(this, "Label2", QStringLiteral("Nº. de Ident."), 381, 43);
  edit2_ = AddEdit("Edit2", 464, 36, 186, RiskModel::Patient::kIdentMax);
  label2->setBuddy(edit2_);
  QLabel* label3 = AddLabel(this, "Label3", QStringLiteral("Data"), 34, 98);
  edit3_ = AddEdit("Edit3", 99, 92, 162, RiskModel::VisitNotes::kDateMax);
  label3->setBuddy(edit3_);
  QLabel* label4 = AddLabel(this, "Label4", QStringLiteral("Examinador"), 381, 94);
  edit4_ = AddEdit("Edit4", 467, 88, 184, RiskModel::VisitNotes::kExaminerMax);
  label4->setBuddy(edit4_);
  AddBevel(this, "Bevel5", QFrame::HLine, 18, 74, 673, 2);
  AddBevel(this, "Bevel3", QFrame::HLine, 18, 130, 671, 2);
  AddBevel(this, "Bevel4", QFrame::VLine, 358, 74, 2, 59);
  label6_ = AddLabel(this, "Label6", QStringLiteral("Página 1/1"), 561, 140);

  sMemo1_ = new TSMemo(this);
  sMemo1_->setObjectName(QStringLiteral("SMemo1"));
  sMemo1_->setAccessibleName(QStringLiteral("Comentários"));
  sMemo1_->setGeometry(52, 164, 604, 243);
  sMemo1_->setFont(PixelFont(kSansFace, 13));
  sMemo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sMemo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sMemo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  sMemo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  sMemo1_->setTabChangesFocus(true);
  QPalette memoPalette = sMemo1_->palette();
  memoPalette.setColor(QPalette::Base, Qt::white);
  memoPalette.setColor(QPalette::Text, Qt::black);
  sMemo1_->setPalette(memoPalette);
  connect(sMemo1_, &TSMemo::KeyUp, this, &TPatientIdent::SMemo1KeyUp);
  connect(sMemo1_, &TSMemo::LinesCounted, this, &TPatientIdent::ShowOwedPage);

  okBtn_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  okBtn_->setObjectName(QStringLiteral("OKBtn"));
  okBtn_->setGeometry(235, 441, 102, 38);
  okBtn_->setDefault(true);
  okBtn_->setFocusPolicy(Qt::ClickFocus);
  connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

  cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                            QStringLiteral("Cancelar"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  cancel_->setGeometry(369, 441, 102, 37);
  cancel_->setAutoDefault(false);
  cancel_->setFocusPolicy(Qt::ClickFocus);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(edit1_, edit2_);
  setTabOrder(edit2_, edit3_);
  setTabOrder(edit3_, edit4_);
  setTabOrder(edit4_, sMemo1_);
}

QLineEdit* TPatientIdent::AddEdit(const char* name, int left, int top, int width,
                                  int maxCharacters) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, 24);
  edit->setFont(PixelFont(kSansFace, 13));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  edit->setPalette(palette);
  edit->setValidator(new platform::SingleLineLimit(maxCharacters, edit));
  return edit;
}

void TPatientIdent::LoadNotes(const RiskModel::VisitNotes& notes) {
  EnsureContent();
  ShowOwedPage();  // for the text the key was released in
  edit1_->setText(QString::fromStdString(notes.patient.name));
  edit2_->setText(QString::fromStdString(notes.patient.ident));
  edit3_->setText(QString::fromStdString(notes.dateText));
  edit4_->setText(QString::fromStdString(notes.examiner));
  sMemo1_->SetLines(app::CommentLines(notes));
  loaded_ = Texts();
}

QStringList TPatientIdent::Texts() const {
  return {edit1_->text(), edit2_->text(), edit3_->text(), edit4_->text(), sMemo1_->toPlainText()};
}

void TPatientIdent::reject() {
  EnsureContent();
  if (Texts() != loaded_ &&
      !platform::AskYesNo(this, QStringLiteral("Descartar as alterações feitas nas notas?")))
    return;
  QDialog::reject();
}

QString NotesDateProblem(const QString& typed) {
  const QString quoted = QStringLiteral("\u201c%1\u201d").arg(typed.trimmed());
  switch (RiskModel::CheckNotesDate(typed.toStdString())) {
    case RiskModel::NotesDateCheck::Blank:
    case RiskModel::NotesDateCheck::Valid:
      return QString();
    case RiskModel::NotesDateCheck::NotADay:
      return QStringLiteral(
                 "A data %1 não é um dia do calendário. Digite-a como dd/mm/aaaa (por "
                 "exemplo, 14/09/2026), ou deixe-a em branco para a data de hoje.")
          .arg(quoted);
    case RiskModel::NotesDateCheck::OutOfRange:
      return QStringLiteral(
                 "A data %1 está fora dos dias que o código da avaliação guarda (%2 a "
                 "%3). Digite uma data nesse período, ou deixe-a em branco para a data "
                 "de hoje.")
          .arg(quoted, QString::fromStdString(RiskModel::DateText(RiskModel::kFirstCodeDay)),
               QString::fromStdString(RiskModel::DateText(RiskModel::kLastCodeDay)));
  }
  return QString();
}

void TPatientIdent::accept() {
  EnsureContent();
  const QString problem = NotesDateProblem(edit3_->text());
  if (!problem.isEmpty()) {
    platform::ShowStopMessage(this, problem);
    edit3_->setFocus();
    edit3_->selectAll();
    return;
  }
  QDialog::accept();
}

RiskModel::VisitNotes TPatientIdent::EnteredNotes() const {
  EnsureContent();
  using RiskModel::Patient;
  using RiskModel::VisitNotes;
  VisitNotes notes;
  notes.patient.name = LeftCharacters(edit1_->text(), Patient::kNameMax).toStdString();
  notes.patient.ident = LeftCharacters(edit2_->text(), Patient::kIdentMax).toStdString();
  notes.dateText = LeftCharacters(edit3_->text(), VisitNotes::kDateMax).toStdString();
  notes.examiner = LeftCharacters(edit4_->text(), VisitNotes::kExaminerMax).toStdString();
  notes.comments = app::CommentsOf(sMemo1_->Lines());
  return notes;
}

void TPatientIdent::SMemo1KeyUp(TSMemo* sender, int /*key*/, Qt::KeyboardModifiers /*shift*/) {
  EnsureContent();
  keyCaret_ = sender->textCursor().selectionStart();
  labelAtKey_ = label6_->text();
  pageOwed_ = true;
  if (sender->CountLinesFor(kKeyCountingMs))
    ShowCommentPage();
}

void TPatientIdent::ShowCommentPage() {
  pageOwed_ = false;
  // The report's pages: a caret on a blank line after the printed ones is on the last page.
  const int pages = CommentPageCount(sMemo1_->PrintedLineCount());
  const int page = std::min(CommentPageOfLine(sMemo1_->CaretLine(keyCaret_)), pages);
  label6_->setText(QStringLiteral("Página %1/%2").arg(page).arg(pages));
  label6_->adjustSize();
}

void TPatientIdent::ShowOwedPage() {
  if (pageOwed_ && label6_->text() == labelAtKey_)
    ShowCommentPage();
  pageOwed_ = false;
}

void TPatientIdent::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  Edit1()->setFocus();
}
