/*
 * Checks the key handling behind a sealed record: creating, locking and unlocking a vault, sealing
 * text under an identity, hashing values for lookup, reading back a typed recovery key and
 * chaining hashes of entries. Most vault tests start from a Created, seal something while it is
 * unlocked, lock it, and then try to open it again through the wrapped keys. A lock or a failed
 * unlock wipes the key in memory, so the order of calls decides what each later expectation
 * proves. The recovery key and chained hash tests call free functions and need no vault.
 */
#include "records/Vault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace records {
namespace {

using ::testing::MatchesRegex;
using ::testing::Not;

// The capitals matter: one test offers the same words in lower case and expects a refusal, so a
// change here must be carried into that literal.
constexpr std::string_view kPassphrase = "o sorriso da Ana Fictícia";
constexpr std::string_view kIdentity = "patient:4242";

// Reads exactly kKeyBytes from the pointer, so the vault that owns the buffer must still be alive.
bool AllZero(const std::uint8_t* memory) {
  return std::all_of(memory, memory + Vault::kKeyBytes, [](std::uint8_t b) { return b == 0; });
}

// A vault made at Argon2id's least cost, so that the tests derive quickly; the derivation is the
// same function at any cost.
struct Created {
  // Member order is essential: recoveryKey's initialiser calls Create on vault and fills keys, so
  // both must be declared, and thus constructed, before it.
  Vault vault{Vault::kCheapestDerivation};
  WrappedKeys keys;
  std::string recoveryKey = vault.Create(kPassphrase, keys);
};

TEST(Vault, CreatedUnlockedAndOpensAfterLockOnlyWithItsPassphrase) {
  Created made;
  ASSERT_TRUE(made.vault.IsUnlocked());
  const Bytes sealed = made.vault.Seal("Ana Fictícia da Silva", kIdentity);
  made.vault.Lock();
  EXPECT_FALSE(made.vault.IsUnlocked());

  // Differs from the real passphrase only in letter case, which shows that it is not normalised
  // before the derivation.
  EXPECT_FALSE(made.vault.Unlock("o sorriso da ana fictícia", made.keys));
  EXPECT_FALSE(made.vault.IsUnlocked());
  EXPECT_FALSE(made.vault.Unlock("", made.keys));
  ASSERT_TRUE(made.vault.Unlock(kPassphrase, made.keys));
  EXPECT_EQ(made.vault.Open(sealed, kIdentity), "Ana Fictícia da Silva");
}

TEST(Vault, RecoveryKeyIsShownGroupedAndOpensTheRecord) {
  Created made;
  // The class holds 32 symbols, leaving out I, L, O and U, so each carries 5 bits: 6 groups of 4
  // give 24 symbols, 120 bits, the 15 bytes that GroupedRecoveryKey takes.
  EXPECT_THAT(made.recoveryKey, MatchesRegex("([0-9A-HJKMNP-TV-Z]{4}-){5}[0-9A-HJKMNP-TV-Z]{4}"));
  const Bytes sealed = made.vault.Seal("visita", kIdentity);
  made.vault.Lock();

  std::string wrong = made.recoveryKey;
  // Picks a symbol that is certain to differ yet belongs to the alphabet, so the refusal comes
  // from a wrong key and not from a malformed one.
  wrong[0] = wrong[0] == '2' ? '3' : '2';
  EXPECT_FALSE(made.vault.UnlockWithRecoveryKey(wrong, made.keys));
  EXPECT_FALSE(made.vault.UnlockWithRecoveryKey("not a key", made.keys));
  // The passphrase is no recovery key, nor the recovery key a passphrase.
  EXPECT_FALSE(made.vault.UnlockWithRecoveryKey(kPassphrase, made.keys));
  EXPECT_FALSE(made.vault.Unlock(made.recoveryKey, made.keys));

  ASSERT_TRUE(made.vault.UnlockWithRecoveryKey(made.recoveryKey, made.keys));
  EXPECT_EQ(made.vault.Open(sealed, kIdentity), "visita");
}

TEST(Vault, RewrapRetiresTheOldPassphraseAndKeepsTheRecoveryKey) {
  Created made;
  const Bytes sealed = made.vault.Seal("visita", kIdentity);
  // Copied before Rewrap, which overwrites keys in place with a new salt and a new wrapping.
  const Bytes oldSalt = made.keys.salt;
  made.vault.Rewrap("uma frase nova e comprida", made.keys);
  EXPECT_NE(made.keys.salt, oldSalt);
  made.vault.Lock();

  EXPECT_FALSE(made.vault.Unlock(kPassphrase, made.keys));
  ASSERT_TRUE(made.vault.Unlock("uma frase nova e comprida", made.keys));
  EXPECT_EQ(made.vault.Open(sealed, kIdentity), "visita");
  // Without this lock the text would open with the key left from the passphrase unlock, and the
  // recovery key would prove nothing.
  made.vault.Lock();
  ASSERT_TRUE(made.vault.UnlockWithRecoveryKey(made.recoveryKey, made.keys));
  EXPECT_EQ(made.vault.Open(sealed, kIdentity), "visita");
}

TEST(Vault, SealedRecordOpensOnlyUnderItsOwnIdentityAndUnaltered) {
  Created made;
  const Bytes sealed = made.vault.Seal("CPF 52998224725", "patient:7");
  // Shows that the right identity opens the value; otherwise the refusals below could all come
  // from a broken seal.
  ASSERT_EQ(made.vault.Open(sealed, "patient:7"), "CPF 52998224725");
  // Moved onto another row or another patient.
  EXPECT_EQ(made.vault.Open(sealed, "patient:8"), std::nullopt);
  EXPECT_EQ(made.vault.Open(sealed, "visit:7:1"), std::nullopt);
  EXPECT_EQ(made.vault.Open(sealed, ""), std::nullopt);
  // One bit flipped anywhere: in the nonce, the ciphertext or the tag.
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    // A fresh copy each time keeps exactly one bit wrong; flipping in place would pile up the
    // damage of earlier rounds.
    Bytes flipped = sealed;
    flipped[i] ^= 0x01;
    EXPECT_EQ(made.vault.Open(flipped, "patient:7"), std::nullopt) << "byte " << i;
  }
  Bytes cut = sealed;
  cut.pop_back();
  EXPECT_EQ(made.vault.Open(cut, "patient:7"), std::nullopt);
  // Input too short to hold a nonce and a tag gives nullopt like any other damage, not an
  // exception.
  EXPECT_EQ(made.vault.Open(Bytes{}, "patient:7"), std::nullopt);
  // The plain text is nowhere in the sealed bytes, and two seals of it differ (random nonce).
  const std::string bytes(sealed.begin(), sealed.end());
  EXPECT_EQ(bytes.find("52998224725"), std::string::npos);
  EXPECT_NE(made.vault.Seal("CPF 52998224725", "patient:7"), sealed);
}

