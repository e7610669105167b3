// Odontorisco: caries-risk diagram for dentists and dental students.
#include <QApplication>

#include "app/commands/Messages.h"
#include "app/startup/Startup.h"
#include "app/window/My_pie.h"
#include "platform/Application.h"

int main(int /*argc*/, char** argv) {
  // The program takes no command line: the toolkit is given only the program's name. Its windows
  // open inside the screen at every display scale.
  const std::unique_ptr<QApplication> application =
      platform::StartApplication(argv[0], TForm1::ScreenExtent(), app::kNoDisplayLine);
  return app::Run(*application);
}
