// The handler's sessions: picking devices into the sites, running them
// through the program, sorting them into the bins, and how a session ends.

#include "CorvaneSkuaAutoHandler.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The pin count a package name carries ("TSOP32" -> 32; 0 when it names none).
int packagePins(const QString& package)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch match = digits.match(package);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

int CorvaneSkuaAutoHandler::RunHandlerSession(int quantity)
{
    if (!m_sink || m_running)
        return kNoProgram;
    if (m_connection == Connection::None) {
        m_sink->LogTextNotice(QStringLiteral("Handler session refused: the handler is not connected."));
        return kNoProgram;
    }
    m_running = true;
    m_stop = EndReason::None;
    m_quantity = quantity;
    const int result = runSession(quantity);
    m_running = false;
    updateButtons();
    return result;
}

void CorvaneSkuaAutoHandler::startFromWindow()
{
    if (!m_sink || m_running || m_connection == Connection::None || !m_enabled || m_jobFileBusy)
        return;
    // The quantity box is checked again: its valid quantity becomes the handler's.
    m_sink->QuantityCheckNotice();
    int repeatable = 0;
    m_sink->RepeatableRequest(repeatable);
    if (repeatable == 0) {
        const QString text = QStringLiteral("The selected action cannot run on the handler.");
        showStatus(text);
        m_sink->StatusTextNotice(text);
        return;
    }
    int empty = 0;
    m_sink->BufferEmptyRequest(empty);
    if (empty == 1)
        m_sink->StatusTextNotice(QStringLiteral("Warning: the buffer is empty."));

    m_running = true;
    m_stop = EndReason::None;
    updateButtons();
    m_sink->SessionStartedNotice();
    m_sink->PowerSupplyLogNotice();
    m_sink->AskJobIdRequest();
    runSession(m_quantity);
    m_running = false;
    updateButtons();
    m_sink->SessionStoppedNotice();
}

void CorvaneSkuaAutoHandler::stopFromWindow()
{
    if (!m_running || m_stop != EndReason::None)
        return;
    requestStop(EndReason::Operator);
    // The program stops what the engine is doing.
    m_sink->AbortNotice();
}

int CorvaneSkuaAutoHandler::runSession(int quantity)
{
    m_paused = false;
    m_passed = 0;
    m_failed = 0;
    m_alignmentFailed = 0;
    m_picks = 0;
    m_pocket = 0;
    m_tray = m_scripted ? m_script.trayDevices : -1;
    m_onSites.clear();
    m_boardsToDo = 0;
    m_passedBoards = 0;
    m_rejectedBoards = 0;
    m_delaySeconds = 0;
    updateButtons();
    showCounters();
    showStatus(QStringLiteral("Running."));

    refreshMarker();
    int pins = 0;
    m_sink->PinCountRequest(pins);
    if (const int expected = packagePins(m_packageName); pins > 0 && expected > 0 && pins != expected)
        m_sink->StatusTextNotice(QStringLiteral("Warning: the package %1 has %2 pins, the device %3.")
                                     .arg(m_packageName)
                                     .arg(expected)
                                     .arg(pins));
    if (m_advanceTape)
        m_sink->StatusTextNotice(QStringLiteral("Advancing the tape loader."));

    const int target = quantity < 1 ? kUnlimitedDevices : quantity;
    m_sink->JobTimeNotice(1, QDateTime::currentDateTime());
    m_sink->LogTextNotice(QStringLiteral("Handler session: %1 devices from %2 to %3")
                              .arg(quantity < 1 ? QStringLiteral("unlimited") : QString::number(quantity),
                                   m_primarySource, m_primaryDestination));

    if (m_mediaTransferOnly) {
        moveMediaOnly(target);
        endSession(m_stop != EndReason::None ? m_stop
                                             : (m_passed >= target ? EndReason::Quantity : EndReason::TrayEmpty));
        return 0;
    }

    int siteCount = 0;
    m_sink->SiteCountRequest(siteCount);
    int perModule = 0;
    m_sink->SitesPerModuleRequest(perModule);
    if (siteCount < 1) {
        endSession(EndReason::Failed);
        return kNoProgram;
    }
    buildSiteLabels(siteCount, perModule);
    m_sink->OperationBeganNotice();
    // The sockets are empty until the handler loads them.
    for (int site : usableSites(siteCount)) {
        int result = 0;
        m_sink->SiteFinishedNotice(site, result);
    }
    int init = 0;
    m_sink->InitOperationRequest(init);
    if (init != 0) {
        m_sink->LogTextNotice(QStringLiteral("Handler session: the operation could not start (%1).").arg(init));
        endSession(EndReason::Failed);
        return init;
    }

    const int result = runSteps(target, siteCount);
    if (m_stop != EndReason::None)
        endSession(m_stop);
    else if (result != 0)
        endSession(EndReason::Failed);
    else
        endSession(m_passed >= target ? EndReason::Quantity : EndReason::TrayEmpty);
    return result;
}

