/*
 * Decides whether a new passphrase will do, and says why not in a sentence for the user. The text
 * is trimmed, counted in characters and, once long enough, lowered and looked up in a fixed list.
 * The list itself is checked when compiling, and nothing is kept between calls.
 */
#include "records/Passphrase.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/Text.h"

namespace records {

namespace {

// The refusal sentence in CheckNewPassphrase spells this number out, so the two change together.
constexpr std::size_t kLeastCharacters = 10;

// The commonest passphrases of ten characters or more, as lists of leaked passwords and the
// habits of Brazilian users show them (lower case; shorter ones fail on their length anyway).
constexpr std::array<std::string_view, 104> kCommonest = {
    "0000000000",    "0123456789",     "0987654321",     "1111111111",        "1122334455",
    "1212121212",    "1231231231",     "1234512345",     "1234554321",        "1234567890",
    "12345678910",   "123456789a",     "123456789abc",   "1234567891",        "123456789123",
    "1234567899",    "123123123123",   "123qweasdzxc",   "1q2w3e4r5t",        "1q2w3e4r5t6y",
    "1qaz2wsx3edc",  "2222222222",     "3333333333",     "4444444444",        "5555555555",
    "6666666666",    "7777777777",     "8888888888",     "9876543210",        "9999999999",
    "aaaaaaaaaa",    "abc1234567",     "abcd123456",     "abcdefghij",        "abcdefghijk",
    "administrador", "administrator",  "euteamomuito",   "amordaminhavida",   "asdfgasdfg",
    "asdfghjklç",    "asdfghjkl1",     "asdfghjkl123",   "bemvindo123",       "brasil1234",
    "brasil2024",    "brasil2025",     "brasil2026",     "chocolate1",        "chocolate123",
    "clinica123",    "consultorio",    "consultorio1",   "dentista123",       "dentista2024",
    "dentista2025",  "dentista2026",   "flamengo123",    "football123",       "iloveyou12",
    "internet123",   "jesuscristo",    "meudeusdoceu",   "minhasenha",        "minhasenha1",
    "minhasenha123", "mudar12345",     "mudarsenha",     "naotemsenha",       "odontologia",
    "odontologia1",  "odontologia123", "palmeiras123",   "password12",        "password123",
    "password1234",  "passw0rd123",    "princesa123",    "prontuario",        "prontuario1",
    "prontuario123", "q1w2e3r4t5",     "qazwsxedcrfv",   "qwerty1234",        "qwerty123456",
    "qwertyuiop",    "qwertyuiop1",    "saopaulo123",    "senha12345",        "senha123456",
    "senha1234567",  "senhaforte",     "senhasegura",    "senhadoprontuario", "sucesso123",
    "trocarsenha",   "vascodagama",    "zaq12wsxcde",    "zxcvbnm123",        "zxcvbnmasdf",
    "corinthians",   "corinthians1",   "corinthians123", "saopaulofc",
};

// A shorter entry, in characters rather than bytes, could never be the reason for a refusal.
static_assert(std::all_of(kCommonest.begin(), kCommonest.end(), [](std::string_view entry) {
  // "asdfghjklç" is 10 characters in 11 bytes, so counting bytes would let a 9-character entry
  // with one accent through. An array size larger than the list fails here too, as the entries
  // left over are empty.
  return Utf8CharacterCount(entry) >= kLeastCharacters;
}));

}  // namespace

std::optional<std::string> CheckNewPassphrase(std::string_view passphrase) {
  // Blanks at either end do not count towards the length, so ten spaces make a passphrase of 0
  // characters.
  const std::string_view trimmed = TrimmedOf(passphrase, kLineBlanks);
  const std::size_t characters = Utf8CharacterCount(trimmed);
  if (characters < kLeastCharacters)
    return "A senha precisa ter pelo menos 10 caracteres; esta tem " + std::to_string(characters) +
           ". Uma frase de algumas palavras é fácil de lembrar e difícil de adivinhar.";
  const std::string lower = AsciiLowered(trimmed);
  // The whole passphrase has to equal an entry: "Password123" is refused once lowered, while a
  // longer phrase with "password123" inside it is not. The search is linear, so entries can be
  // added in any order.
  if (std::find(kCommonest.begin(), kCommonest.end(), lower) != kCommonest.end())
    return "Esta senha está entre as mais usadas e seria adivinhada logo. Escolha outra: uma frase "
           "de algumas palavras é fácil de lembrar e difícil de adivinhar.";
  return std::nullopt;
}

}  // namespace records
