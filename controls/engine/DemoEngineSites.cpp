// The concurrent DEMO programmers: every site works on the chip in its own
// socket. A concurrent RunOperation (or RunExecuteEntry) starts the operation
// for the sites; BroadcastToSites runs it on every site holding a device that
// is ready, RepeatOnSite on one site. The handler follows each site through
// QuerySiteStatus and the SiteStatus notice, and marks the operator's loading
// and unloading with MarkSiteReady and MarkSiteFinished.

#include "DemoEngine.h"

#include "EngineDialogs.h"
#include "ModalRunner.h"
#include "NullNoticeSink.h"
#include "StepPacer.h"

#include <optional>

namespace {

// What a site's run tells the program: the first site of a broadcast shows
// its progress; every site's warnings and errors go to the log with the site
// named, as a session must not stop for a message box per site.
class SiteNoticeSink : public NullNoticeSink {
public:
    SiteNoticeSink(EngineNoticeSink* target, int site, bool lead)
        : m_target(target)
        , m_site(site)
        , m_lead(lead)
    { }
    void OperationProgress(int step, int percent) override
    {
        if (m_lead)
            m_target->OperationProgress(step, percent);
    }
    void OperationComplete(int step) override
    {
        if (m_lead)
            m_target->OperationComplete(step);
    }
    void StatusMessage(const QString& text) override
    {
        if (m_lead)
            m_target->StatusMessage(named(text));
    }
    void WarningMessage(const QString& text) override { m_target->LogMessage(named(text)); }
    void ErrorMessage(const QString& text) override { m_target->LogMessage(named(text)); }
    void LogMessage(const QString& text) override { m_target->LogMessage(named(text)); }

private:
    QString named(const QString& text) const { return QStringLiteral("Site %1: ").arg(m_site) + text; }

    EngineNoticeSink* m_target;
    int m_site;
    bool m_lead;
};

} // namespace

SiteBank& DemoEngine::sites()
{
    m_sites.configure(m_model);
    return m_sites;
}

bool DemoEngine::IsConcurrent()
{
    return sites().concurrent();
}

int DemoEngine::SiteCount()
{
    return sites().siteCount();
}

int DemoEngine::SitesPerModule()
{
    return sites().sitesPerModule();
}

bool DemoEngine::SiteInstalled(int site)
{
    // A single-site programmer has no modules to ask about.
    return sites().concurrent() && m_sites.installed(site);
}

QVariant DemoEngine::HandlerSiteFlag(int site)
{
    // The handler works a site only when a module holds its socket.
    if (!sites().concurrent())
        return {};
    return m_sites.installed(site);
}

void DemoEngine::putChipInSite(int site, const QString& deviceName, ChipFault fault)
{
    if (!sites().validSite(site))
        return;
    const DeviceInfo* device = m_database.find(deviceName.isEmpty() && m_device ? m_device->name : deviceName);
    VirtualChip chip;
    chip.fault = fault;
    if (fault == ChipFault::WrongDevice && device) {
        for (const DeviceInfo& d : m_database.devices())
            if (d.name != device->name && d.family == device->family && !d.chipId.isEmpty() &&
                d.chipId != device->chipId) {
                device = &d;
                break;
            }
    }
    if (fault != ChipFault::Missing && device) {
        chip.device = device->name;
        chip.data.assign(static_cast<std::size_t>(qMax<qint64>(0, device->size)),
                         static_cast<std::uint8_t>(device->blankValue));
    }
    m_sites.putChip(site, chip);
    status(fault == ChipFault::None
               ? QStringLiteral("A new blank %1 is in site %2").arg(chip.device).arg(site)
               : QStringLiteral("Site %1 now holds a chip with fault '%2'").arg(site).arg(chipFaultName(fault)));
}

VirtualChip DemoEngine::chipInSite(int site)
{
    return sites().validSite(site) ? m_sites.chip(site) : VirtualChip();
}

QString DemoEngine::siteErrorText(int site)
{
    return sites().validSite(site) ? m_sites.state(site).errorText : QString();
}