int CorvaneSkuaAutoHandler::runSteps(int target, int siteCount)
{
    const bool boards = m_connection == Connection::Inline;
    int failedSteps = 0;
    m_lastFailed.clear();
    for (int step = 1; m_stop == EndReason::None && m_passed < target && !trayEmpty(); ++step) {
        if (step > 1) {
            m_sink->YieldNotice();
            waitWhilePaused();
            if (m_stop != EndReason::None)
                break;
        }

        QList<int> usable = usableSites(siteCount);
        if (usable.isEmpty()) {
            m_sink->LogTextNotice(QStringLiteral("Handler session: no site can be worked."));
            return kNoProgram;
        }
        // The inline line works one board at a time, a device for every site.
        if (boards && step == 1 && target < kUnlimitedDevices)
            m_boardsToDo = (target + int(usable.size()) - 1) / int(usable.size());

        // A site whose device just failed may hold a bad socket: it is loaded last.
        std::stable_partition(usable.begin(), usable.end(), [this](int site) { return !m_lastFailed.contains(site); });
        m_lastFailed.clear();
        const int need = target - m_passed;
        for (int site : usable) {
            if (m_onSites.size() >= need || !pickDevice())
                break;
            m_onSites << site;
            showSite(site, QStringLiteral("loaded"));
        }
        showCounters();
        if (m_onSites.isEmpty())
            break; // the tray ran empty while picking
        for (int site : m_onSites) {
            int result = 0;
            m_sink->SiteReadyNotice(site, result);
        }
        if (m_stop != EndReason::None)
            break;

        int broadcast = 0;
        m_sink->BroadcastRequest(broadcast);
        if (broadcast != 0) {
            m_sink->LogTextNotice(
                QStringLiteral("Handler session: the sites could not be started (%1).").arg(broadcast));
            return broadcast;
        }
        bool boardPassed = true;
        const QList<int> loaded = m_onSites;
        for (int site : loaded) {
            if (m_stop != EndReason::None)
                break;
            int word = 0;
            m_sink->SiteStatusRequest(site, word);
            for (int retry = 0; word != kSiteStopped && (word & 0xFF) != 0 && retry < m_retriesOnFail; ++retry) {
                int result = 0;
                m_sink->RepeatOnSiteRequest(site, result);
                m_sink->SiteStatusRequest(site, word);
            }
            if (word == kSiteStopped) {
                requestStop(EndReason::SiteStopped);
                break;
            }
            // A site that cannot be read (a negative word) fails its device.
            const int status = word < 0 ? 1 : word & 0xFF;
            const int failCode = word < 0 ? 0 : (word >> 8) & 0xFFFFFF;
            sortDevice(site, status, failCode);
            if (status != 0)
                m_lastFailed << site;
            boardPassed = boardPassed && status == 0;
        }
        if (m_stop != EndReason::None)
            break;
        if (boards)
            ++(boardPassed ? m_passedBoards : m_rejectedBoards);
        failedSteps = m_lastFailed.size() == loaded.size() ? failedSteps + 1 : 0;

        m_sink->StatusTextNotice(QStringLiteral("Step %1: %2 passed, %3 failed, %4 remaining")
                                     .arg(step)
                                     .arg(m_passed)
                                     .arg(m_failed)
                                     .arg(RemainingCount()));
        standStill(step);
        if (m_scripted && m_script.stopAfterSteps == step)
            stopFromWindow();
        // Nothing passes any more: the handler stops instead of feeding the
        // whole tray into the fail bin.
        if (failedSteps >= kFailedStepsLimit)
            requestStop(EndReason::Failures);
    }
    return 0;
}

void CorvaneSkuaAutoHandler::moveMediaOnly(int target)
{
    while (m_stop == EndReason::None && m_passed < target && pickDevice()) {
        ++m_passed;
        showCounters();
        m_sink->YieldNotice();
        waitWhilePaused();
    }
}

QList<int> CorvaneSkuaAutoHandler::usableSites(int siteCount)
{
    QList<int> usable;
    for (int site = 1; site <= siteCount; ++site) {
        bool flag = false;
        m_sink->SiteFlagRequest(site, flag);
        if (flag)
            usable << site;
    }
    return usable;
}

bool CorvaneSkuaAutoHandler::trayEmpty() const
{
    return m_tray == 0;
}

