// Odontorisco: caries-risk diagram for dentists and dental students.
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return app::Run(application);
}
