#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace platform {

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  const QString serif = QStringLiteral("Liberation Serif");
  QFont::insertSubstitution(QString::fromLatin1(kSansFace), sans);
  QFont::insertSubstitution(QString::fromLatin1(kSystemFace), sans);
  QFont::insertSubstitution(QStringLiteral("Arial"), sans);
  QFont::insertSubstitution(QString::fromLatin1(kSerifFace), serif);
  QFont::insertSubstitution(QString::fromLatin1(kSerifFaceLowerCase), serif);
  QFont::insertSubstitution(QString::fromLatin1(kMonoFace), QStringLiteral("Liberation Mono"));
}

void UseSansFaceForToolkitTexts() {
  QFont font = QGuiApplication::font();
  font.setFamily(QFont::substitute(QString::fromLatin1(kSansFace)));
  // The desktop's size in pixels, from its points at the screen's logical resolution: asking the
  // font itself would set it up.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double desktopPixels = font.pixelSize() > 0 ? font.pixelSize()
                               : screen != nullptr
                                   ? font.pointSizeF() * screen->logicalDotsPerInchY() / 72.0
                                   : 0;
  if (desktopPixels <= kWindowTextPixels)
    font.setPixelSize(kWindowTextPixels);
  QGuiApplication::setFont(font);
}

QString MissingFontsWarning() {
  // Asked of the font list for the two families alone (their styles): a face that would have
  // to be opened to tell what it resolves to costs its file and its setup, and the list of every
  // family (hasFamily) reads the styles of every family installed.
  for (const char* face : {"MS Sans Serif", "Times New Roman"}) {
    if (QFontDatabase::styles(QFont::substitute(QString::fromLatin1(face))).isEmpty()) {
      return QStringLiteral(
          "As fontes Liberation (Liberation Sans e Liberation Serif) não estão instaladas neste "
          "computador. Sem elas, os textos das janelas podem aparecer como quadrados ou "
          "sobrepostos, e o relatório impresso ou salvo em PDF pode sair sem texto.\n\n"
          "Instale o pacote fonts-liberation2 (por exemplo, com o comando \"sudo apt install "
          "fonts-liberation2\") e abra o Odontorisco de novo.");
    }
  }
  return QString();
}

QFont PixelFont(const char* family, int pixels, bool bold) {
  // Named by the installed face that the historical name stands for: for a first family that is
  // not installed the toolkit has the font system sort out a list of fallback faces (for each
  // style and script), although the substitute would be found first.
  QFont font(QFont::substitute(QString::fromLatin1(family)));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace platform
