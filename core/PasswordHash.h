#pragma once
// The operator password is never kept in a form that gives it back: only a
// salted, slow hash (libsodium's crypto_pwhash_str text) is stored and handed
// to the engine.

#include <QString>

namespace PasswordHash {

// Passwords are at most 15 characters; longer input counts with its first 15.
inline constexpr int kMaxPasswordLength = 15;

// The hash text of the password (first 15 characters). An empty password has
// no hash: the result is empty. An empty result for a non-empty password
// means hashing failed (out of memory); callers treat it as no change.
QString hash(const QString& password);

// True when password (first 15 characters) matches hashText. An empty hash
// matches only the empty password.
bool verify(const QString& hashText, const QString& password);

} // namespace PasswordHash
