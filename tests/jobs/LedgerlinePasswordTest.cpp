// The module walk of a concurrent programmer and the 15-character rule.

#include "LedgerlinePassword.h"
#include "RecordingEngine.h"

#include <QSet>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// A concurrent programmer whose modules can be missing or refuse a new password.
class ModuleEngine : public RecordingEngine {
public:
    ModuleEngine(int sites, int perModule, int master)
    {
        setResult(DispId::ParallelPort, 1);
        setResult(DispId::IsConcurrent, true);
        setResult(DispId::SiteCount, sites);
        setResult(DispId::SitesPerModule, perModule);
        RecordingEngine::MasterSiteId(master);
        clearCalls();
    }
    QSet<int> missingSites;    // SiteInstalled false
    QSet<int> refusingModules; // ChangePassword false while MasterSiteId is one of these

    bool SiteInstalled(int site) override
    {
        RecordingEngine::SiteInstalled(site);
        return !missingSites.contains(site);
    }
    bool ChangePassword(const QString& current, const QString& replacement) override
    {
        RecordingEngine::ChangePassword(current, replacement);
        return !refusingModules.contains(MasterSiteId());
    }
    // "MasterSiteId=2", "ChangePassword(a,b)" and "SetStartupMode(true)", in order.
    QStringList walk() const
    {
        QStringList out;
        for (const EngineCall& c : calls()) {
            if (c.id == DispId::MasterSiteId && !c.args.isEmpty())
                out << QStringLiteral("MasterSiteId=%1").arg(c.args[0].toInt());
            else if (c.id == DispId::ChangePassword)
                out << QStringLiteral("ChangePassword(%1,%2)").arg(c.args[0].toString(), c.args[1].toString());
            else if (c.id == DispId::SetStartupMode)
                out << QStringLiteral("SetStartupMode(%1)").arg(c.args[0].toBool() ? "true" : "false");
        }
        return out;
    }
};

} // namespace

TEST(LedgerlineModules, PlanRoundsHalvesToEvenAndCountsFewerThanOneSitePerModuleAsOne)
{
    const struct {
        int sites, perModule, master;
        int masterModule, moduleCount;
    } cases[] = {
        {8, 4, 1, 1, 2},  {8, 4, 5, 2, 2},  {8, 4, 3, 2, 2}, // (3-1)/4+1 = 1.5 -> 2
        {16, 4, 7, 2, 4},                                    // (7-1)/4+1 = 2.5 -> 2
        {10, 4, 1, 1, 2},                                    // 10/4 = 2.5 -> 2
        {6, 4, 1, 1, 2},                                     // 6/4 = 1.5 -> 2
        {4, 0, 3, 3, 4},  {4, -2, 2, 2, 4},                  // no modules: every site is one
    };
    for (const auto& c : cases) {
        ModuleEngine engine(c.sites, c.perModule, c.master);
        const LedgerlinePassword::ModulePlan plan = LedgerlinePassword::PlanModules(engine);
        EXPECT_TRUE(plan.perModule);
        EXPECT_EQ(plan.masterModule, c.masterModule) << c.sites << "/" << c.perModule << " master " << c.master;
        EXPECT_EQ(plan.moduleCount, c.moduleCount) << c.sites << "/" << c.perModule;
        EXPECT_GE(plan.sitesPerModule, 1);
    }

    ModuleEngine gap(16, 4, 1);
    gap.missingSites = {9}; // the third module's slot is empty
    EXPECT_EQ(LedgerlinePassword::PlanModules(gap).installed, (QList<int>{1, 2, 4}));
    const QList<EngineCall> asked = gap.callsOf(DispId::SiteInstalled);
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[3].args[0].toInt(), 13) << "the first site of module i is k(i-1)+1";

    for (auto [port, concurrent] : {std::pair{0, true}, std::pair{1, false}}) {
        ModuleEngine single(8, 4, 1);
        single.setResult(DispId::ParallelPort, port);
        single.setResult(DispId::IsConcurrent, concurrent);
        EXPECT_FALSE(LedgerlinePassword::PlanModules(single).perModule) << port << concurrent;
    }
}

