// The message boxes of the platform layer as the user sees them: icon, buttons, default button and
// an empty title (the windowing system would put the program's name into a title left empty).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QModelIndex>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "support/TestHooks.h"

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  TestHooksGuard hooks_;

  // Answers the next modal box by clicking the button with this object name (none: Escape),
  // after noting what the box showed.
  void AnswerWith(const char* buttonName) {
    platform::SetModalHandler([this, buttonName](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      EXPECT_NE(box, nullptr);
      if (box == nullptr)
        return 0;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      owner = box->parentWidget();
      for (QAbstractButton* button : box->buttons())
        buttons << button->text();
      defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
      box->show();
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        shownFormat = label->textFormat();
        shown = label->text();
      }
      if (buttonName != nullptr)
        QTest::mouseClick(box->findChild<QPushButton*>(QLatin1String(buttonName)), Qt::LeftButton);
      else
        QTest::keyClick(box, Qt::Key_Escape);
      return box->result();
    });
  }

  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* owner = nullptr;
  QStringList buttons;
  QString defaultButton;
  Qt::TextFormat shownFormat = Qt::AutoText;  // of the box's text as its label shows it
  QString shown;
};

TEST_F(DialogsTest, StopMessageHasTheStopIconOneOkButtonAndNoTitle) {
  QWidget window;
  AnswerWith(nullptr);
  platform::ShowStopMessage(&window, QStringLiteral("Value out of range"));
  EXPECT_EQ(text, QStringLiteral("Value out of range"));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_EQ(owner, &window);
  EXPECT_FALSE(title.isEmpty()) << "an empty title shows the program's name instead";
  EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
}

// A message names files and may quote what they hold: markup in it shows as typed and is never
// read (an image's source would be loaded, a table would blank the line).
TEST_F(DialogsTest, MessagesAndQuestionsShowTheirTextAsPlainText) {
  QWidget window;
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = folder.filePath(QStringLiteral("imagem.png"));
  ASSERT_TRUE(QImage(64, 64, QImage::Format_RGB32).save(picture));
  const QString message = QStringLiteral(
                              "O PDF \u201c<img src=\"file://%1\"><table>.pdf\u201d "
                              "n\u00e3o tem c\u00f3digo de <b>avalia\u00e7\u00e3o</b>.")
                              .arg(picture);
  for (const bool question : {false, true}) {
    shown.clear();
    shownFormat = Qt::AutoText;
    AnswerWith(nullptr);
    if (question)
      platform::AskYesNo(&window, message);
    else
      platform::ShowStopMessage(&window, message);
    EXPECT_EQ(shownFormat, Qt::PlainText) << question;
    EXPECT_EQ(shown, message) << question;
  }
}

TEST_F(DialogsTest, QuestionOffersSimAndNaoWithNaoAsTheDefault) {
  QWidget window;
  struct {
    const char* button;
    bool answer;
  } cases[] = {{"YesButton", true}, {"NoButton", false}, {nullptr, false}};
  for (const auto& c : cases) {
    buttons.clear();
    AnswerWith(c.button);
    EXPECT_EQ(platform::AskYesNo(&window, QStringLiteral("Continuar?")), c.answer)
        << (c.button ? c.button : "Escape");
    EXPECT_EQ(text, QStringLiteral("Continuar?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons.size(), 2);
    // Alt+S and Alt+N answer from the keyboard.
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Sim")));
    EXPECT_TRUE(buttons.contains(QString::fromUtf8("&Não")));
    EXPECT_EQ(QKeySequence::mnemonic(QStringLiteral("&Sim")), QKeySequence(Qt::ALT | Qt::Key_S));
    EXPECT_EQ(defaultButton, QString::fromUtf8("&Não"));
    EXPECT_EQ(owner, &window);
    EXPECT_TRUE(title.trimmed().isEmpty() && !title.isEmpty()) << title.toStdString();
  }
  // A question handler answers instead of the box.
  platform::SetModalHandler([](QDialog&) -> int {
    ADD_FAILURE() << "no box while a handler answers";
    return 0;
  });
  platform::SetQuestionHandler([](const QString& question) { return question == "Sim?"; });
  EXPECT_TRUE(platform::AskYesNo(&window, QStringLiteral("Sim?")));
}

TEST_F(DialogsTest, TheSaveDialogShowsItsColumnsWholeInsideTheScreen) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Odontorisco - relatório antigo.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(18 * 1024 + 300, 'x'));  // "18,3 KiB"
  }
  bool looked = false;
  platform::SetModalHandler([&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    EXPECT_NE(view, nullptr);
    if (view == nullptr)
      return int(QDialog::Rejected);
    // The folder is listed in the background; then every cell of the file's row fits its column.
    const QModelIndex root = view->rootIndex();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(root) > 0; }, 5000));
    looked = true;
    QHeaderView* header = view->header();
    const QFontMetrics metrics(view->font());
    for (int column = 1; column < header->count(); ++column) {
      if (header->isSectionHidden(column))
        continue;
      const QString cell = view->model()->index(0, column, root).data().toString();
      EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(cell))
          << column << " " << cell.toStdString();
    }
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
    return int(QDialog::Rejected);
  });
  EXPECT_TRUE(platform::AskSaveFileName(nullptr, QStringLiteral("Salvar como PDF"),
                                        QDir(folder.path()).filePath(QStringLiteral("novo.pdf")),
                                        QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"))
                  .isEmpty());
  EXPECT_TRUE(looked);
}