void DemoEngine::prepareSiteChip(int site, bool newDevice)
{
    // As for the single socket: a chip of another device is replaced by a
    // blank one of the selected device unless the operator chose a wrong one,
    // and the next device of a Program run is a fresh blank chip.
    VirtualChip& chip = m_sites.chip(site);
    const bool found = !chip.device.isEmpty() || chip.fault == ChipFault::Missing;
    const bool foreign = found && chip.device.compare(m_device->name, Qt::CaseInsensitive) != 0 &&
        chip.fault != ChipFault::WrongDevice && chip.fault != ChipFault::Missing;
    if (!found || foreign || (newDevice && chip.fault == ChipFault::None)) {
        chip = VirtualChip();
        chip.device = m_device->name;
        chip.data.assign(static_cast<std::size_t>(qMax<qint64>(0, m_device->size)),
                         static_cast<std::uint8_t>(m_device->blankValue));
        m_sites.chipChanged(site);
    }
    if (chip.fault != ChipFault::Missing)
        chip.data.resize(static_cast<std::size_t>(qMax<qint64>(0, m_device->size)),
                         static_cast<std::uint8_t>(m_device->blankValue));
}

QString DemoEngine::siteOperationName() const
{
    if (m_siteOperation.executeEntry)
        return m_device && m_siteOperation.code >= 0 && m_siteOperation.code < m_device->executeEntries.size()
            ? m_device->executeEntries.at(m_siteOperation.code)
            : QStringLiteral("Execute");
    switch (m_siteOperation.code) {
    case 0: return QStringLiteral("Secure/Test");
    case 1: return QStringLiteral("Blank");
    case 2: return QStringLiteral("Compare");
    case 3: return QStringLiteral("Erase");
    case 4: return QStringLiteral("Program");
    case 5: return QStringLiteral("Read");
    case 6: return QStringLiteral("Secure");
    case 7: return QStringLiteral("Sum");
    case 8: return QStringLiteral("Test");
    case 9: return QStringLiteral("Verify");
    case 15: return QStringLiteral("Encrypt");
    default: return QStringLiteral("Operation");
    }
}

void DemoEngine::raiseSiteStatus(int site)
{
    if (!m_sink)
        return;
    QVariant value = m_sites.state(site).word();
    m_sink->SiteStatus(site, value);
}

void DemoEngine::markBusy(int site)
{
    SiteState& state = m_sites.state(site);
    if (state.code == SiteCode::Busy && !state.stopped)
        return;
    state.code = SiteCode::Busy;
    state.failCode = 0;
    state.stopped = false;
    state.resultText = siteOperationName() + QStringLiteral("...");
    raiseSiteStatus(site);
}

int DemoEngine::runOnSite(int site, bool lead, QString& errorText)
{
    SiteState& state = m_sites.state(site);
    const bool program = !m_siteOperation.executeEntry && m_siteOperation.code == 4;
    // While recording, the run of the site a single operation works on goes
    // into the capture, as a single socket's run does.
    std::optional<DataCaptureScope> capture;
    if (site == siteForSingleRun())
        capture.emplace(*this, m_siteOperation.code, m_siteOperation.executeEntry, !state.ranInRun,
                        DataCaptureScope::Site{});
    prepareSiteChip(site, (program && state.ranInRun) || (capture && capture->newDevice()));
    state.ranInRun = true;
    VirtualChip& chip = m_sites.chip(site);
    // Every device the site works on went into its socket once.
    if (chip.fault != ChipFault::Missing)
        m_sites.countInsertion(site);
    markBusy(site);

    int result = 0;
    if (chip.fault == ChipFault::Missing) {
        // A site senses its empty socket before it starts.
        result = m_options.autoContinuity ? EngineError::AutoContinuityTimeout : EngineError::SocketEmpty;
        errorText = m_options.autoContinuity
            ? QStringLiteral("Auto continuity: no device was inserted in site %1 before the time-out.").arg(site)
            : QStringLiteral("Continuity failed: no device in the socket of site %1.").arg(site);
    } else if (const int refused = program ? serializeBeforeProgram() : 0) {
        // Each site's device takes the next serial number, as on a single socket.
        result = refused;
        errorText = m_lastErrorText;
    } else {
        SiteNoticeSink siteSink(m_sink, site, lead);
        RunContext context = runContext();
        context.sink = m_sink ? &siteSink : nullptr;
        if (capture)
            context.sink = capture->sink(context.sink);
        context.chip = &chip;
        context.showMessages = false;
        std::optional<StepPacer::InstantScope> alongside;
        if (!lead)
            alongside.emplace();
        OperationRunner runner(context);
        int code = m_siteOperation.code;
        result = m_siteOperation.executeEntry ? runner.runExecuteEntry(code) : runner.run(code);
        errorText = runner.errorText();
        if (program)
            serializeAfterProgram(result);
        if (runner.chipChanged())
            m_sites.chipChanged(site);
        if (runner.bufferRead())
            m_currentFileType = 0;
    }

    if (capture)
        capture->finish(result);
    if (result == EngineError::Stopped) {
        state.stopped = true;
        state.resultText.clear();
        errorText = ErrorText(EngineError::Stopped);
    } else if (result == 0) {
        state.code = SiteCode::Passed;
        state.resultText = siteOperationName() + QStringLiteral(" OK");
    } else {
        state.code = SiteCode::Failed;
        state.failCode = result;
        state.resultText.clear();
    }
    state.errorText = result == 0 ? QString() : errorText;
    if (!state.stopped)
        status(result == 0 ? QStringLiteral("Site %1: PASS").arg(site)
                           : QStringLiteral("Site %1: FAIL: ").arg(site) + errorText);
    raiseSiteStatus(site);
    return result;
}

