#include "frmJobSummary.h"

#include "DialogWidgets.h"
#include "JobSummaryLog.h"
#include "ModalRunner.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "SiteCounts.h"
#include "Twips.h"
#include "frmProgram.h"

#include <QFrame>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

int px(int twips)
{
    return Twips::toPixels(twips);
}

} // namespace

JobSummaryData frmJobSummary::Collect(ProgrammerEngine& engine, ProgramHost& host, frmProgram& window)
{
    ProgrammerClass& settings = host.pgmrData();
    JobSummaryData d;
    d.now = QDateTime::currentDateTime();
    d.stopped = window.blnStopClicked;
    d.handlerType = settings.udtHandlerType;
    d.operatorMode = settings.bOperatorMode;
    d.jobName = settings.strJobName;
    d.jobID = settings.strJobID;
    d.engineVersion = engine.EngineVersion();
    d.programmerModel = engine.ProgrammerModel();
    d.dataPatternName = window.BufferTypeGetName();
    d.dataPatternDate = window.BufferTypeGetDate();
    d.fileCSum = settings.lngFileCSum;
    d.fileSize = settings.lngFileSize;
    d.hexRadix = settings.udtRadix == 1;
    d.operationsLog = window.GetOperationsLog();
    d.deviceName = settings.strDeviceName;
    d.deviceSize = settings.strDeviceSize;

    const RunCounts& c = window;
    if (d.handlerType == 1 || d.handlerType == 2) {
        d.passed = host.HandlerPassedCount();
        d.failed = host.HandlerFailedCount();
        d.alignmentFailures = d.failed - c.lngNumFailed;
    } else {
        d.passed = c.lngNumPassed;
        d.failed = c.lngNumFailed;
    }
    d.categories = {d.passed,
                    c.lngNumFailedAlreadySecured,
                    c.lngNumFailedBadID,
                    c.lngNumFailedContinuity,
                    c.lngNumFailedErase,
                    c.lngNumFailedFunctionality,
                    c.lngNumFailedIllegalBit,
                    c.lngNumFailedNonBlank,
                    c.lngNumFailedOverCurrent,
                    c.lngNumFailedProgramming,
                    c.lngNumFailedSecurity,
                    c.lngNumFailedVerify,
                    c.lngNumFailedOther};
    d.jobStart = window.dtmJobStart;
    d.jobEnd = window.dtmJobEnd;

    // Only a run of the site display of this session has site yields.
    const bool concurrent = engine.IsConcurrent();
    d.showSiteYields = concurrent && window.ActionIsRepeatable(window.udtAction()) && window.siteBoxCount() > 0 &&
        window.siteBox(0).Visible() && !window.fraConcurrent->isHidden() && host.numCopies() != 1;
    const bool modules = SiteCounts::EffectiveSitesPerModule(engine.SitesPerModule()) >= 2;
    for (int i = 0; i < window.siteBoxCount(); ++i) {
        const SiteBox& box = window.siteBox(i);
        JobSummaryData::Site site;
        site.name = box.SiteName();
        site.passed = box.SitePassed();
        site.failed = box.SiteFailed();
        site.total = box.SiteTotal();
        quint32 total1 = 0, sinceReset1 = 0, total2 = 0, sinceReset2 = 0;
        site.countersRead = engine.GetSocketModuleCounters(i + 1, total1, sinceReset1, total2, sinceReset2) == 0;
        site.counterTotal = modules ? total2 : total1;
        site.counterSinceReset = modules ? sinceReset2 : sinceReset1;
        d.sites.push_back(site);
    }
    d.user = qEnvironmentVariable("USER");
    return d;
}

frmJobSummary::frmJobSummary(ProgrammerEngine& engine, ProgramHost& host, frmProgram& window, QWidget* parent)
    : frmJobSummary(engine, host, Collect(engine, host, window), parent)
{ }

