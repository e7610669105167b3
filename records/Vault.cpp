#include "records/Vault.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace records {

namespace {

static_assert(Vault::kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(Vault::kKeyBytes == crypto_kdf_KEYBYTES);
static_assert(Vault::kCheapestDerivation.opsLimit == crypto_pwhash_argon2id_OPSLIMIT_MIN);
static_assert(Vault::kCheapestDerivation.memLimit == crypto_pwhash_argon2id_MEMLIMIT_MIN);

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// The recovery key: 120 bits, 24 symbols of five bits, in six groups of four.
constexpr std::size_t kRecoveryBytes = 15;
constexpr std::size_t kRecoverySymbols = kRecoveryBytes * 8 / 5;
constexpr std::size_t kRecoveryGroup = 4;
constexpr std::string_view kCrockford = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(kCrockford.size() == 32);

// What each wrapping of the data key is bound to, so that one cannot stand for the other.
constexpr std::string_view kByPassphrase = "odontorisco data key: passphrase";
constexpr std::string_view kByRecoveryKey = "odontorisco data key: recovery key";
// The recovery key's bits are random, so its wrapping key is a plain hash of them in a domain of
// their own; the passphrase's key is stretched by Argon2id.
constexpr std::string_view kRecoveryDomain = "odontorisco recovery key";
// The context of the lookup hashes' subkeys (crypto_kdf takes exactly eight bytes).
constexpr char kLookupContext[crypto_kdf_CONTEXTBYTES + 1] = "odlookup";

// sodium_init once per process; it is itself safe to call from several threads, and the static
// makes the first caller's result everyone's.
void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready)
    throw std::runtime_error("libsodium could not be initialised");
}

// A key needed for one operation (a wrapping key, a subkey): in locked memory, wiped when it goes
// out of scope (sodium_munlock zeroes before unlocking).
struct TransientKey {
  std::array<std::uint8_t, Vault::kKeyBytes> bytes{};
  TransientKey() { sodium_mlock(bytes.data(), bytes.size()); }
  ~TransientKey() { sodium_munlock(bytes.data(), bytes.size()); }
  TransientKey(const TransientKey&) = delete;
  TransientKey& operator=(const TransientKey&) = delete;
};

// The key's buffer, zeroed, once libsodium is ready (so that a failure leaks nothing).
std::uint8_t* NewKeyMemory() {
  EnsureSodium();
  return new std::uint8_t[Vault::kKeyBytes]();
}

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// The nonce, random, followed by the ciphertext and its tag.
Bytes SealWith(const std::uint8_t* key, const std::uint8_t* plain, std::size_t size,
               std::string_view associated) {
  Bytes sealed(kNonceBytes + size + kTagBytes);
  randombytes_buf(sealed.data(), kNonceBytes);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceBytes, &written, plain, size,
                                             BytesOf(associated), associated.size(), nullptr,
                                             sealed.data(), key);
  sealed.resize(kNonceBytes + written);
  return sealed;
}

// Opens into `plain` (sized to fit); false when altered or bound to something else.
bool OpenWith(const std::uint8_t* key, const Bytes& sealed, std::string_view associated,
              std::uint8_t* plain, std::size_t plainCapacity, std::size_t& plainSize) {
  if (sealed.size() < kNonceBytes + kTagBytes ||
      sealed.size() - kNonceBytes - kTagBytes > plainCapacity)
    return false;
  unsigned long long opened = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          plain, &opened, nullptr, sealed.data() + kNonceBytes, sealed.size() - kNonceBytes,
          BytesOf(associated), associated.size(), sealed.data(), key) != 0)
    return false;
  plainSize = static_cast<std::size_t>(opened);
  return true;
}

// The key the passphrase stands for, with the salt and cost stored beside its wrapping; false
// when those are out of Argon2id's bounds (a damaged record) or memory runs out.
bool DeriveFromPassphrase(std::string_view passphrase, const Bytes& salt, DerivationCost cost,
                          TransientKey& derived) {
  if (salt.size() != crypto_pwhash_SALTBYTES ||
      cost.opsLimit < crypto_pwhash_argon2id_OPSLIMIT_MIN ||
      cost.opsLimit > crypto_pwhash_argon2id_OPSLIMIT_MAX ||
      cost.memLimit < crypto_pwhash_argon2id_MEMLIMIT_MIN ||
      cost.memLimit > crypto_pwhash_argon2id_MEMLIMIT_MAX)
    return false;
  return crypto_pwhash(derived.bytes.data(), derived.bytes.size(), passphrase.data(),
                       passphrase.size(), salt.data(), cost.opsLimit,
                       static_cast<std::size_t>(cost.memLimit), crypto_pwhash_ALG_ARGON2ID13) == 0;
}