TEST(LedgerlineModules, EveryInstalledModuleTakesTheNewPasswordAndTheMasterModuleComesBack)
{
    ModuleEngine engine(16, 4, 6);
    engine.missingSites = {9};
    EXPECT_TRUE(LedgerlinePassword::ChangeOnProgrammer(engine, "old", "new"));
    EXPECT_EQ(engine.walk(),
              (QStringList{"MasterSiteId=1", "ChangePassword(old,new)", "MasterSiteId=2", "ChangePassword(old,new)",
                           "MasterSiteId=4", "ChangePassword(old,new)", "MasterSiteId=2"}));
}

TEST(LedgerlineModules, AModuleThatRefusesRollsTheOthersBackBeforeTheFailureIsReported)
{
    ModuleEngine engine(16, 4, 1);
    engine.refusingModules = {3};
    EXPECT_FALSE(LedgerlinePassword::ChangeOnProgrammer(engine, "old", "new"));
    EXPECT_EQ(engine.walk(),
              (QStringList{"MasterSiteId=1", "ChangePassword(old,new)", "MasterSiteId=2", "ChangePassword(old,new)",
                           "MasterSiteId=3", "ChangePassword(old,new)", "MasterSiteId=1", "ChangePassword(new,old)",
                           "MasterSiteId=2", "ChangePassword(new,old)", "MasterSiteId=1"}))
        << "module 4 is never asked; 1 and 2 get the old password back";
}

TEST(LedgerlineModules, WithoutModulesThereIsOneCallAndTheMasterSiteIsLeftAlone)
{
    ModuleEngine engine(8, 4, 5);
    engine.setResult(DispId::ParallelPort, 0); // DEMO
    EXPECT_TRUE(LedgerlinePassword::ChangeOnProgrammer(engine, "", "new"));
    LedgerlinePassword::SetStartupModeOnProgrammer(engine, true);
    EXPECT_EQ(engine.walk(), (QStringList{"ChangePassword(,new)", "SetStartupMode(true)"}));
}

TEST(LedgerlineModules, TheStartupModeGoesToEveryInstalledModuleWithoutAPassword)
{
    ModuleEngine engine(8, 4, 6); // (6-1)/4+1 = 2.25 -> 2
    LedgerlinePassword::SetStartupModeOnProgrammer(engine, true);
    EXPECT_EQ(engine.walk(),
              (QStringList{"MasterSiteId=1", "SetStartupMode(true)", "MasterSiteId=2", "SetStartupMode(true)",
                           "MasterSiteId=2"}));
    for (const EngineCall& c : engine.callsOf(DispId::SetStartupMode))
        EXPECT_EQ(c.args[1].toString(), QString());
}

TEST(LedgerlinePasswordRules, FifteenCharactersAreTheLimit)
{
    EXPECT_FALSE(LedgerlinePassword::IsTooLong(QString(15, 'x')));
    EXPECT_TRUE(LedgerlinePassword::IsTooLong(QString(16, 'x')));
    EXPECT_EQ(LedgerlinePassword::CutToMaximum("0123456789abcdefgh"), "0123456789abcde");
}

TEST(LedgerlineModules, AModuleThatFailsByThrowingIsRolledBackTooAndTheFailureGoesOn)
{
    ModuleEngine engine(8, 4, 1);
    engine.onCall = [&engine](const EngineCall& c) {
        if (c.id == DispId::ChangePassword && c.args[1].toString() == "new" && engine.MasterSiteId() == 2)
            throw std::runtime_error("module 2 did not answer");
    };
    EXPECT_THROW(LedgerlinePassword::ChangeOnProgrammer(engine, "old", "new"), std::runtime_error);
    engine.onCall = {};
    EXPECT_EQ(engine.walk(),
              (QStringList{"MasterSiteId=1", "ChangePassword(old,new)", "MasterSiteId=2", "ChangePassword(old,new)",
                           "MasterSiteId=1", "ChangePassword(new,old)", "MasterSiteId=1"}));
}