bool CorvaneSkuaAutoHandler::pickDevice()
{
    while (!trayEmpty()) {
        // Without skipping, the gripper reaches into an empty pocket first and
        // the time that costs counts as delay.
        if (m_scripted && m_script.emptyPockets.contains(++m_pocket)) {
            if (!m_skipEmptyPockets) {
                m_delaySeconds += kMissedPickSeconds;
                m_sink->StatusTextNotice(QStringLiteral("Pocket %1 of the input tray is empty.").arg(m_pocket));
            }
            continue;
        }
        if (m_tray > 0)
            --m_tray;
        ++m_picks;
        if (!(m_scripted && m_script.alignmentFailures.contains(m_picks)))
            return true;
        // A device that cannot be aligned never reaches a site.
        ++m_failed;
        ++m_alignmentFailed;
        showCounters();
        m_sink->StatusTextNotice(
            QStringLiteral("Device %1 failed alignment and was put in the fail bin.").arg(m_picks));
    }
    return false;
}

void CorvaneSkuaAutoHandler::returnToTray(int site)
{
    int result = 0;
    m_sink->SiteFinishedNotice(site, result);
    if (m_tray >= 0)
        ++m_tray;
    showSite(site, QStringLiteral("empty"));
}

void CorvaneSkuaAutoHandler::sortDevice(int site, int status, int failCode)
{
    // The counters already hold the device when the program shows the site
    // and reads them.
    const bool passed = status == 0;
    ++(passed ? m_passed : m_failed);
    m_onSites.removeOne(site);
    showSite(site, passed ? QStringLiteral("pass") : QStringLiteral("fail"));
    showCounters();
    m_sink->SiteStatusNotice(site, status, failCode);
    int result = 0;
    m_sink->SiteFinishedNotice(site, result);
}

void CorvaneSkuaAutoHandler::standStill(int step)
{
    if (!m_scripted || !m_script.pauses.contains(step))
        return;
    const int seconds = m_script.pauses.value(step);
    m_delaySeconds += seconds;
    m_sink->LogTextNotice(QStringLiteral("Handler stood still for %1 seconds.").arg(seconds));
}

void CorvaneSkuaAutoHandler::waitWhilePaused()
{
    if (!m_paused || m_stop != EndReason::None)
        return;
    showStatus(QStringLiteral("Paused."));
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    m_pauseLoop = &loop;
    loop.exec();
    m_pauseLoop = nullptr;
    m_delaySeconds += clock.elapsed() / 1000.0;
    m_paused = false;
    updateButtons();
    showStatus(QStringLiteral("Running."));
}

void CorvaneSkuaAutoHandler::endSession(EndReason reason)
{
    // Devices still on the sites were not judged: they go back to the tray.
    const QList<int> unjudged = m_onSites;
    m_onSites.clear();
    for (int site : unjudged)
        returnToTray(site);

    QString text;
    switch (reason) {
    case EndReason::Quantity: text = QStringLiteral("Session complete: %1 devices passed.").arg(m_passed); break;
    case EndReason::TrayEmpty:
        text = QStringLiteral("The input tray is empty: %1 devices passed.").arg(m_passed);
        break;
    case EndReason::Operator: text = QStringLiteral("Session stopped by the operator."); break;
    case EndReason::Program: text = QStringLiteral("Session aborted."); break;
    case EndReason::Failures:
        text = QStringLiteral("Session stopped: no device passed in %1 steps.").arg(kFailedStepsLimit);
        break;
    case EndReason::SiteStopped: text = QStringLiteral("Session stopped: a site stopped its operation."); break;
    case EndReason::Failed:
    case EndReason::None: text = QStringLiteral("The session could not run."); break;
    }
    showStatus(text);
    showCounters();
    m_sink->StatusTextNotice(text);
    m_sink->LogTextNotice(QStringLiteral("Handler session ended: %1 passed, %2 failed (%3 failed alignment)")
                              .arg(m_passed)
                              .arg(m_failed)
                              .arg(m_alignmentFailed));
    int concluded = 0;
    m_sink->ConcludeRunRequest(concluded);
    m_sink->JobTimeNotice(2, QDateTime::currentDateTime());
    printLabel();
}

void CorvaneSkuaAutoHandler::printLabel()
{
    if (!m_labelPrinting || m_passed + m_failed == 0)
        return;
    const QString job = QFileInfo(m_jobName).completeBaseName();
    const QString counts = QStringLiteral("Passed: %1 Failed: %2").arg(m_passed).arg(m_failed);
    m_sink->InitLabelerRequest(m_labelFile);
    m_sink->SetLabelTextRequest(job.isEmpty() ? counts : job + QLatin1Char(' ') + counts);
    m_sink->PrintLabelRequest();
    m_sink->ExitLabelerRequest();
}
