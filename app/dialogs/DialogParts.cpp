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
