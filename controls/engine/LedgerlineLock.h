#pragma once
// What a programmer keeps of the Ledgerline modes, per programming module: the
// operator password (as a salted hash only, OperatorPassword) and the mode the
// module starts in; and, for the programmer as a whole, whether the program
// last left it in operator mode. Everything is kept in the engine's state file,
// so it survives a restart. A programmer without modules is module 1.
//
// A programmer left in operator mode starts in operator mode, whatever its
// start-up mode says, and refuses start-up mode changes until it is unlocked:
// ending the program is no way out of operator mode.

#include "OperatorPassword.h"

#include <QString>

#include <map>

class LedgerlineLock {
public:
    LedgerlineLock();

    bool passwordEnabled(int module) const;
    bool verifyPassword(int module, const QString& password) const;
    bool changePassword(int module, const QString& current, const QString& replacement);
    // The program's own hash becomes the module's (text that is no hash is refused).
    void adoptPasswordHash(int module, const QString& hash);

    // Refused (false) while the programmer is locked in operator mode. A
    // non-empty password (or the program's hash of it) also becomes the
    // module's password when the module does not already hold it.
    bool setStartupMode(int module, bool operatorMode, const QString& password);
    // The mode the module starts in: its start-up mode, or operator mode while locked.
    bool startsInOperatorMode(int module) const;

    // The program reports the mode it is in.
    void setOperatorModeActive(bool on);
    bool locked() const { return m_locked; }

private:
    OperatorPassword& password(int module);
    const OperatorPassword& password(int module) const;
    void save() const;

    mutable std::map<int, OperatorPassword> m_passwords;
    std::map<int, bool> m_startupOperatorMode;
    bool m_locked = false;
};