TEST(Vault, AnotherRecordsKeyOpensNothing) {
  Created first;
  Created second;  // the same passphrase, another data key
  const Bytes sealed = first.vault.Seal("visita", kIdentity);
  EXPECT_EQ(second.vault.Open(sealed, kIdentity), std::nullopt);
  EXPECT_FALSE(first.vault.UnlockWithRecoveryKey(second.recoveryKey, first.keys));
  // The data key travels wrapped in the stored keys, not in the vault object.
  ASSERT_TRUE(second.vault.Unlock(kPassphrase, first.keys));
  // The value refused a few lines above now opens, because the second vault has taken the first
  // record's data key out of first.keys.
  EXPECT_EQ(second.vault.Open(sealed, kIdentity), "visita");
}

TEST(Vault, KeyMemoryIsWipedByLockAndByAFailedUnlock) {
  Created made;
  // The pointer is kept across lock and unlock, so the test relies on the vault keeping its buffer
  // allocated while locked.
  const std::uint8_t* memory = made.vault.KeyMemoryForTest();
  ASSERT_FALSE(AllZero(memory));
  made.vault.Lock();
  EXPECT_TRUE(AllZero(memory));

  ASSERT_TRUE(made.vault.Unlock(kPassphrase, made.keys));
  EXPECT_EQ(made.vault.KeyMemoryForTest(), memory);  // the same buffer, not a new one
  ASSERT_FALSE(AllZero(memory));
  // The vault is unlocked at this point: a wrong passphrase does not leave the earlier key in
  // place but ends the session.
  EXPECT_FALSE(made.vault.Unlock("uma senha errada qualquer", made.keys));
  EXPECT_TRUE(AllZero(memory));
}

TEST(Vault, LockedVaultRefusesToSealOrRewrap) {
  Vault vault(Vault::kCheapestDerivation);
  WrappedKeys keys;
  EXPECT_FALSE(vault.IsUnlocked());
  EXPECT_THROW(static_cast<void>(vault.Seal("x", kIdentity)), std::logic_error);
  // A locked vault throws here, whereas an unlocked one answers nullopt for bytes it can't open,
  // so callers can tell misuse from damaged data.
  EXPECT_THROW(static_cast<void>(vault.Open(Bytes(64), kIdentity)), std::logic_error);
  EXPECT_THROW(static_cast<void>(vault.LookupHash("cpf", "1")), std::logic_error);
  EXPECT_THROW(vault.Rewrap("uma frase nova e comprida", keys), std::logic_error);
}

