#include "LedgerlinePassword.h"

#include "ProgrammerEngine.h"

#include <algorithm>
#include <cmath>

namespace LedgerlinePassword {

bool IsTooLong(const QString& text)
{
    return text.size() > kMaxLength;
}

QString CutToMaximum(const QString& text)
{
    return text.left(kMaxLength);
}

QString TooLongQuestion(Box box)
{
    const QString which = box == Box::Current ? QStringLiteral("The Ledgerline password")
        : box == Box::New                     ? QStringLiteral("The new Ledgerline password")
                                              : QStringLiteral("The verify Ledgerline password");
    return QStringLiteral("The maximum length of a password is 15. ") + which +
        QStringLiteral(" is longer than 15. Is it OK to use only first 15 charactors?");
}

namespace {

// Nearest whole number, a half going to the even neighbour.
int roundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

ModulePlan PlanModules(ProgrammerEngine& engine)
{
    ModulePlan plan;
    plan.perModule = engine.ParallelPort() != 0 && engine.IsConcurrent();
    if (!plan.perModule)
        return plan;
    const int k = std::max(1, engine.SitesPerModule());
    plan.sitesPerModule = k;
    plan.masterModule = roundHalfEven(double(engine.MasterSiteId() - 1) / k + 1);
    plan.moduleCount = roundHalfEven(double(engine.SiteCount()) / k);
    for (int i = 1; i <= plan.moduleCount; ++i)
        if (engine.SiteInstalled(k * (i - 1) + 1))
            plan.installed << i;
    return plan;
}

bool ChangeOnProgrammer(ProgrammerEngine& engine, const QString& current, const QString& replacement)
{
    const ModulePlan plan = PlanModules(engine);
    if (!plan.perModule)
        return engine.ChangePassword(current, replacement);
    QList<int> changed;
    // The modules changed so far get the old password back, and the master
    // module returns, also when a call fails by throwing.
    auto rollBack = [&] {
        for (int done : std::as_const(changed)) {
            engine.MasterSiteId(done);
            engine.ChangePassword(replacement, current);
        }
        engine.MasterSiteId(plan.masterModule);
    };
    try {
        for (int module : plan.installed) {
            engine.MasterSiteId(module);
            if (!engine.ChangePassword(current, replacement)) {
                rollBack();
                return false;
            }
            changed << module;
        }
    } catch (...) {
        try {
            rollBack();
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
    engine.MasterSiteId(plan.masterModule);
    return true;
}

void SetStartupModeOnProgrammer(ProgrammerEngine& engine, bool operatorMode)
{
    const ModulePlan plan = PlanModules(engine);
    if (!plan.perModule) {
        engine.SetStartupMode(operatorMode, QString());
        return;
    }
    for (int module : plan.installed) {
        engine.MasterSiteId(module);
        engine.SetStartupMode(operatorMode, QString());
    }
    engine.MasterSiteId(plan.masterModule);
}

} // namespace LedgerlinePassword
