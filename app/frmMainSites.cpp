// The main window's part in concurrent sessions and the job summary: it hosts
// the manual concurrent handler (its events go to the bridge, which serves
// them from the programming window and the engine), hands the programming
// window the site control's factory, shows the Job Summary at the end of a run
// and notes who uses the socket modules.

#include "frmMain.h"

#include "ManualHandler.h"
#include "ManualHandlerBridge.h"
#include "ModalRunner.h"
#include "SocketModuleLocation.h"
#include "frmJobSummary.h"
#include "frmProgram.h"

void frmMain::setManualHandler(ManualHandlerControl* control)
{
    if (ConcurrentManualHandler)
        ConcurrentManualHandler->setEventSink(nullptr);
    ConcurrentManualHandler = control;
    if (!control)
        return;
    if (!m_manualHandlerEvents) {
        ManualHandlerBridge::Host host;
        host.eventsEnabled = [this] { return bEnableEvent; };
        host.programWindow = [this] { return frmP; };
        host.writeLog = [this](const QString& text, bool stamp) { WriteLogInfo(text, stamp); };
        m_manualHandlerEvents = std::make_unique<ManualHandlerBridge>(CorvaneProgrammer, std::move(host));
    }
    control->setEventSink(m_manualHandlerEvents.get());
}

void frmMain::setSiteBoxFactory(SiteBoxFactory* factory)
{
    m_siteBoxFactory = factory;
    if (frmP)
        frmP->setSiteBoxFactory(factory);
}

int frmMain::RunManualSession(int quantity)
{
    // Without the control there is no one to guide the session.
    return ConcurrentManualHandler ? ConcurrentManualHandler->RunManualSession(quantity) : -1;
}

void frmMain::StopManualSession()
{
    if (ConcurrentManualHandler)
        ConcurrentManualHandler->StopManualSession();
}

void frmMain::ShowJobSummary(frmProgram& window)
{
    JobSummaryData data = frmJobSummary::Collect(CorvaneProgrammer, *this, window);
    FillHandlerSummary(data);
    frmJobSummary summary(CorvaneProgrammer, *this, data, this);
    runModal(summary);
}

void frmMain::SocketModuleLocation()
{
    if (!m_socketModules)
        m_socketModules = std::make_unique<::SocketModuleLocation>();
    m_socketModules->record(CorvaneProgrammer, qEnvironmentVariable("CORVANEELOG"), qEnvironmentVariable("USER"),
                            QDateTime::currentDateTime());
}