TEST(Vault, DamagedStoredKeysUnlockNothingAndDoNotCrash) {
  Created made;
  made.vault.Lock();
  // Reset from made.keys before each case, so every refusal has a single cause.
  WrappedKeys damaged = made.keys;
  damaged.salt[0] ^= 0x80;
  EXPECT_FALSE(made.vault.Unlock(kPassphrase, damaged));
  damaged = made.keys;
  damaged.salt.pop_back();
  EXPECT_FALSE(made.vault.Unlock(kPassphrase, damaged));
  damaged = made.keys;
  // Cost limits are read from the stored keys, so values the derivation can't accept must end in a
  // plain refusal, not an exception.
  damaged.opsLimit = 0;
  EXPECT_FALSE(made.vault.Unlock(kPassphrase, damaged));
  damaged = made.keys;
  damaged.memLimit = 1;
  EXPECT_FALSE(made.vault.Unlock(kPassphrase, damaged));
  damaged = made.keys;
  damaged.byPassphrase.back() ^= 0x01;
  EXPECT_FALSE(made.vault.Unlock(kPassphrase, damaged));
  damaged = made.keys;
  damaged.byRecoveryKey = damaged.byPassphrase;  // one wrapping standing for the other
  EXPECT_FALSE(made.vault.UnlockWithRecoveryKey(made.recoveryKey, damaged));
  EXPECT_FALSE(made.vault.IsUnlocked());
}

TEST(Vault, CreatesAtTheStatedCostUnlessToldOtherwise) {
  // The default constructor uses the full derivation cost, which makes this test slower than those
  // built on Created.
  Vault vault;
  WrappedKeys keys;
  vault.Create(kPassphrase, keys);
  EXPECT_EQ(keys.opsLimit, Vault::kDerivationCost.opsLimit);
  EXPECT_EQ(keys.memLimit, Vault::kDerivationCost.memLimit);
  // A record made at one cost opens in a vault made for another: the cost travels with the keys.
  Vault cheap(Vault::kCheapestDerivation);
  EXPECT_TRUE(cheap.Unlock(kPassphrase, keys));
}

TEST(Vault, LookupHashIsStableAcrossUnlocksAndSeparatesPurposesAndRecords) {
  Created made;
  const Bytes cpf = made.vault.LookupHash("cpf", "52998224725");
  EXPECT_EQ(cpf.size(), 32U);
  EXPECT_NE(made.vault.LookupHash("cpf", "52998224726"), cpf);
  EXPECT_NE(made.vault.LookupHash("cns", "52998224725"), cpf);
  made.vault.Lock();
  // Unlocks by the other route on purpose: equal hashes then show that they depend on the record's
  // own key and not on how it was unlocked.
  ASSERT_TRUE(made.vault.UnlockWithRecoveryKey(made.recoveryKey, made.keys));
  EXPECT_EQ(made.vault.LookupHash("cpf", "52998224725"), cpf);
  Created other;
  // Same passphrase, purpose and value, yet another hash, so lookup hashes can't be matched
  // between records.
  EXPECT_NE(other.vault.LookupHash("cpf", "52998224725"), cpf);
}

// One way of typing a key; a plain function pointer is enough because the lambdas in the table
// capture nothing.
struct TypedKey {
  const char* what;
  std::string (*typed)(const std::string& grouped);
};