void DeriveFromRecoveryKey(const Bytes& recovery, TransientKey& derived) {
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, derived.bytes.size());
  crypto_generichash_update(&state, BytesOf(kRecoveryDomain), kRecoveryDomain.size());
  crypto_generichash_update(&state, recovery.data(), recovery.size());
  crypto_generichash_final(&state, derived.bytes.data(), derived.bytes.size());
  sodium_memzero(&state, sizeof state);
}

// The symbol a typed character stands for (Crockford's reading: O is 0, I and L are 1), or -1.
int SymbolValue(char typed) {
  char upper = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  if (upper == 'O')
    upper = '0';
  else if (upper == 'I' || upper == 'L')
    upper = '1';
  const auto found = kCrockford.find(upper);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

void AppendNumber(crypto_generichash_state& state, std::uint64_t value) {
  std::array<std::uint8_t, 8> little{};
  for (std::size_t i = 0; i < little.size(); ++i)
    little[i] = static_cast<std::uint8_t>(value >> (8 * i));
  crypto_generichash_update(&state, little.data(), little.size());
}

void AppendField(crypto_generichash_state& state, const std::uint8_t* data, std::size_t size) {
  AppendNumber(state, size);
  crypto_generichash_update(&state, data, size);
}

// Opens the data key wrapped under `wrapping` into `key`; false, with `key` wiped, when the
// wrapping key is not the one it was wrapped under.
bool UnwrapDataKey(const std::uint8_t* wrapping, const Bytes& wrapped, std::string_view purpose,
                   std::uint8_t* key) {
  std::size_t opened = 0;
  const bool unwrapped = OpenWith(wrapping, wrapped, purpose, key, Vault::kKeyBytes, opened) &&
                         opened == Vault::kKeyBytes;
  if (!unwrapped)
    sodium_memzero(key, Vault::kKeyBytes);
  return unwrapped;
}

}  // namespace

std::string GroupedRecoveryKey(const Bytes& key) {
  if (key.size() != kRecoveryBytes)
    throw std::invalid_argument("a recovery key holds 15 bytes");
  std::string grouped;
  std::uint32_t pending = 0;
  int pendingBits = 0;
  std::size_t symbols = 0;
  for (const std::uint8_t byte : key) {
    pending = (pending << 8) | byte;
    pendingBits += 8;
    while (pendingBits >= 5) {
      pendingBits -= 5;
      if (symbols > 0 && symbols % kRecoveryGroup == 0)
        grouped += '-';
      grouped += kCrockford[(pending >> pendingBits) & 31U];
      ++symbols;
    }
  }
  return grouped;
}

