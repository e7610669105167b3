#include "platform/Dialogs.h"

#include <algorithm>

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTranslator>
#include <QTreeView>

#include "platform/DeferredDialog.h"

namespace platform {
namespace {

ModalHandler& TheModalHandler() {
  static ModalHandler handler;
  return handler;
}

MessageHandler& TheMessageHandler() {
  static MessageHandler handler;
  return handler;
}

MessageHandler& TheInformationHandler() {
  static MessageHandler handler;
  return handler;
}

QuestionHandler& TheQuestionHandler() {
  static QuestionHandler handler;
  return handler;
}

// The windowing system shows the application's name in place of an empty window title; a
// single blank reads as no title at all.
const QString kNoTitle = QStringLiteral(" ");

SaveFileHandler& TheSaveFileHandler() {
  static SaveFileHandler handler;
  return handler;
}

OpenFileHandler& TheOpenFileHandler() {
  static OpenFileHandler handler;
  return handler;
}

}  // namespace

int ExecModal(QDialog& dialog) {
  if (const ModalHandler& handler = TheModalHandler()) {
    // The handler stands in for the modal loop: it meets the dialog as the user would, with its
    // controls built.
    if (const auto* deferred = qobject_cast<const DeferredDialog*>(&dialog))
      deferred->EnsureContent();
    return handler(dialog);
  }
  return dialog.exec();
}

void SetModalHandler(ModalHandler handler) {
  TheModalHandler() = std::move(handler);
}

void ShowStopMessage(QWidget* owner, const QString& text) {
  if (const MessageHandler& handler = TheMessageHandler()) {
    handler(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, kNoTitle, text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("StopMessage"));
  // A message may name a file or quote what a file holds: never read as markup.
  box.setTextFormat(Qt::PlainText);
  ExecModal(box);
}

void SetMessageHandler(MessageHandler handler) {
  TheMessageHandler() = std::move(handler);
}

void ShowInformation(QWidget* owner, const QString& text) {
  if (const MessageHandler& handler = TheInformationHandler()) {
    handler(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, kNoTitle, text, QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("InformationMessage"));
  box.setTextFormat(Qt::PlainText);
  ExecModal(box);
}

void SetInformationHandler(MessageHandler handler) {
  TheInformationHandler() = std::move(handler);
}

bool AskYesNo(QWidget* owner, const QString& text) {
  if (const QuestionHandler& handler = TheQuestionHandler())
    return handler(text);
  QMessageBox box(QMessageBox::Question, kNoTitle, text, QMessageBox::NoButton, owner);
  box.setObjectName(QStringLiteral("Question"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("YesButton"));
  no->setObjectName(QStringLiteral("NoButton"));
  // Enter keeps what was entered; only a deliberate Yes discards it.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  ExecModal(box);
  return box.clickedButton() == yes;
}

void SetQuestionHandler(QuestionHandler handler) {
  TheQuestionHandler() = std::move(handler);
}

namespace {

// The toolkit's file dialog opens too narrow for its columns (a size reads "18....KiB"): the
// columns take the width of their contents and the names the rest, and the dialog opens wide
// enough for them, inside the screen.
void FitColumns(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  constexpr QSize kWide(820, 520);
  const QScreen* screen = dialog.screen();
  const QSize room = screen != nullptr ? screen->availableGeometry().size() - QSize(16, 48) : kWide;
  const QSize hint = dialog.sizeHint();
  dialog.resize(std::min(std::max(hint.width(), kWide.width()), room.width()),
                std::min(std::max(hint.height(), kWide.height()), room.height()));
}

// The toolkit's own file dialog, not the desktop's, which would add the file to its list of
// recent files. The toolkit's dialogs are readied (PrepareToolkitDialogs) before it is made, so
// that it keeps no history either and its side bar, which names its places as it is made, speaks
// Portuguese in the first dialog of a run too.
void ReadyFileDialog(QFileDialog& dialog, const char* name, QFileDialog::AcceptMode mode,
                     const QString& typeFilter) {
  dialog.setObjectName(QString::fromLatin1(name));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setNameFilter(typeFilter);
}

// Shows the readied dialog, wide enough for its columns; the file chosen, or an empty text.
QString ChosenFile(QFileDialog& dialog) {
  FitColumns(dialog);
  if (ExecModal(dialog) != QDialog::Accepted)
    return QString();
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

QString AskSaveFileName(QWidget* owner, const QString& title, const QString& proposedPath,
                        const QString& typeFilter, const QString& suffix) {
  if (const SaveFileHandler& handler = TheSaveFileHandler())
    return handler(title, proposedPath);
  PrepareToolkitDialogs();
  QFileDialog dialog(owner, title);
  ReadyFileDialog(dialog, "SaveFileDialog", QFileDialog::AcceptSave, typeFilter);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  const QFileInfo proposed(proposedPath);
  dialog.setDirectory(proposed.absolutePath());
  dialog.selectFile(proposed.fileName());
  return ChosenFile(dialog);
}

void SetSaveFileHandler(SaveFileHandler handler) {
  TheSaveFileHandler() = std::move(handler);
}

QString AskOpenFileName(QWidget* owner, const QString& title, const QString& folder,
                        const QString& typeFilter) {
  if (const OpenFileHandler& handler = TheOpenFileHandler())
    return handler(title);
  PrepareToolkitDialogs();
  QFileDialog dialog(owner, title);
  ReadyFileDialog(dialog, "OpenFileDialog", QFileDialog::AcceptOpen, typeFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
  return ChosenFile(dialog);
}

QString AskFolder(QWidget* owner, const QString& title, const QString& folder) {
  if (const OpenFileHandler& handler = TheOpenFileHandler())
    return handler(title);
  PrepareToolkitDialogs();
  QFileDialog dialog(owner, title);
  ReadyFileDialog(dialog, "FolderDialog", QFileDialog::AcceptOpen, QString());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
  return ChosenFile(dialog);
}

void SetOpenFileHandler(OpenFileHandler handler) {
  TheOpenFileHandler() = std::move(handler);
}

void InstallToolkitTranslation() {
  static const bool once = [] {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_pt_BR"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(translator);
    return true;
  }();
  (void)once;
}

namespace {

// Installs the translation at the first context menu or when a screen reader starts, then goes.
class TranslationOnFirstNeed final : public QObject, public QAccessible::ActivationObserver {
 public:
  TranslationOnFirstNeed() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
  }
  TranslationOnFirstNeed(const TranslationOnFirstNeed&) = delete;
  TranslationOnFirstNeed& operator=(const TranslationOnFirstNeed&) = delete;
  ~TranslationOnFirstNeed() override { QAccessible::removeActivationObserver(this); }

  void accessibilityActiveChanged(bool active) override {
    if (active)
      Install();
  }

 protected:
  // The application's filters see an event before its widget does: the menu the widget then
  // builds reads the translation.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu)
      Install();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Install() {
    InstallToolkitTranslation();
    QCoreApplication::instance()->removeEventFilter(this);
    QAccessible::removeActivationObserver(this);
    deleteLater();
  }
};

}  // namespace

void InstallToolkitTranslationWhenNeeded() {
  if (QAccessible::isActive()) {
    InstallToolkitTranslation();
    return;
  }
  static const bool once = [] {
    new TranslationOnFirstNeed();  // owned by the application
    return true;
  }();
  (void)once;
}

void PrepareToolkitDialogs() {
  static const bool once = [] {
    // Settings files under a path that cannot be made: the toolkit finds none to read and gives
    // up writing. The program has no settings of its own.
    const QString nowhere = QStringLiteral("/dev/null/odontorisco");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
    InstallToolkitTranslation();
    return true;
  }();
  (void)once;
}

}  // namespace platform