TEST(ToolkitTranslation, TheToolkitsOwnTextsArePortugueseOnceInstalled) {
  // The text fields' context menu and the standard buttons, as the toolkit names them.
  platform::InstallToolkitTranslation();
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
  platform::InstallToolkitTranslation();  // a second call changes nothing
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
}

// Start-up leaves the translation for when it is first needed: the first context menu, of a text
// field or a memo, by mouse or keyboard, opens in Portuguese; a later one too.
TEST(ToolkitTranslation, ArrivesWithTheFirstContextMenu) {
  platform::InstallToolkitTranslationWhenNeeded();
  ASSERT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"))
      << "installed before it was needed";
  QLineEdit field;
  QPlainTextEdit memo;
  // A mouse's request reaches a memo through its viewport, as on screen.
  struct Case {
    QWidget* widget;
    QWidget* target;
    QContextMenuEvent::Reason reason;
  };
  for (const Case& c : {Case{&field, &field, QContextMenuEvent::Keyboard},
                        Case{&memo, memo.viewport(), QContextMenuEvent::Mouse},
                        Case{&field, &field, QContextMenuEvent::Mouse}}) {
    SCOPED_TRACE(c.widget->metaObject()->className());
    c.widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.widget));
    QContextMenuEvent request(c.reason, QPoint(5, 5), c.target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(c.target, &request);
    const QList<QMenu*> menus = c.widget->findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty()) << "no context menu";
    QMenu* menu = menus.last();
    QStringList texts;
    for (const QAction* action : menu->actions())
      texts << action->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("&Copiar")))
        << texts.join(QLatin1Char('|')).toStdString();
    delete menu;
    c.widget->hide();
  }
}

// The first file dialog of a run, the translation left for when it is needed, names its places
// in Portuguese too: the side bar's names are read as the dialog is made.
TEST(ToolkitTranslation, TheFirstFileDialogNamesItsPlacesInPortuguese) {
  TestHooksGuard hooks;
  platform::InstallToolkitTranslationWhenNeeded();
  ASSERT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"))
      << "installed before it was needed";
  QStringList places;
  platform::SetModalHandler([&places](QDialog& dialog) {
    if (const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
      for (int row = 0; row < sidebar->model()->rowCount(); ++row)
        places << sidebar->model()->index(row, 0).data().toString();
    }
    return int(QDialog::Rejected);
  });
  EXPECT_TRUE(platform::AskOpenFileName(nullptr, QStringLiteral("Abrir"), QDir::tempPath(),
                                        QStringLiteral("PDF (*.pdf)"))
                  .isEmpty());
  EXPECT_TRUE(places.contains(QStringLiteral("Computador")))
      << places.join(QLatin1Char('|')).toStdString();
}

}  // namespace