std::optional<Bytes> ReadRecoveryKey(std::string_view typed) {
  Bytes key;
  key.reserve(kRecoveryBytes);
  std::uint32_t pending = 0;
  int pendingBits = 0;
  std::size_t symbols = 0;
  for (const char c : typed) {
    if (c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r')
      continue;
    const int value = SymbolValue(c);
    if (value < 0 || ++symbols > kRecoverySymbols)
      return std::nullopt;
    pending = (pending << 5) | static_cast<std::uint32_t>(value);
    pendingBits += 5;
    if (pendingBits >= 8) {
      pendingBits -= 8;
      key.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
    }
  }
  if (symbols != kRecoverySymbols)
    return std::nullopt;
  return key;
}

Vault::Vault() : Vault(kDerivationCost) {}

Vault::Vault(DerivationCost cost) : key_(NewKeyMemory()), cost_(cost) {
  // Where the system allows no more locked memory the key still works, only swappable.
  sodium_mlock(key_, kKeyBytes);
}

Vault::~Vault() {
  sodium_munlock(key_, kKeyBytes);  // wipes, then unlocks
  delete[] key_;
}

std::string Vault::Create(std::string_view passphrase, WrappedKeys& keys) {
  Lock();
  randombytes_buf(key_, kKeyBytes);
  WrappedKeys made;
  made.salt.resize(crypto_pwhash_SALTBYTES);
  randombytes_buf(made.salt.data(), made.salt.size());
  made.opsLimit = cost_.opsLimit;
  made.memLimit = cost_.memLimit;
  TransientKey derived;
  if (!DeriveFromPassphrase(passphrase, made.salt, cost_, derived)) {
    Lock();
    throw std::runtime_error("the passphrase's key could not be derived (out of memory)");
  }
  made.byPassphrase = SealWith(derived.bytes.data(), key_, kKeyBytes, kByPassphrase);

  Bytes recovery(kRecoveryBytes);
  randombytes_buf(recovery.data(), recovery.size());
  TransientKey recoveryKey;
  DeriveFromRecoveryKey(recovery, recoveryKey);
  made.byRecoveryKey = SealWith(recoveryKey.bytes.data(), key_, kKeyBytes, kByRecoveryKey);
  std::string grouped = GroupedRecoveryKey(recovery);
  sodium_memzero(recovery.data(), recovery.size());

  keys = std::move(made);
  unlocked_ = true;
  return grouped;
}

bool Vault::Unlock(std::string_view passphrase, const WrappedKeys& keys) {
  Lock();
  TransientKey derived;
  if (!DeriveFromPassphrase(passphrase, keys.salt, {keys.opsLimit, keys.memLimit}, derived))
    return false;
  unlocked_ = UnwrapDataKey(derived.bytes.data(), keys.byPassphrase, kByPassphrase, key_);
  return unlocked_;
}

bool Vault::UnlockWithRecoveryKey(std::string_view recoveryKey, const WrappedKeys& keys) {
  Lock();
  std::optional<Bytes> recovery = ReadRecoveryKey(recoveryKey);
  if (!recovery)
    return false;
  TransientKey derived;
  DeriveFromRecoveryKey(*recovery, derived);
  sodium_memzero(recovery->data(), recovery->size());
  unlocked_ = UnwrapDataKey(derived.bytes.data(), keys.byRecoveryKey, kByRecoveryKey, key_);
  return unlocked_;
}

void Vault::Rewrap(std::string_view newPassphrase, WrappedKeys& keys) const {
  if (!unlocked_)
    throw std::logic_error("the vault is locked");
  Bytes salt(crypto_pwhash_SALTBYTES);
  randombytes_buf(salt.data(), salt.size());
  TransientKey derived;
  if (!DeriveFromPassphrase(newPassphrase, salt, cost_, derived))
    throw std::runtime_error("the passphrase's key could not be derived (out of memory)");
  keys.byPassphrase = SealWith(derived.bytes.data(), key_, kKeyBytes, kByPassphrase);
  keys.salt = std::move(salt);
  keys.opsLimit = cost_.opsLimit;
  keys.memLimit = cost_.memLimit;
}

void Vault::Lock() {
  sodium_memzero(key_, kKeyBytes);
  unlocked_ = false;
}

bool Vault::IsUnlocked() const {
  return unlocked_;
}

Bytes Vault::Seal(std::string_view plain, std::string_view identity) const {
  if (!unlocked_)
    throw std::logic_error("the vault is locked");
  return SealWith(key_, BytesOf(plain), plain.size(), identity);
}

std::optional<std::string> Vault::Open(const Bytes& sealed, std::string_view identity) const {
  if (!unlocked_)
    throw std::logic_error("the vault is locked");
  if (sealed.size() < kNonceBytes + kTagBytes)
    return std::nullopt;
  std::string plain(sealed.size() - kNonceBytes - kTagBytes, '\0');
  std::size_t opened = 0;
  if (!OpenWith(key_, sealed, identity, reinterpret_cast<std::uint8_t*>(plain.data()), plain.size(),
                opened))
    return std::nullopt;
  plain.resize(opened);
  return plain;
}

Bytes Vault::LookupHash(std::string_view purpose, std::string_view value) const {
  if (!unlocked_)
    throw std::logic_error("the vault is locked");
  // Each purpose has a subkey of its own, numbered by a hash of its name, so that the same value
  // looked up for two purposes gives two unrelated hashes.
  std::array<std::uint8_t, 8> number{};
  crypto_generichash(number.data(), number.size(), BytesOf(purpose), purpose.size(), nullptr, 0);
  std::uint64_t subkeyId = 0;
  for (std::size_t i = 0; i < number.size(); ++i)
    subkeyId |= std::uint64_t{number[i]} << (8 * i);
  TransientKey subkey;
  crypto_kdf_derive_from_key(subkey.bytes.data(), subkey.bytes.size(), subkeyId, kLookupContext,
                             key_);
  Bytes hash(crypto_generichash_BYTES);
  crypto_generichash(hash.data(), hash.size(), BytesOf(value), value.size(), subkey.bytes.data(),
                     subkey.bytes.size());
  return hash;
}

const std::uint8_t* Vault::KeyMemoryForTest() const {
  return key_;
}

Bytes ChainedHash(const Bytes& previous, std::int64_t sequence, std::int64_t when,
                  std::string_view who, int what, std::optional<std::int64_t> patient) {
  EnsureSodium();
  // Every field with its length or at a fixed width, so that no two different entries encode
  // alike ("ab" + "c" against "a" + "bc").
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
  AppendField(state, previous.data(), previous.size());
  AppendNumber(state, static_cast<std::uint64_t>(sequence));
  AppendNumber(state, static_cast<std::uint64_t>(when));
  AppendField(state, BytesOf(who), who.size());
  AppendNumber(state, static_cast<std::uint64_t>(static_cast<std::int64_t>(what)));
  AppendNumber(state, patient ? 1 : 0);
  AppendNumber(state, static_cast<std::uint64_t>(patient.value_or(0)));
  Bytes hash(crypto_generichash_BYTES);
  crypto_generichash_final(&state, hash.data(), hash.size());
  return hash;
}

}  // namespace records
