#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record's keys and sealing, with libsodium. A random 32-byte data key seals every record
// (XChaCha20-Poly1305, the record's identity as associated data); it is kept wrapped twice in the
// database: under a key derived from the passphrase (Argon2id) and under the recovery key. The
// unwrapped key lives only in locked memory and is wiped by Lock.
namespace records {

using Bytes = std::vector<std::uint8_t>;

// What the database keeps of the keys (all of it safe to store in the clear).
struct WrappedKeys {
  Bytes salt;  // crypto_pwhash_SALTBYTES
  std::uint64_t opsLimit = 0;
  std::uint64_t memLimit = 0;
  Bytes byPassphrase;   // the data key sealed under the passphrase's key
  Bytes byRecoveryKey;  // the data key sealed under the recovery key
};

// A recovery key: 120 random bits as 24 Crockford base-32 symbols in six groups of four
// ("7KQ2-M9XD-..."); reading it ignores case, blanks and hyphens and takes O as 0, I and L as 1.
std::string GroupedRecoveryKey(const Bytes& key);
std::optional<Bytes> ReadRecoveryKey(std::string_view typed);

// What one derivation of the passphrase's key costs (Argon2id): passes and memory in bytes.
struct DerivationCost {
  std::uint64_t opsLimit = 0;
  std::uint64_t memLimit = 0;
};

class Vault {
 public:
  // Three passes over 256 MiB: one derivation takes about half a second (0.52 s measured by
  // bench/bench_vault.cpp on a current desktop processor, 2 passes 0.34 s, 4 passes 0.57 s).
  static constexpr DerivationCost kDerivationCost{3, std::uint64_t{256} << 20};
  // Argon2id's least cost (one pass over 8 KiB): for tests that make many records, never for a
  // real one.
  static constexpr DerivationCost kCheapestDerivation{1, 8192};

  Vault();  // locked; Create and Rewrap derive at kDerivationCost
  explicit Vault(DerivationCost cost);
  ~Vault();  // wipes
  Vault(const Vault&) = delete;
  Vault& operator=(const Vault&) = delete;

  // A new data key and its two wrappings; returns the recovery key, grouped. Unlocked after.
  std::string Create(std::string_view passphrase, WrappedKeys& keys);
  // false when the passphrase (or recovery key) does not unwrap the data key.
  bool Unlock(std::string_view passphrase, const WrappedKeys& keys);
  bool UnlockWithRecoveryKey(std::string_view recoveryKey, const WrappedKeys& keys);
  // While unlocked: the wrapping under a new passphrase (new salt); the recovery wrapping stays.
  void Rewrap(std::string_view newPassphrase, WrappedKeys& keys) const;
  void Lock();
  bool IsUnlocked() const;

  // Seals a record's bytes with its identity ("visit:<key>:<patient>") as associated data; the
  // nonce is random and travels with the ciphertext.
  Bytes Seal(std::string_view plain, std::string_view identity) const;
  // The plain bytes, or nothing when the ciphertext was altered or belongs to another identity.
  std::optional<std::string> Open(const Bytes& sealed, std::string_view identity) const;
  // A keyed hash for looking a value up without revealing it (the unique CPF and CNS columns).
  Bytes LookupHash(std::string_view purpose, std::string_view value) const;

  // For the test that the key's memory is wiped on Lock: the locked buffer holding the data key.
  const std::uint8_t* KeyMemoryForTest() const;
  static constexpr std::size_t kKeyBytes = 32;

 private:
  std::uint8_t* key_ = nullptr;  // kKeyBytes in memory locked by sodium_mlock
  bool unlocked_ = false;
  DerivationCost cost_;
};

// The hash chained through the access log: of the previous entry's hash and this entry's fields.
Bytes ChainedHash(const Bytes& previous, std::int64_t sequence, std::int64_t when,
                  std::string_view who, int what, std::optional<std::int64_t> patient);

}  // namespace records
