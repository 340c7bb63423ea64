#include "OperatorPassword.h"

#include "Paths.h"

#include <QSettings>

#include <sodium.h>

namespace {

QString stateFile()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/engine.ini");
}

// Module 1 keeps the key of a programmer without modules.
QString passwordKey(int module)
{
    return module <= 1 ? QStringLiteral("Ledgerline/PasswordHash")
                       : QStringLiteral("Ledgerline/Module%1/PasswordHash").arg(module);
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

OperatorPassword::OperatorPassword(int module)
    : m_key(passwordKey(module))
{
    QSettings state(stateFile(), QSettings::IniFormat);
    m_hash = state.value(m_key).toString();
    if (!m_hash.startsWith(QLatin1String("$argon2")))
        m_hash.clear();
}

void OperatorPassword::save() const
{
    QSettings state(stateFile(), QSettings::IniFormat);
    if (m_hash.isEmpty())
        state.remove(m_key);
    else
        state.setValue(m_key, m_hash);
}

QString OperatorPassword::hash(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool OperatorPassword::adoptHash(const QString& hash)
{
    if (hash.isEmpty()) {
        m_hash.clear();
        save();
        return true;
    }
    if (!hash.startsWith(QLatin1String("$argon2")) || hash.size() >= int(crypto_pwhash_STRBYTES))
        return false;
    m_hash = hash;
    save();
    return true;
}

bool OperatorPassword::verify(const QString& password) const
{
    if (m_hash.isEmpty() || !sodiumReady())
        return false;
    const QByteArray utf8 = password.toUtf8();
    const QByteArray stored = m_hash.toLatin1();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

bool OperatorPassword::change(const QString& current, const QString& replacement)
{
    const bool allowed = enabled() ? verify(current) : current.isEmpty();
    if (!allowed)
        return false;
    if (replacement.isEmpty()) {
        m_hash.clear();
    } else {
        const QString fresh = hash(replacement);
        if (fresh.isEmpty())
            return false;
        m_hash = fresh;
    }
    save();
    return true;
}
