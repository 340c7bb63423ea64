#include "PasswordHash.h"

#include <QByteArray>

#include <sodium.h>

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The password's bytes, wiped when done with.
class SecretBytes {
public:
    explicit SecretBytes(const QString& password)
        : m_bytes(password.left(PasswordHash::kMaxPasswordLength).toUtf8())
    { }
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace

namespace PasswordHash {

QString hash(const QString& password)
{
    if (password.isEmpty() || !sodiumReady())
        return {};
    SecretBytes secret(password);
    char out[crypto_pwhash_STRBYTES];
    // The interactive limits: checked once per mode switch or password change.
    if (crypto_pwhash_str(out, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verify(const QString& hashText, const QString& password)
{
    if (hashText.isEmpty())
        return password.isEmpty();
    if (password.isEmpty() || !sodiumReady())
        return false;
    const QByteArray stored = hashText.toLatin1();
    if (stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    SecretBytes secret(password);
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

} // namespace PasswordHash