int DemoEngine::siteForSingleRun()
{
    // A single operation on a concurrent programmer works on the master site.
    if (m_sites.installed(m_masterSite))
        return m_masterSite;
    for (int site = 1; site <= m_sites.siteCount(); ++site)
        if (m_sites.installed(site))
            return site;
    return 0;
}

int DemoEngine::runOnSites(int& code, bool concurrent, bool executeEntry)
{
    if (!m_device) {
        if (!executeEntry)
            code = 1; // not a device failure
        return setError(EngineError::NoDevice, {});
    }
    if (m_running)
        return setError(EngineError::NotSupported, QStringLiteral("An operation is already running."));
    if (executeEntry && (code < 0 || code >= m_device->executeEntries.size()))
        return setError(EngineError::BadExecuteEntry,
                        QStringLiteral("Algorithm %1 does not exist for %2.").arg(code).arg(m_device->name));
    announceJob();
    m_siteOperation = {true, executeEntry, code};
    if (concurrent) {
        int ready = 0;
        for (int site = 1; site <= m_sites.siteCount(); ++site)
            ready += m_sites.installed(site) ? 1 : 0;
        status(QStringLiteral("%1 started for %2 sites").arg(siteOperationName()).arg(ready));
        return setError(0, {});
    }

    const int site = siteForSingleRun();
    if (site == 0)
        return setError(EngineError::NotSupported, QStringLiteral("No socket module is installed."));
    m_running = true;
    m_stopRequested = false;
    QString text;
    const int result = runOnSite(site, true, text);
    m_running = false;
    if (result == EngineError::NotSupported && !executeEntry)
        code = 1;
    if (result == EngineError::Stopped) {
        status(QStringLiteral("Operation stopped"));
        return setError(result, {});
    }
    return setError(result, text);
}

void DemoEngine::resetSitesRun()
{
    if (!sites().concurrent())
        return;
    m_siteOperation = SiteOperation();
    m_sites.resetStates();
    m_sites.save();
}

int DemoEngine::BroadcastToSites()
{
    if (!sites().concurrent())
        return 0;
    if (!m_siteOperation.started || !m_device)
        return setError(EngineError::NotSupported, QStringLiteral("No operation has been started for the sites."));
    if (m_running)
        return setError(EngineError::NotSupported, QStringLiteral("An operation is already running."));
    // Every site holding a device that is ready works at once; the first
    // one's steps take the time, the others keep pace beside it.
    QList<int> ready;
    for (int site = 1; site <= m_sites.siteCount(); ++site) {
        const SiteState& state = m_sites.state(site);
        if (m_sites.installed(site) && state.code == SiteCode::Ready && !state.stopped)
            ready << site;
    }
    for (int site : ready)
        markBusy(site);
    m_running = true;
    m_stopRequested = false;
    for (int site : ready) {
        QString text;
        runOnSite(site, site == ready.first(), text);
    }
    m_running = false;
    return setError(0, {});
}

