// Odontorisco: caries-risk diagram for dentists and dental students.
#include <QApplication>
#include <QLabel>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  QLabel window(QStringLiteral("Odontorisco"));
  window.setWindowTitle(QStringLiteral("Odontorisco"));
  window.resize(907, 678);
  window.show();
  return app.exec();
}
