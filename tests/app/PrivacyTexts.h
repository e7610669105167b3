#pragma once

#include <QString>

// What the privacy tests and their sessions (the program privacy_sessions, run as a child
// process) share: the variable that hands the token over, and the texts made from it.
namespace privacy_test {

inline constexpr const char* kTokenVariable = "ODONTORISCO_PRIVACY_TOKEN";

// The distinctive texts of one session, made from a token the parent draws at random, so that
// they appear in no file before the session (not even in the test programs themselves).
inline QString PatientName(const QString& token) {
  return QStringLiteral("Zé ") + token.left(12);
}
inline QString Comment(const QString& token) {
  return QStringLiteral("dor aguda ") + token.mid(12);
}
// The PDF's folder and file name of the save-as-PDF session, inside its HOME.
inline QString ChosenFolderName(const QString& token) {
  return QStringLiteral("Pasta ") + token.mid(4, 10);
}
inline QString ChosenFileName(const QString& token) {
  return QStringLiteral("Ficha ") + token.mid(14, 10) + QStringLiteral(".pdf");
}

}  // namespace privacy_test
