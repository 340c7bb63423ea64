// The programming window's concurrent sessions: the run of the action button
// on a concurrent programmer (a session driven by a handler control), the
// procedures the handler bridges call while the session runs, the site display
// with its boxes, module frames and counters, and the counting of what the
// sites report.

#include "frmProgram.h"

#include "EventPump.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SiteBoxFactory.h"
#include "Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

int handlerType(const ProgrammerClass& data)
{
    return SiteCounts::EffectiveHandlerType(data.udtHandlerType);
}

// The module frames of the site display, drawn behind the boxes in the
// button-shadow colour.
class GroupLinePainter : public QWidget {
public:
    GroupLinePainter(const std::vector<SiteCounts::Line>& lines, QWidget* parent)
        : QWidget(parent)
        , m_lines(lines)
    {
        setObjectName(QStringLiteral("linGrp"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Dark));
        pen.setWidth(SiteCounts::kGroupLineBorder);
        painter.setPen(pen);
        for (const SiteCounts::Line& l : m_lines)
            if (l.visible)
                painter.drawLine(Twips::toPixels(l.x1), Twips::toPixels(l.y1), Twips::toPixels(l.x2),
                                 Twips::toPixels(l.y2));
    }

private:
    const std::vector<SiteCounts::Line>& m_lines;
};

} // namespace

void frmProgram::setSiteBoxFactory(SiteBoxFactory* factory)
{
    m_siteBoxFactory = factory;
    const int count = qMax(1, siteBoxCount());
    m_siteBoxes.clear();
    for (int i = 0; i < count; ++i) {
        m_siteBoxes.push_back(factory ? factory->createSiteBox(fraConcurrent) : std::make_unique<PlainSiteBox>());
        m_siteBoxes.back()->SiteNumber(i + 1);
    }
}

