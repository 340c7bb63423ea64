#include "LedgerlineLock.h"

#include "Paths.h"

#include <QSettings>

#include <algorithm>

namespace {

QString stateFile()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/engine.ini");
}

// Module 1 keeps the key of a programmer without modules.
QString startupKey(int module)
{
    return module <= 1 ? QStringLiteral("Ledgerline/StartupOperatorMode")
                       : QStringLiteral("Ledgerline/Module%1/StartupOperatorMode").arg(module);
}

const QString kLockedKey = QStringLiteral("Ledgerline/OperatorModeActive");

bool isPasswordHash(const QString& text)
{
    return text.startsWith(QLatin1String("$argon2"));
}

} // namespace

LedgerlineLock::LedgerlineLock()
{
    QSettings state(stateFile(), QSettings::IniFormat);
    m_locked = state.value(kLockedKey, false).toBool();
    // Start-up modes are read when a module is first asked about.
}

OperatorPassword& LedgerlineLock::password(int module)
{
    module = std::max(1, module);
    auto it = m_passwords.find(module);
    if (it == m_passwords.end())
        it = m_passwords.try_emplace(module, module).first;
    return it->second;
}

const OperatorPassword& LedgerlineLock::password(int module) const
{
    return const_cast<LedgerlineLock*>(this)->password(module);
}

bool LedgerlineLock::passwordEnabled(int module) const
{
    return password(module).enabled();
}

bool LedgerlineLock::verifyPassword(int module, const QString& text) const
{
    return password(module).verify(text);
}

bool LedgerlineLock::changePassword(int module, const QString& current, const QString& replacement)
{
    return password(module).change(current, replacement);
}

void LedgerlineLock::adoptPasswordHash(int module, const QString& hash)
{
    password(module).adoptHash(hash);
}

bool LedgerlineLock::setStartupMode(int module, bool operatorMode, const QString& text)
{
    if (m_locked)
        return false;
    module = std::max(1, module);
    // The program hands its mode over at every start: the state file is
    // written only when the mode changes.
    const bool changed = startsInOperatorMode(module) != operatorMode;
    m_startupOperatorMode[module] = operatorMode;
    if (changed)
        save();
    if (text.isEmpty())
        return true;
    // A hash is taken as it is; a password is never kept, only its hash.
    OperatorPassword& pwd = password(module);
    if (isPasswordHash(text))
        pwd.adoptHash(text);
    else if (!pwd.verify(text))
        pwd.adoptHash(OperatorPassword::hash(text));
    return true;
}

bool LedgerlineLock::startsInOperatorMode(int module) const
{
    if (m_locked)
        return true;
    module = std::max(1, module);
    const auto it = m_startupOperatorMode.find(module);
    if (it != m_startupOperatorMode.end())
        return it->second;
    QSettings state(stateFile(), QSettings::IniFormat);
    return state.value(startupKey(module), false).toBool();
}

void LedgerlineLock::setOperatorModeActive(bool on)
{
    if (m_locked == on)
        return;
    m_locked = on;
    save();
}

void LedgerlineLock::save() const
{
    QSettings state(stateFile(), QSettings::IniFormat);
    state.setValue(kLockedKey, m_locked);
    for (const auto& [module, on] : m_startupOperatorMode)
        state.setValue(startupKey(module), on);
}
