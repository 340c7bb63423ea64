#pragma once
// The Ledgerline password rules the dialogs share: the 15-character limit and
// its questions, and the walk over the modules of a concurrent programmer,
// which keeps the password and the start-up mode per module.

#include <QList>
#include <QString>

class ProgrammerEngine;

namespace LedgerlinePassword {

// Passwords are at most this long.
inline constexpr int kMaxLength = 15;

enum class Box { Current, New, Verify };

bool IsTooLong(const QString& text);
// The first 15 characters.
QString CutToMaximum(const QString& text);
// The question asked before a longer text is used (title "Warning", Yes/No).
QString TooLongQuestion(Box box);

// The modules of a concurrent programmer as the program walks them.
struct ModulePlan {
    // A concurrent programmer on a real port: the password and the start-up
    // mode go to every installed module.
    bool perModule = false;
    int sitesPerModule = 1; // below 1 counts as 1
    int masterModule = 1;   // the module of the master site, put back afterwards
    int moduleCount = 0;
    QList<int> installed; // module numbers 1..moduleCount with a module in place
};

ModulePlan PlanModules(ProgrammerEngine& engine);

// ChangePassword on every installed module (or once without modules). When a
// module refuses, the modules already changed are changed back and the master
// module is put back before false is returned: the station never holds two
// passwords.
bool ChangeOnProgrammer(ProgrammerEngine& engine, const QString& current, const QString& replacement);

// SetStartupMode (with an empty password) on every installed module, or once.
void SetStartupModeOnProgrammer(ProgrammerEngine& engine, bool operatorMode);

} // namespace LedgerlinePassword
