// The Setup password as the settings file stores it: never the password itself but a
// salted one-way hash, PBKDF2 with HMAC-SHA-256, in a text that names its method:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>
// A stored value not in that form is an older file's plain password; it still opens
// the Setup tab, and Save Setup writes it hashed.
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

namespace cuebench {

inline constexpr int SETUP_PASSWORD_ITERATIONS = 100000;
// A stored form asking for more rounds than this is no hash of ours (a check must not
// keep the window busy for minutes).
inline constexpr int SETUP_PASSWORD_MAX_ITERATIONS = 2000000;

// The stored form of password, with a new random 16-byte salt.
std::string hash_setup_password(std::string_view password);
// The same with a given salt and number of rounds.
std::string hash_setup_password(std::string_view password, const QByteArray& salt, int iterations);
// True when stored is in the hash form.
bool is_setup_password_hash(std::string_view stored);
// True when typed is the password that stored holds (in the hash form, or plain).
// The comparison takes the same time wherever the texts differ.
bool setup_password_matches(std::string_view stored, std::string_view typed);
// Byte equality whose time does not depend on where the texts differ.
bool same_secret(std::string_view a, std::string_view b);

} // namespace cuebench
