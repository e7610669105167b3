#include "records/Passphrase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace records {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

TEST(Passphrase, LengthCountsCharactersNotBytes) {
  EXPECT_THAT(CheckNewPassphrase("sol e mar"),
              Optional(HasSubstr("pelo menos 10 caracteres; esta tem 9")));
  // Nine accented letters are eighteen bytes, and still nine characters.
  EXPECT_THAT(CheckNewPassphrase("çãéíóúâêô"), Optional(HasSubstr("esta tem 9")));
  EXPECT_EQ(CheckNewPassphrase("çãéíóúâêôõ"), std::nullopt);
  // Blanks around do not make a passphrase long enough.
  EXPECT_THAT(CheckNewPassphrase("   sol e mar   "), Optional(HasSubstr("esta tem 9")));
  EXPECT_THAT(CheckNewPassphrase(""), Optional(HasSubstr("esta tem 0")));
}

TEST(Passphrase, CommonestAreRefusedHoweverTyped) {
  for (const char* common : {"1234567890", "senha12345", "qwertyuiop", "odontologia", "Senha12345",
                             "ODONTOLOGIA", "  qwertyuiop\t", "QwErTyUiOp"})
    EXPECT_THAT(CheckNewPassphrase(common), Optional(HasSubstr("entre as mais usadas"))) << common;
}

TEST(Passphrase, NoCompositionRules) {
  for (const char* fine : {"cavalo correto bateria grampo", "minha filha gosta de maçã",
                           "abcdefghik", "zzzzzzzzzy", "1234567809"})
    EXPECT_EQ(CheckNewPassphrase(fine), std::nullopt) << fine;
}

}  // namespace
}  // namespace records
