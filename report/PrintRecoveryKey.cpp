#include "report/PrintRecoveryKey.h"

#include <QStringList>

#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/PageFit.h"
#include "report/PageScale.h"

namespace report {
namespace {

constexpr double kLeftUnits = 1740;
constexpr double kRightUnits = kReportWidthUnits - 1740;
constexpr int kTextPoints = 12;
constexpr int kKeyPoints = 22;

const QStringList kAbout = {
    QStringLiteral("Com esta chave, o prontuário pode ser aberto quando a senha for esquecida; "
                   "depois de abri-lo, escolha uma nova senha."),
    QStringLiteral("Sem a senha e sem esta chave, ninguém consegue ler o prontuário, nem mesmo a "
                   "equipe do Odontorisco."),
    QStringLiteral("Guarde esta folha em lugar seguro, longe do computador, onde só quem cuida "
                   "do prontuário a encontre."),
};

}  // namespace

void PrintRecoveryKey(const QString& recoveryKey, const QString& printedOn,
                      platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    const QString serif = QString::fromLatin1(platform::kSerifFace);
    canvas.SetFont(serif, 16, true);
    canvas.TextOut(s.X(kLeftUnits), s.Y(1200),
                   QStringLiteral("Chave de recuperação do prontuário"));
    canvas.SetFont(serif, 10, false);
    canvas.TextOut(s.X(kLeftUnits), s.Y(1750), QStringLiteral("Impressa em %1").arg(printedOn));

    canvas.SetFont(QString::fromLatin1(platform::kMonoFace), kKeyPoints, true);
    const int keyWidth = canvas.TextWidth(recoveryKey);
    canvas.TextOut(s.X(kReportWidthUnits / 2) - keyWidth / 2, s.Y(2700), recoveryKey);

    canvas.SetFont(serif, kTextPoints, false);
    const auto measure = [&canvas](const QString& text) { return canvas.TextWidth(text); };
    int top = s.Y(4000);
    for (const QString& paragraph : kAbout) {
      for (const QString& line : WrapWords(paragraph, s.X(kRightUnits - kLeftUnits), measure)) {
        canvas.TextOut(s.X(kLeftUnits), top, line);
        top += s.Y(330);
      }
      top += s.Y(200);
    }
  });
}

}  // namespace report
