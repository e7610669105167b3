#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// Gives the widget black text, whatever the style's palette says.
void SetBlackText(QWidget& widget);

// A label with black text in the given font, named for the tests, at (0, 0) until placed.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font);

}  // namespace platform
