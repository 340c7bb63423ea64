// The demo engine's Ledgerline password and modes. A concurrent programmer on
// a port keeps them per programming module; the program walks the modules by
// putting the module number into MasterSiteId before each call. On the DEMO
// port no programmer is attached and the station has one password and mode.

#include "DemoEngine.h"

#include <algorithm>
#include <cmath>

int DemoEngine::ledgerlineModuleCount()
{
    if (!IsConcurrent())
        return 1;
    const int perModule = std::max(1, SitesPerModule());
    return std::max(1, int(std::nearbyint(double(SiteCount()) / perModule)));
}

int DemoEngine::ledgerlineModule()
{
    if (!IsConcurrent() || ParallelPort() == 0)
        return 1;
    // A number beyond the last module counts as the last one.
    return std::clamp(MasterSiteId(), 1, ledgerlineModuleCount());
}

bool DemoEngine::PasswordEnabled()
{
    return m_ledgerline.passwordEnabled(ledgerlineModule());
}

void DemoEngine::OperatorModeActive(bool on)
{
    m_ledgerline.setOperatorModeActive(on);
}

bool DemoEngine::VerifyPassword(const QString& password)
{
    return m_ledgerline.verifyPassword(ledgerlineModule(), password);
}

bool DemoEngine::ChangePassword(const QString& current, const QString& replacement)
{
    return m_ledgerline.changePassword(ledgerlineModule(), current, replacement);
}

void DemoEngine::SetStartupMode(bool operatorMode, const QString& password)
{
    m_ledgerline.setStartupMode(ledgerlineModule(), operatorMode, password);
}

bool DemoEngine::ProgrammerOperatorMode()
{
    return m_ledgerline.startsInOperatorMode(ledgerlineModule());
}

void DemoEngine::SetOperatorPasswordHash(const QString& hash)
{
    // The program's copy is the station's password: every module takes it.
    const int modules = ledgerlineModuleCount();
    for (int module = 1; module <= modules; ++module)
        m_ledgerline.adoptPasswordHash(module, hash);
}
