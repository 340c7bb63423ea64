#pragma once
// One programming module's copy of the Ledgerline operator password: only a
// salted hash (Argon2 through libsodium) is ever kept, in the engine's state
// file under the data root. The password itself is never stored, logged or
// shown.

#include <QString>

class OperatorPassword {
public:
    // Module 1 is the whole programmer when it has no modules.
    explicit OperatorPassword(int module = 1);

    bool enabled() const { return !m_hash.isEmpty(); }
    // Takes a hash made elsewhere (the program's). Refuses text that is not a
    // libsodium password hash, so a clear password can never end up stored.
    bool adoptHash(const QString& hash);
    bool verify(const QString& password) const;
    // Checks current, then stores a hash of replacement; an empty replacement
    // removes the password. Without a password set, current must be empty.
    bool change(const QString& current, const QString& replacement);

    static QString hash(const QString& password); // empty on failure

private:
    void save() const;

    QString m_key;
    QString m_hash;
};