int DemoEngine::RepeatOnSite(int site)
{
    if (!sites().concurrent())
        return 0;
    if (!m_sites.installed(site))
        return setError(EngineError::NotSupported, QStringLiteral("Site %1 has no socket module.").arg(site));
    if (!m_siteOperation.started || !m_device)
        return setError(EngineError::NotSupported, QStringLiteral("No operation has been started for the sites."));
    if (m_running)
        return setError(EngineError::NotSupported, QStringLiteral("An operation is already running."));
    m_running = true;
    m_stopRequested = false;
    QString text;
    runOnSite(site, true, text);
    m_running = false;
    return setError(0, {});
}

int DemoEngine::QuerySiteStatus(int site)
{
    if (!sites().concurrent())
        return 0;
    if (site == 0)
        site = m_masterSite;
    if (!m_sites.validSite(site))
        return -1;
    return m_sites.state(site).word();
}

int DemoEngine::MarkSiteReady(int site)
{
    if (!sites().concurrent())
        return 0;
    if (!m_sites.installed(site))
        return setError(EngineError::NotSupported, QStringLiteral("Site %1 has no socket module.").arg(site));
    // The operator put the next device in the socket.
    SiteState& state = m_sites.state(site);
    state.code = SiteCode::Ready;
    state.failCode = 0;
    state.stopped = false;
    state.resultText.clear();
    state.errorText.clear();
    raiseSiteStatus(site);
    return 0;
}

int DemoEngine::MarkSiteFinished(int site)
{
    if (!sites().concurrent())
        return 0;
    if (!m_sites.installed(site))
        return setError(EngineError::NotSupported, QStringLiteral("Site %1 has no socket module.").arg(site));
    // The device was taken out: the site waits for the next one.
    SiteState& state = m_sites.state(site);
    state.code = SiteCode::Idle;
    state.failCode = 0;
    state.stopped = false;
    raiseSiteStatus(site);
    return 0;
}

QString DemoEngine::SiteResultText(int boxIndex)
{
    const int site = boxIndex + 1;
    if (!sites().concurrent() || !m_sites.validSite(site))
        return {};
    const SiteState& state = m_sites.state(site);
    return state.code == SiteCode::Passed || state.code == SiteCode::Busy ? state.resultText : QString();
}

int DemoEngine::GetSocketModuleId(int site, QString& id, int& status)
{
    if (!sites().concurrent())
        return 0;
    if (!m_sites.validSite(site)) {
        id.clear();
        status = -1;
        return 1;
    }
    id = m_sites.moduleId(m_sites.moduleOf(site));
    status = id.isEmpty() ? -1 : 0;
    return 0;
}

int DemoEngine::GetSocketModuleCounters(int site, quint32& total1, quint32& sinceReset1, quint32& total2,
                                        quint32& sinceReset2)
{
    if (!sites().concurrent()) {
        // One module with one socket: both pairs carry its counts.
        total1 = total2 = m_socketModuleCount.total;
        sinceReset1 = sinceReset2 = m_socketModuleCount.sinceReset;
        return 0;
    }
    if (!m_sites.installed(site))
        return 1;
    // The first pair counts the site's own socket, the second its module.
    const SocketModuleCount socket = m_sites.socketCount(site);
    const SocketModuleCount module = m_sites.moduleCountOf(m_sites.moduleOf(site));
    total1 = socket.total;
    sinceReset1 = socket.sinceReset;
    total2 = module.total;
    sinceReset2 = module.sinceReset;
    return 0;
}

void DemoEngine::ShowSocketModuleCounter()
{
    if (!sites().concurrent()) {
        SocketModuleCounterDialog dialog(QStringLiteral("DEMO socket %1").arg(m_socket), m_socketModuleCount);
        if (runModal(dialog) == QDialog::Accepted && dialog.resetRequested())
            m_socketModuleCount.sinceReset = 0;
        return;
    }
    // The module of the master site.
    const int site = siteForSingleRun();
    if (site == 0)
        return;
    const int module = m_sites.moduleOf(site);
    SocketModuleCounterDialog dialog(m_sites.moduleId(module), m_sites.moduleCountOf(module));
    if (runModal(dialog) == QDialog::Accepted && dialog.resetRequested())
        m_sites.resetModuleSinceReset(module);
}
