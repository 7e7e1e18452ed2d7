/*
 * Turns a Setup password into the stored text method$iterations$salt$key and checks a typed
 * password against such a text. hash_setup_password draws a 16-byte salt from the system generator
 * and runs PBKDF2 with SHA-256 through QPasswordDigestor. parse_hash splits a stored text back
 * into rounds, salt and key. setup_password_matches derives a key from the typed text with that
 * salt and those rounds, and compares it with same_secret; a stored text that does not parse is
 * compared directly as a plain password.
 */
#include "ui/setup_password.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <array>
#include <optional>
#include <vector>

#include "link/number_parse.h"

namespace cuebench {

namespace {

constexpr std::string_view METHOD = "pbkdf2-sha256";
constexpr int SALT_BYTES = 16;
constexpr int KEY_BYTES = 32;

QByteArray bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
std::string text(const QByteArray& b) { return std::string(b.constData(), static_cast<size_t>(b.size())); }

QByteArray derive(std::string_view password, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, bytes(password), salt, iterations, KEY_BYTES);
}

struct StoredHash {
  int iterations;
  QByteArray salt;
  QByteArray key;
};

std::optional<QByteArray> from_base64(std::string_view s) {
  const auto decoded = QByteArray::fromBase64Encoding(bytes(s), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return decoded.decoded;
}

std::optional<StoredHash> parse_hash(std::string_view stored) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Collects at most five pieces, so a text with a fourth '$' yields five and fails the test for
  // exactly four below; "pbkdf2-sha256$100000$<salt>$<key>" gives four.
  while (parts.size() < 5) {
    const size_t cut = stored.find('$', start);
    parts.push_back(stored.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  if (parts.size() != 4 || parts[0] != METHOD) return std::nullopt;
  int32_t iterations = 0;
  if (!try_str_to_int(parts[1], iterations) || iterations < 1 || iterations > SETUP_PASSWORD_MAX_ITERATIONS)
    return std::nullopt;
  const auto salt = from_base64(parts[2]);
  const auto key = from_base64(parts[3]);
  // An empty salt, or a key of any length other than KEY_BYTES, means the text is not in the hash
  // form.
  if (!salt || salt->isEmpty() || !key || key->size() != KEY_BYTES) return std::nullopt;
  return StoredHash{iterations, *salt, *key};
}

} // namespace

std::string hash_setup_password(std::string_view password) {
  // Four 32-bit words from the system generator make the 16 salt bytes; their byte order does not
  // matter, since they serve only as random input.
  std::array<quint32, SALT_BYTES / 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
  const QByteArray salt(reinterpret_cast<const char*>(words.data()), SALT_BYTES);
  return hash_setup_password(password, salt, SETUP_PASSWORD_ITERATIONS);
}

std::string hash_setup_password(std::string_view password, const QByteArray& salt, int iterations) {
  return std::string(METHOD) + "$" + int_to_str(iterations) + "$" + text(salt.toBase64()) + "$" +
         text(derive(password, salt, iterations).toBase64());
}

bool is_setup_password_hash(std::string_view stored) { return parse_hash(stored).has_value(); }

bool setup_password_matches(std::string_view stored, std::string_view typed) {
  if (const auto hash = parse_hash(stored)) return same_secret(text(derive(typed, hash->salt, hash->iterations)), text(hash->key));
  return same_secret(stored, typed);
}

bool same_secret(std::string_view a, std::string_view b) {
  // Every byte of the longer text is looked at, whatever the lengths.
  const size_t n = a.size() > b.size() ? a.size() : b.size();
  // Unequal lengths already mark a mismatch, so the zero padding below cannot make "ab" equal to
  // "ab\0".
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    diff = static_cast<unsigned char>(diff | (x ^ y));
  }
  return diff == 0;
}

} // namespace cuebench
