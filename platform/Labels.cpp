#include "platform/Labels.h"

#include <QLabel>
#include <QPalette>

namespace platform {

void SetBlackText(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  widget.setPalette(palette);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  SetBlackText(*label);
  return label;
}

}  // namespace platform
