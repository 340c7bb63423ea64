#include "ConcurrentManualHandler.h"

#include "DialogWidgets.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString siteList(const QList<int>& sites)
{
    QStringList names;
    for (int site : sites)
        names << QString::number(site);
    return names.join(QStringLiteral(", "));
}

} // namespace

ConcurrentManualHandler::ConcurrentManualHandler(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("ConcurrentManualHandler"));
    setWindowTitle(QStringLiteral("Manual Concurrent Handler"));
    lblInstruction = plainLabel(QString(), this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setWordWrap(true);
    lblProgress = plainLabel(QString(), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    cmdStart = button(QStringLiteral("&Start"), this, "cmdStart");
    cmdRepeat = button(QStringLiteral("&Repeat"), this, "cmdRepeat");
    cmdStop = button(QStringLiteral("S&top"), this, "cmdStop");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdStart);
    buttons->addWidget(cmdRepeat);
    buttons->addWidget(cmdStop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstruction);
    layout->addWidget(lblProgress);
    layout->addLayout(buttons);

    auto answer = [this](Answer a) {
        if (m_wait)
            m_wait->exit(int(a));
    };
    connect(cmdStart, &QPushButton::clicked, this, [answer] { answer(Answer::Go); });
    connect(cmdRepeat, &QPushButton::clicked, this, [answer] { answer(Answer::Repeat); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { StopManualSession(); });
}

ConcurrentManualHandler::~ConcurrentManualHandler() = default;

int ConcurrentManualHandler::RunManualSession(int quantity)
{
    if (!m_sink || m_running)
        return -1;
    m_running = true;
    m_stop = false;
    m_lastFailed.clear();
    const int result = runSession(quantity);
    m_running = false;
    hide();
    return result;
}

void ConcurrentManualHandler::StopManualSession()
{
    if (!m_running)
        return;
    m_stop = true;
    if (m_wait)
        m_wait->exit(int(Answer::Stop));
}

void ConcurrentManualHandler::closeEvent(QCloseEvent* event)
{
    StopManualSession();
    QWidget::closeEvent(event);
}

int ConcurrentManualHandler::runSession(int quantity)
{
    int count = 0;
    m_sink->SiteCountRequest(count);
    QList<int> sites;
    for (int site = 1; site <= count; ++site) {
        bool usable = false;
        m_sink->SiteFlagRequest(site, usable);
        if (usable)
            sites << site;
    }
    if (sites.isEmpty()) {
        m_sink->LogTextNotice(QStringLiteral("Manual concurrent session: no site can be worked."));
        return -1;
    }

    const int target = quantity < 1 ? kUnlimitedDevices : quantity;
    m_sink->LogTextNotice(
        QStringLiteral("Manual concurrent session: %1 devices on sites %2")
            .arg(quantity < 1 ? QStringLiteral("unlimited") : QString::number(quantity), siteList(sites)));
    m_sink->OperationBeganNotice();
    // The sockets are empty until the operator loads them.
    for (int site : sites) {
        int result = 0;
        m_sink->SiteFinishedNotice(site, result);
    }
    if (!m_script.loadSites)
        show();

    Step step;
    step.quantity = quantity < 1 ? 0 : quantity;
    int sessionResult = 0;
    while (!m_stop && step.passed < target) {
        ++step.number;
        step.load = chooseSites(sites, target - step.passed);
        step.failed.clear();
        showProgress(step);
        const bool go = m_script.loadSites
            ? m_script.loadSites(step)
            : waitForOperator(QStringLiteral("Load devices into sites %1, then press Start.").arg(siteList(step.load)),
                              false) == Answer::Go;
        if (!go || m_stop)
            break;

        for (int site : step.load) {
            int result = 0;
            m_sink->SiteReadyNotice(site, result);
        }
        int init = 0;
        m_sink->InitOperationRequest(init);
        if (init != 0) {
            sessionResult = init;
            break;
        }
        int broadcast = 0;
        m_sink->BroadcastRequest(broadcast);
        for (int site : step.load)
            if (m_stop || !reportSite(site, step))
                break;

        // Failed devices may be re-seated and run again before unloading.
        while (!m_stop && !step.failed.isEmpty()) {
            QList<int> repeat;
            if (m_script.loadSites) {
                if (m_script.repeatSites)
                    repeat = m_script.repeatSites(step);
            } else {
                showProgress(step);
                const Answer a = waitForOperator(
                    QStringLiteral("Sites %1 failed. Re-seat them and press Repeat, or press Start to go on.")
                        .arg(siteList(step.failed)),
                    true);
                if (a == Answer::Repeat)
                    repeat = step.failed;
            }
            if (repeat.isEmpty())
                break;
            for (int site : repeat) {
                if (m_stop || !step.failed.contains(site))
                    continue;
                step.failed.removeAll(site);
                int result = 0;
                m_sink->RepeatOnSiteRequest(site, result);
                if (!reportSite(site, step))
                    break;
            }
        }

        m_lastFailed = step.failed;
        for (int site : step.load) {
            int result = 0;
            m_sink->SiteFinishedNotice(site, result);
        }
        showProgress(step);
    }
    m_sink->LogTextNotice(QStringLiteral("Manual concurrent session ended: %1 devices passed").arg(step.passed));
    return sessionResult;
}

bool ConcurrentManualHandler::reportSite(int site, Step& step)
{
    int word = 0;
    m_sink->SiteStatusRequest(site, word);
    if (word == kSiteStopped || m_stop) {
        m_stop = true;
        return false;
    }
    const int status = word & 0xFF;
    const int failCode = (word >> 8) & 0xFFFFFF;
    m_sink->SiteStatusNotice(site, status, failCode);
    if (status == 0)
        ++step.passed;
    else if (status == 1 && !step.failed.contains(site))
        step.failed << site;
    return true;
}

QList<int> ConcurrentManualHandler::chooseSites(const QList<int>& sites, int count) const
{
    // A site whose device just failed may hold a bad socket: it is loaded last.
    QList<int> order;
    for (int site : sites)
        if (!m_lastFailed.contains(site))
            order << site;
    for (int site : sites)
        if (m_lastFailed.contains(site))
            order << site;
    return order.mid(0, qMax(1, count));
}

ConcurrentManualHandler::Answer ConcurrentManualHandler::waitForOperator(const QString& instruction, bool offerRepeat)
{
    lblInstruction->setText(instruction);
    cmdRepeat->setVisible(offerRepeat);
    show();
    raise();
    QEventLoop loop;
    m_wait = &loop;
    const int answer = loop.exec();
    m_wait = nullptr;
    return m_stop ? Answer::Stop : Answer(answer);
}

void ConcurrentManualHandler::showProgress(const Step& step)
{
    lblProgress->setText(
        step.quantity > 0
            ? QStringLiteral("Step %1: %2 of %3 devices passed").arg(step.number).arg(step.passed).arg(step.quantity)
            : QStringLiteral("Step %1: %2 devices passed").arg(step.number).arg(step.passed));
}