void frmProgram::ensureSiteDisplay()
{
    if (lblPassed)
        return;
    m_groupLines.resize(1);
    m_groupLinePainter = new GroupLinePainter(m_groupLines, fraConcurrent);
    m_groupLinePainter->lower();
    auto label = [this](const char* name) {
        auto* l = new QLabel(fraConcurrent);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    lblPassed = label("lblPassed");
    lblFailed = label("lblFailed");
    lblRemaining = label("lblRemaining");
}

// --- The session of the action button -----------------------------------------------------------

void frmProgram::StartConcurrentRun()
{
    ProgrammerClass& data = pgmrData();
    blnStopClicked = false;
    data.blnInAction = true;
    SetButtonStates();
    ResetCounters();
    setAllBars(0);
    EventPump::LetWaitingEventsRun();

    const int quantity = m_host.numCopies();
    blnRunningConcurrent = true;
    lngNumLeft = quantity;

    int result = 0;
    if (handlerType(data) != 0) {
        result = m_host.RunHandlerSession(quantity);
    } else {
        result = m_host.RunManualSession(quantity);
        if (quantity > 1)
            AddStatusTextLine(QStringLiteral("Function completed."));
    }
    blnRunningConcurrent = false;

    if (result != 0) {
        const QString text = QStringLiteral("Failed to run concurrent session");
        if (m_engine.ShowMessages())
            showMessage(text, QStringLiteral("Tessaly"), PromptIcon::Warning);
        m_host.WriteLogInfo(QStringLiteral("Error Message: ") + text, true);
    } else {
        ShowSessionSummary();
    }

    data.blnInAction = false;
    SetDisplayInfo();
    SetButtonStates();
    HideSiteDisplay();
    setAllBars(0);
}

// --- Sessions the handler begins and ends ---------------------------------------------------------

void frmProgram::HandlerSessionStarted()
{
    ProgrammerClass& data = pgmrData();
    blnStopClicked = false;
    data.blnInAction = true;
    SetButtonStates();
    ResetCounters();
    EnableOperationSettings(false);
    setAllBars(0);
    EventPump::LetWaitingEventsRun();
    if (m_engine.HasSets() && data.udtSetMode == 1 && (data.lngSetWidth > 1 || data.lngSetBanks > 1)) {
        // The session goes on all the same.
        showMessage(QStringLiteral("Set mode is not allowed for a concurrent operation"), QStringLiteral("Tessaly"),
                    PromptIcon::Warning);
    }
    blnRunningConcurrent = true;
    lngNumLeft = m_host.numCopies();
}

void frmProgram::HandlerSessionStopped()
{
    UpdateConcurrentStatus();
    // The engine's run state is always reset at the end of the handler's
    // session, but the summary calls the job stopped only when Stop or the
    // handler's abort ended it, not when the handler finished its quantity.
    const bool stopped = blnStopClicked;
    blnStopClicked = true;
    pgmrData().blnInAction = false;
    blnRunningConcurrent = false;
    m_engine.ResetRunState();
    m_engine.ConcludeRun();
    blnStopClicked = stopped;
    ShowJobSummary();
    RefreshAll();
    blnStopClicked = true;
    SetDisplayInfo();
    SetButtonStates();
    ResetCounters();
    HideSiteDisplay();
    setAllBars(0);
    EnableOperationSettings(true);
}

// --- The site display -------------------------------------------------------------------------------

void frmProgram::ConcurrentOperationBegan()
{
    ensureSiteDisplay();
    fraConcurrent->show();
    fraConcurrent->raise();

    const int count = qMax(1, m_engine.SiteCount());
    m_sitesPerModule = SiteCounts::EffectiveSitesPerModule(m_engine.SitesPerModule());
    m_siteBoxes.resize(1);
    while (siteBoxCount() < count) {
        m_siteBoxes.push_back(m_siteBoxFactory ? m_siteBoxFactory->createSiteBox(fraConcurrent)
                                               : std::make_unique<PlainSiteBox>());
    }
    LayoutSiteDisplay();
    for (const auto& box : m_siteBoxes) {
        box->Visible(true);
        box->ShowStateReady();
        box->ResetSite();
    }
    RefreshAll();
    // The first box is drawn anew.
    m_siteBoxes.front()->Visible(false);
    m_siteBoxes.front()->Visible(true);
    UpdateConcurrentStatus();
    EventPump::LetWaitingEventsRun();
}

void frmProgram::LayoutSiteDisplay()
{
    if (!lblPassed || !fraConcurrent->isVisibleTo(this))
        return;
    const int W = Twips::fromPixels(fraConcurrent->width());
    const int H = Twips::fromPixels(fraConcurrent->height());
    const int labelHeight = Twips::fromPixels(lblPassed->sizeHint().height());
    const SiteCounts::Layout layout =
        SiteCounts::LayoutSites(siteBoxCount(), m_sitesPerModule, pgmrData().udtHandlerType, W, H, labelHeight);

    for (int i = 0; i < siteBoxCount(); ++i) {
        SiteBox& box = siteBox(i);
        const SiteCounts::Rect& r = layout.boxes[std::size_t(i)];
        box.Move(r.left, r.top, r.width, r.height);
        box.InModule(layout.inModule);
        box.SitesInModule(layout.sitesInModule);
        box.SiteNumber(i + 1);
    }
    m_groupLines = layout.groupLines;
    m_groupLinePainter->setGeometry(0, 0, fraConcurrent->width(), fraConcurrent->height());
    m_groupLinePainter->lower();
    m_groupLinePainter->update();

    const int labelWidth = qMax(0, (W - 400) / 3);
    std::array<QLabel*, 3> labels{lblPassed, lblFailed, lblRemaining};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(Twips::toPixels(layout.labelLeft[i]), Twips::toPixels(layout.labelTop),
                               Twips::toPixels(labelWidth), Twips::toPixels(labelHeight));
}

void frmProgram::UpdateConcurrentStatus()
{
    ensureSiteDisplay();
    const bool handler = handlerType(pgmrData()) != 0;
    const int passed = handler ? m_host.HandlerPassedCount() : lngNumPassed;
    const int failed = handler ? m_host.HandlerFailedCount() : lngNumFailed;
    const int remaining = handler ? m_host.HandlerRemainingCount() : lngNumLeft;
    lblPassed->setText(QStringLiteral("Passed: ") + QString::number(passed));
    lblFailed->setText(QStringLiteral("Failed: ") + QString::number(failed));
    lblRemaining->setText(QStringLiteral("Remaining: ") + QString::number(remaining));
}

void frmProgram::SetSiteStatus(int nSite, int nStatusCode, int nFailCode)
{
    const int index = nSite == 0 ? m_engine.MasterSiteId() - 1 : nSite - 1;
    if (index < 0 || index >= siteBoxCount())
        return;
    SiteBox& box = siteBox(index);
    box.ResultText(nStatusCode == 0 || nStatusCode == 3 ? m_engine.SiteResultText(index) : QString());
    switch (nStatusCode) {
    case 0:
        box.ShowPassed();
        ++lngNumPassed;
        // Only a pass brings the quantity nearer; a failed device is not one of it.
        --lngNumLeft;
        break;
    case 1:
        box.FailText(m_engine.FailCodeText(nFailCode));
        box.ShowFailed();
        SiteCounts::CountFailure(*this, nFailCode);
        break;
    case 2: box.ShowStateReady(); break;
    case 3: box.ShowStateBusy(); break;
    case 4: box.ShowStateFour(); break;
    default: break;
    }
    UpdateConcurrentStatus();
    EventPump::LetWaitingEventsRun();
}

// --- The operation on the engine ----------------------------------------------------------------------

int frmProgram::PerformInitConcurrentOperation()
{
    ProgrammerClass& data = pgmrData();
    const OperationPanel& p = panel();
    int code = OperationCode();

    int position = 0;
    int bank = 0;
    if (m_engine.HasSets() && data.udtSetMode == 0 && (data.lngSetWidth >= 2 || data.lngSetBanks >= 2)) {
        position = qMax(0, cboDatPos->currentIndex());
        bank = qMax(0, cboBankNum->currentIndex());
    }
    SetOperationOptions();
    m_engine.DataPosition(position);
    m_engine.BankNumber(bank);

    const OptionRow& row2 = p.rows[2];
    bool concurrentFlag = false;
    if (handlerType(data) != 0) {
        if (row2.visible && row2.text().compare(QLatin1String("Brisco_ChkSum"), Qt::CaseInsensitive) == 0) {
            int entry = row2.code() & 0xFF;
            if (entry >= m_engine.ExecuteKind())
                return -1;
            const bool showMessages = m_engine.ShowMessages();
            m_engine.ShowMessages(false);
            int prepare = -1;
            m_engine.RunOperation(prepare, true, true);
            m_engine.ShowMessages(showMessages);
            const int result = m_engine.RunExecuteEntry(entry, true);
            EventPump::LetWaitingEventsRun();
            return result;
        }
        concurrentFlag = true;
    } else if (bSpecialConcurrent) {
        int entry = 0;
        if (!(row2.listEnabled && row2.text() == QLatin1String("P_Check"))) {
            entry = row2.code() & 0xFF;
            if (!row2.hasSelection() || entry >= m_engine.ExecuteKind())
                return -1;
        }
        const int result = m_engine.RunExecuteEntry(entry, true);
        EventPump::LetWaitingEventsRun();
        return result;
    }

    const int result = m_engine.RunOperation(code, true, concurrentFlag);
    EventPump::LetWaitingEventsRun();
    return result;
}

int frmProgram::BroadcastCommand()
{
    const int result = m_engine.BroadcastToSites();
    EventPump::LetWaitingEventsRun();
    return result;
}

int frmProgram::RepeatCommandOnSite(int nSite)
{
    const int result = m_engine.RepeatOnSite(nSite);
    EventPump::LetWaitingEventsRun();
    return result;
}

int frmProgram::SetSiteReady(int nSite)
{
    const int result = m_engine.MarkSiteReady(nSite);
    EventPump::LetWaitingEventsRun();
    return result;
}

int frmProgram::SetSiteFinished(int nSite)
{
    const int result = m_engine.MarkSiteFinished(nSite);
    EventPump::LetWaitingEventsRun();
    return result;
}

int frmProgram::GetSiteStatus(int nSite)
{
    const int result = m_engine.QuerySiteStatus(nSite);
    EventPump::LetWaitingEventsRun();
    return result;
}
