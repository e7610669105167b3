#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard library only.
namespace records {

// Why a new passphrase is refused, when it is (Portuguese sentence); nothing when it will do: at
// least 10 characters, and not one of the commonest passphrases.
std::optional<std::string> CheckNewPassphrase(std::string_view passphrase);

}  // namespace records