frmJobSummary::frmJobSummary(ProgrammerEngine& engine, ProgramHost& host, const JobSummaryData& data, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_engine(engine)
    , m_host(host)
    , m_data(data)
    , m_report(data)
{
    setObjectName(QStringLiteral("frmJobSummary"));
    setWindowTitle(QStringLiteral("Job Summary"));
    CreateControls();
    Form_Load();
}

void frmJobSummary::CreateControls()
{
    rtfReport = new QTextEdit(this);
    rtfReport->setObjectName(QStringLiteral("rtfReport"));
    rtfReport->setReadOnly(true);
    rtfReport->setAcceptRichText(false);
    rtfReport->setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtfReport->setLineWrapColumnOrWidth(px(9000));
    cmdSave = button(QStringLiteral("&Save"), this, "cmdSave");
    btnPrint = button(QStringLiteral("&Print"), this, "btnPrint");
    btnOK = button(QStringLiteral("&OK"), this, "btnOK");
    btnOK->setDefault(true);
    connect(cmdSave, &QPushButton::clicked, this, &frmJobSummary::cmdSave_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmJobSummary::btnPrint_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmJobSummary::btnOK_Click);
    resize(px(9600), px(7200));
}

void frmJobSummary::Form_Load()
{
    m_logFolder = qEnvironmentVariable("CORVANEELOG");
    m_user = m_data.user;
    fillReport();
    m_host.WriteLogInfo(m_report.plainText(), false);
    // The shared run log, only where the site asks for it.
    if (!m_logFolder.isEmpty() && !m_user.isEmpty() && !m_report.logLine().isEmpty())
        JobSummaryLog::appendRunLog(m_logFolder, JobSummaryReport::logHeader(), m_report.logLine());
}

void frmJobSummary::fillReport()
{
    rtfReport->clear();
    QTextCursor cursor(rtfReport->document());
    for (const ReportRun& run : m_report.runs()) {
        QTextCharFormat format;
        format.setFontPointSize(run.pointSize);
        format.setFontUnderline(run.underline);
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setForeground(run.red ? QColor(Qt::red) : QColor(Qt::black));
        // Plain text: line breaks become paragraphs, nothing is read as markup.
        QString text = run.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.remove(QLatin1Char('\r'));
        cursor.insertText(text, format);
    }
    rtfReport->moveCursor(QTextCursor::Start);
}

void frmJobSummary::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int minimum = px(1500);
    if (width() < minimum || height() < minimum) {
        resize(qMax(width(), minimum), qMax(height(), minimum));
        return;
    }
    const int margin = px(120);
    const QSize b = btnOK->sizeHint().expandedTo(QSize(px(1215), px(375)));
    const int buttonTop = height() - margin - b.height();
    btnOK->setGeometry(width() - margin - b.width(), buttonTop, b.width(), b.height());
    btnPrint->setGeometry(btnOK->x() - margin - b.width(), buttonTop, b.width(), b.height());
    cmdSave->setGeometry(btnPrint->x() - margin - b.width(), buttonTop, b.width(), b.height());
    rtfReport->setGeometry(margin, margin, width() - 2 * margin, qMax(0, buttonTop - 2 * margin));
}

void frmJobSummary::cmdSave_Click()
{
    const QString path =
        Prompter::instance().saveFileName(QStringLiteral("Save Job Summary"), QString(),
                                          QStringLiteral("Corvane Job Summary File (*.txt);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    JobSummaryLog::appendQuotedReport(path, m_report.plainText());
}

void frmJobSummary::btnPrint_Click()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool selected = rtfReport->textCursor().hasSelection();
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selected);
    if (selected)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    print(printer, selected && dialog.printRange() == QAbstractPrintDialog::Selection);
}

void frmJobSummary::print(QPrinter& printer, bool selectionOnly)
{
    if (!selectionOnly) {
        rtfReport->print(&printer);
        return;
    }
    QTextDocument selection;
    QTextCursor(&selection).insertFragment(rtfReport->textCursor().selection());
    selection.print(&printer);
}

void frmJobSummary::btnOK_Click()
{
    if (m_host.settingsStore().readInt(QStringLiteral("Application"), QStringLiteral("AutoSaveLgr_Enable"), 0) == 1)
        m_engine.AutoSaveJobSummary(m_report.plainText());
    QDialog::accept();
}

void frmJobSummary::reject()
{
    btnOK_Click();
}
