#include "platform/Fonts.h"

#include <QFont>

namespace platform {

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  const QString serif = QStringLiteral("Liberation Serif");
  QFont::insertSubstitution(QString::fromLatin1(kSansFace), sans);
  QFont::insertSubstitution(QString::fromLatin1(kSystemFace), sans);
  QFont::insertSubstitution(QStringLiteral("Arial"), sans);
  QFont::insertSubstitution(QString::fromLatin1(kSerifFace), serif);
  QFont::insertSubstitution(QString::fromLatin1(kSerifFaceLowerCase), serif);
}

}  // namespace platform

namespace platform {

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
