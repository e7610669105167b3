#include "app/dialogs/DialogParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/Labels.h"

QVBoxLayout* DialogColumn(QDialog& dialog, int spacing) {
  dialog.setFont(platform::PixelFont(platform::kSansFace, 13));
  platform::SetBlackText(dialog);
  auto* column = new QVBoxLayout(&dialog);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(spacing);
  return column;
}

QLabel* NewCaption(QDialog& dialog) {
  auto* caption = new QLabel(&dialog);
  caption->setObjectName(QStringLiteral("CaptionLabel"));
  caption->setTextFormat(Qt::PlainText);
  caption->setWordWrap(true);
  return caption;
}

void ShowCaptionText(QLabel& caption, const QString& text) {
  caption.setText(text);
  caption.show();
  QWidget* dialog = caption.window();
  QLayout* layout = dialog->layout();
  if (layout == nullptr)
    return;
  // A window's layout does not give it the height its word-wrapped lines need at its width by
  // itself: it is asked for it here, and the window made that tall when it is shorter.
  layout->activate();
  const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog->width())
                                                 : layout->totalSizeHint().height();
  if (needed > dialog->height())
    dialog->resize(dialog->width(), needed);
}

QPushButton* NewButton(QDialog& dialog, const QString& text, const char* name, bool isDefault) {
  auto* button = new QPushButton(text, &dialog);
  button->setObjectName(QString::fromLatin1(name));
  if (isDefault)
    button->setDefault(true);
  else
    button->setAutoDefault(false);
  return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons)
    row->addWidget(button);
  return row;
}