std::string Lower(std::string text) {
  // The cast matters because tolower is undefined for negative values other than EOF, which a
  // signed char may hold.
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

TEST(RecoveryKey, ReadsBackAsTypedWithTheUsualSlips) {
  // A key whose symbols hold 0 and 1 (so that O, I and L stand for them) and every other symbol.
  const Bytes key = {0x00, 0x04, 0x20, 0xC4, 0x14, 0x61, 0xC8, 0x04,
                     0x20, 0xC4, 0x14, 0x61, 0xFF, 0xFF, 0xFF};
  const std::string grouped = GroupedRecoveryKey(key);
  ASSERT_THAT(grouped, MatchesRegex("([0-9A-Z]{4}-){5}[0-9A-Z]{4}"));
  ASSERT_NE(grouped.find('0'), std::string::npos);
  ASSERT_NE(grouped.find('1'), std::string::npos);
  const TypedKey variants[] = {
      {"as shown", [](const std::string& g) { return g; }},
      {"lower case", [](const std::string& g) { return Lower(g); }},
      {"O for 0", [](const std::string& g) { return Replaced(g, '0', 'O'); }},
      {"o for 0", [](const std::string& g) { return Replaced(g, '0', 'o'); }},
      {"I for 1", [](const std::string& g) { return Replaced(g, '1', 'I'); }},
      {"l for 1", [](const std::string& g) { return Replaced(g, '1', 'l'); }},
      {"L for 1", [](const std::string& g) { return Replaced(g, '1', 'L'); }},
      {"blanks for hyphens", [](const std::string& g) { return Replaced(g, '-', ' '); }},
      {"run together",
       [](const std::string& g) {
         std::string t = g;
         t.erase(std::remove(t.begin(), t.end(), '-'), t.end());
         return t;
       }},
      {"blanks around", [](const std::string& g) { return "  " + g + " \n"; }},
  };
  for (const TypedKey& variant : variants)
    EXPECT_EQ(ReadRecoveryKey(variant.typed(grouped)), key) << variant.what;
}

TEST(RecoveryKey, RefusesWhatIsNoKey) {
  const std::string grouped = GroupedRecoveryKey(Bytes(15, 0xA5));
  // The grouped form has 29 characters, 24 symbols and 5 hyphens; this drops the last symbol and
  // leaves 23, while the next line makes 25.
  EXPECT_EQ(ReadRecoveryKey(grouped.substr(0, grouped.size() - 1)), std::nullopt);  // short
  EXPECT_EQ(ReadRecoveryKey(grouped + "7"), std::nullopt);                          // long
  EXPECT_EQ(ReadRecoveryKey(Replaced(grouped, grouped[0], 'U')), std::nullopt);     // no symbol
  // Index 4 is the first hyphen, so all 24 symbols are intact and only the separator is wrong:
  // blanks may replace hyphens, other marks may not.
  EXPECT_EQ(ReadRecoveryKey(grouped.substr(0, 4) + "!" + grouped.substr(5)), std::nullopt);
  EXPECT_EQ(ReadRecoveryKey(""), std::nullopt);
  // A wrong length is an error of the calling code and throws, while unreadable typed text is
  // expected and gives nullopt.
  EXPECT_THROW(GroupedRecoveryKey(Bytes(16, 0)), std::invalid_argument);
}

TEST(ChainedHash, EachFieldAndTheChainChangeTheHash) {
  const Bytes previous(32, 0x11);
  const Bytes base = ChainedHash(previous, 5, 1'700'000'000, "recepcao", 3, 42);
  EXPECT_EQ(base.size(), 32U);
  // The same arguments must give the same hash, or the inequalities below would hold for any
  // random output.
  EXPECT_EQ(ChainedHash(previous, 5, 1'700'000'000, "recepcao", 3, 42), base);
  // Each variant changes one argument of base, so a field left out of the hash shows up as the
  // index of its variant.
  const Bytes changed[] = {
      ChainedHash(Bytes(32, 0x12), 5, 1'700'000'000, "recepcao", 3, 42),
      ChainedHash(Bytes{}, 5, 1'700'000'000, "recepcao", 3, 42),
      ChainedHash(previous, 6, 1'700'000'000, "recepcao", 3, 42),
      ChainedHash(previous, 5, 1'700'000'001, "recepcao", 3, 42),
      ChainedHash(previous, 5, 1'700'000'000, "recepcaO", 3, 42),
      ChainedHash(previous, 5, 1'700'000'000, "recepcao", 4, 42),
      ChainedHash(previous, 5, 1'700'000'000, "recepcao", 3, 43),
      ChainedHash(previous, 5, 1'700'000'000, "recepcao", 3, std::nullopt),
  };
  for (std::size_t i = 0; i < std::size(changed); ++i)
    EXPECT_NE(changed[i], base) << "variant " << i;
  // No patient and patient 0 are two entries.
  EXPECT_NE(ChainedHash(previous, 5, 1, "a", 3, 0),
            ChainedHash(previous, 5, 1, "a", 3, std::nullopt));
  // The previous hash and the user's name do not run into each other.
  EXPECT_NE(ChainedHash(Bytes{'a', 'b'}, 5, 1, "c", 3, 0),
            ChainedHash(Bytes{'a'}, 5, 1, "bc", 3, 0));
}

}  // namespace
}  // namespace records
