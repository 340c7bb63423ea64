#include "CorvaneSkuaAutoHandler.h"

#include "DialogWidgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

const QString CorvaneSkuaAutoHandler::kJobSection = QStringLiteral("SkuaHandler");

CorvaneSkuaAutoHandler::CorvaneSkuaAutoHandler(QWidget* parent)
    // A window of its own, also when the program hosts it in a hidden one.
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("CorvaneSkuaAutoHandler"));
    connectAs(Connection::None);
}

CorvaneSkuaAutoHandler::~CorvaneSkuaAutoHandler() = default;

void CorvaneSkuaAutoHandler::setVisible(bool visible)
{
    if (visible)
        ensureWindow();
    QWidget::setVisible(visible);
}

void CorvaneSkuaAutoHandler::ensureWindow()
{
    // Most stations run without this handler: its window is made only when
    // it is needed, not at every start of the program.
    if (lblStatus)
        return;
    buildWindow();
    setLabelPrinting(m_labelPrinting, m_labelFile);
    lblStatus->setText(m_statusText);
    updateButtons();
}

void CorvaneSkuaAutoHandler::buildWindow()
{
    lblStatus = plainLabel(QString(), this, "lblStatus");
    lblStatus->setWordWrap(true);
    lblInputTray = plainLabel(QString(), this, "lblInputTray");
    lblPassBin = plainLabel(QString(), this, "lblPassBin");
    lblFailBin = plainLabel(QString(), this, "lblFailBin");
    lblRemaining = plainLabel(QString(), this, "lblRemaining");
    lblPassed = plainLabel(QString(), this, "lblPassed");
    lblFailed = plainLabel(QString(), this, "lblFailed");
    cmdStart = button(QStringLiteral("&Start"), this, "cmdStart");
    cmdStop = button(QStringLiteral("S&top"), this, "cmdStop");
    cmdPause = button(QStringLiteral("&Pause"), this, "cmdPause");
    cmdLoadJob = button(QStringLiteral("&Load Job"), this, "cmdLoadJob");
    cmdSaveJob = button(QStringLiteral("Sa&ve Job"), this, "cmdSaveJob");
    cmdManualJob = button(QStringLiteral("&Manual Job..."), this, "cmdManualJob");
    cmdMarker = button(QStringLiteral("Mar&ker"), this, "cmdMarker");
    chkPrintLabels = new QCheckBox(QStringLiteral("Print la&bels"), this);
    chkPrintLabels->setObjectName(QStringLiteral("chkPrintLabels"));
    txtLabelFile = new QLineEdit(this);
    txtLabelFile->setObjectName(QStringLiteral("txtLabelFile"));
    txtLabelFile->setPlaceholderText(QStringLiteral("Label file"));
    txtLabelFile->setToolTip(QStringLiteral("The label file the label editor opens"));

    auto* sites = new QFrame(this);
    sites->setObjectName(QStringLiteral("fraSites"));
    sites->setFrameShape(QFrame::StyledPanel);
    m_sitesGrid = new QGridLayout(sites);

    auto* trays = new QHBoxLayout;
    trays->addWidget(lblInputTray);
    trays->addStretch();
    trays->addWidget(lblPassBin);
    trays->addWidget(lblFailBin);
    auto* counters = new QHBoxLayout;
    counters->addWidget(lblRemaining);
    counters->addWidget(lblPassed);
    counters->addWidget(lblFailed);
    auto* session = new QHBoxLayout;
    session->addWidget(cmdStart);
    session->addWidget(cmdPause);
    session->addWidget(cmdStop);
    session->addStretch();
    session->addWidget(cmdMarker);
    auto* jobs = new QHBoxLayout;
    jobs->addWidget(cmdLoadJob);
    jobs->addWidget(cmdSaveJob);
    jobs->addWidget(cmdManualJob);
    jobs->addStretch();
    auto* labels = new QHBoxLayout;
    labels->addWidget(chkPrintLabels);
    labels->addWidget(txtLabelFile, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(trays);
    layout->addWidget(sites);
    layout->addLayout(counters);
    layout->addLayout(session);
    layout->addLayout(jobs);
    layout->addLayout(labels);
    layout->addWidget(lblStatus);

    connect(cmdStart, &QPushButton::clicked, this, [this] { startFromWindow(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { stopFromWindow(); });
    connect(cmdPause, &QPushButton::clicked, this, [this] {
        m_paused = !m_paused;
        if (!m_paused && m_pauseLoop)
            m_pauseLoop->quit();
        updateButtons();
    });
    connect(cmdLoadJob, &QPushButton::clicked, this, [this] { loadJobFromWindow(); });
    connect(cmdSaveJob, &QPushButton::clicked, this, [this] { saveJobFromWindow(); });
    connect(cmdManualJob, &QPushButton::clicked, this, [this] {
        if (m_sink)
            m_sink->LoadJobRequested();
    });
    connect(cmdMarker, &QPushButton::clicked, this, [this] { refreshMarker(); });
    connect(chkPrintLabels, &QCheckBox::toggled, this, [this](bool on) { m_labelPrinting = on; });
    connect(txtLabelFile, &QLineEdit::textChanged, this, [this](const QString& text) { m_labelFile = text; });
    showCounters();
}

void CorvaneSkuaAutoHandler::updateButtons()
{
    if (!lblStatus)
        return;
    const bool connected = m_connection != Connection::None;
    const bool idle = connected && !m_running && !m_jobFileBusy && m_sink;
    cmdStart->setEnabled(idle && m_enabled);
    cmdStop->setEnabled(m_running);
    cmdPause->setEnabled(m_running);
    cmdPause->setText(m_paused ? QStringLiteral("&Resume") : QStringLiteral("&Pause"));
    cmdLoadJob->setEnabled(idle);
    cmdSaveJob->setEnabled(idle && !m_operatorMode);
    cmdManualJob->setEnabled(idle && m_connection == Connection::Skua);
    cmdMarker->setEnabled(idle && m_markEditorEnabled);
    chkPrintLabels->setEnabled(!m_running);
    txtLabelFile->setEnabled(!m_running);
}

void CorvaneSkuaAutoHandler::showCounters()
{
    if (!lblStatus)
        return;
    lblRemaining->setText(QStringLiteral("Remaining: %1").arg(RemainingCount()));
    lblPassed->setText(QStringLiteral("Passed: %1").arg(m_passed));
    lblFailed->setText(QStringLiteral("Failed: %1").arg(m_failed));
    lblInputTray->setText(m_running && m_tray >= 0 ? QStringLiteral("Input (%1): %2").arg(m_primarySource).arg(m_tray)
                                                   : QStringLiteral("Input (%1)").arg(m_primarySource));
    lblPassBin->setText(QStringLiteral("Pass bin (%1): %2").arg(m_primaryDestination).arg(m_passed));
    lblFailBin->setText(QStringLiteral("Fail bin: %1").arg(m_failed));
}

void CorvaneSkuaAutoHandler::showStatus(const QString& text)
{
    m_statusText = text;
    if (lblStatus)
        lblStatus->setText(text);
}

void CorvaneSkuaAutoHandler::buildSiteLabels(int count, int perModule)
{
    ensureWindow();
    qDeleteAll(m_siteLabels);
    m_siteLabels.clear();
    // A module's sites stand in one row.
    const int columns = perModule >= 2 ? perModule : qBound(1, count, 8);
    for (int site = 1; site <= count; ++site) {
        QLabel* label = plainLabel(QString(), m_sitesGrid->parentWidget());
        label->setObjectName(QStringLiteral("lblSite%1").arg(site));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(56);
        m_sitesGrid->addWidget(label, (site - 1) / columns, (site - 1) % columns);
        m_siteLabels << label;
        showSite(site, QStringLiteral("empty"));
    }
}

void CorvaneSkuaAutoHandler::showSite(int site, const QString& state)
{
    if (site >= 1 && site <= m_siteLabels.size())
        m_siteLabels.at(site - 1)->setText(QStringLiteral("%1\n%2").arg(site).arg(state));
}

void CorvaneSkuaAutoHandler::connectAs(Connection connection)
{
    m_connection = connection;
    switch (connection) {
    case Connection::None: setWindowTitle(QStringLiteral("Skua Handler")); break;
    case Connection::Skua: setWindowTitle(QStringLiteral("Skua Handler - HX-70/HX-80")); break;
    case Connection::Inline: setWindowTitle(QStringLiteral("Skua Handler - HX-90 Inline")); break;
    }
    if (connection == Connection::None) {
        updateButtons();
        hide();
        return;
    }
    ensureWindow();
    updateButtons();
    // The machine reports its own serial number; the program keeps it.
    if (m_scripted && !m_script.machineSerialNumber.isEmpty() && m_script.machineSerialNumber != m_serialNumber) {
        m_serialNumber = m_script.machineSerialNumber;
        if (m_sink)
            m_sink->SerialNumberNotice(m_serialNumber);
    }
    QString programmer;
    if (m_sink)
        m_sink->ProgrammerTextRequest(programmer);
    showStatus(programmer.isEmpty() ? QStringLiteral("Connected.")
                                    : QStringLiteral("Connected to %1.").arg(programmer));
    showWindow();
}

void CorvaneSkuaAutoHandler::showWindow()
{
    // The first time at the top right of the screen, clear of the main
    // window's menus and tool bar at the top left.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(qMax(area.left(), area.right() - width() - 24), area.top() + 24);
        }
    }
    show();
    raise();
    // The program connects the handler before it shows its main window; the
    // handler's window stays in front of it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            raise();
    });
}

void CorvaneSkuaAutoHandler::setScript(Script script)
{
    m_script = std::move(script);
    m_scripted = true;
}

void CorvaneSkuaAutoHandler::setLabelPrinting(bool on, const QString& labelFile)
{
    m_labelPrinting = on;
    if (!labelFile.isEmpty())
        m_labelFile = labelFile;
    if (!chkPrintLabels)
        return;
    const QSignalBlocker checkBox(chkPrintLabels);
    const QSignalBlocker field(txtLabelFile);
    chkPrintLabels->setChecked(m_labelPrinting);
    txtLabelFile->setText(m_labelFile);
}

// --- Counters and settings ------------------------------------------------------------------

int CorvaneSkuaAutoHandler::RemainingCount()
{
    return qMax(0, m_quantity - m_passed);
}

void CorvaneSkuaAutoHandler::Quantity(int quantity)
{
    m_quantity = quantity;
    showCounters();
}

void CorvaneSkuaAutoHandler::PrimarySource(const QString& value)
{
    m_primarySource = value;
    showCounters();
}

void CorvaneSkuaAutoHandler::PrimaryDestination(const QString& value)
{
    m_primaryDestination = value;
    showCounters();
}

void CorvaneSkuaAutoHandler::MarkEditorEnabled(bool on)
{
    m_markEditorEnabled = on;
    updateButtons();
}

void CorvaneSkuaAutoHandler::OperatorMode(bool on)
{
    m_operatorMode = on;
    updateButtons();
}

void CorvaneSkuaAutoHandler::JobFileBusy(bool busy)
{
    m_jobFileBusy = busy;
    updateButtons();
}

// --- Connection and sessions as the program sees them ----------------------------------------

void CorvaneSkuaAutoHandler::OpenAutoHandler()
{
    // Connected already: the window comes back if the operator closed it.
    if (m_connection == Connection::Skua) {
        showWindow();
        return;
    }
    if (m_serialNumber.isEmpty() && m_sink)
        m_sink->SerialNumberRequest(m_serialNumber);
    connectAs(Connection::Skua);
}

void CorvaneSkuaAutoHandler::CloseAutoHandler()
{
    if (m_connection != Connection::Skua)
        return;
    AbortHandlerSession();
    connectAs(Connection::None);
}

bool CorvaneSkuaAutoHandler::OpenInlineHandler()
{
    if (m_connection == Connection::Inline) {
        showWindow();
        return true;
    }
    // The inline line answers only a handler whose serial number has "6" as
    // its third character.
    const bool reachable = m_serialNumber.size() >= 3 && m_serialNumber.at(2) == QLatin1Char('6') &&
        (!m_scripted || m_script.inlineReachable);
    if (!reachable)
        return false;
    connectAs(Connection::Inline);
    return true;
}

void CorvaneSkuaAutoHandler::CloseInlineHandler()
{
    if (m_connection != Connection::Inline)
        return;
    AbortHandlerSession();
    connectAs(Connection::None);
}

void CorvaneSkuaAutoHandler::AbortHandlerSession()
{
    requestStop(EndReason::Program);
}

void CorvaneSkuaAutoHandler::HandlerEnabled(bool on)
{
    m_enabled = on;
    // The program's Stop during a session disables the handler: the session ends.
    if (!on)
        requestStop(EndReason::Program);
    updateButtons();
}

void CorvaneSkuaAutoHandler::requestStop(EndReason reason)
{
    if (!m_running || m_stop != EndReason::None)
        return;
    m_stop = reason;
    if (m_pauseLoop)
        m_pauseLoop->quit();
}

void CorvaneSkuaAutoHandler::closeEvent(QCloseEvent* event)
{
    stopFromWindow();
    QWidget::closeEvent(event);
}

// --- Vision -------------------------------------------------------------------------------------

QString CorvaneSkuaAutoHandler::VisionFileName()
{
    return m_script.vision ? m_script.vision->fileName : QString();
}

QVariant CorvaneSkuaAutoHandler::VisionProgramNumber()
{
    return m_script.vision ? m_script.vision->programNumber : QVariant(0);
}

int CorvaneSkuaAutoHandler::VisionPartsInspected()
{
    // The vision system looks at every device the handler sorted.
    return m_script.vision ? m_passed + m_failed : 0;
}

QString CorvaneSkuaAutoHandler::VisionCategoryName(int i)
{
    return m_script.vision && i >= 0 && i < 8 ? m_script.vision->categoryNames[size_t(i)] : QString();
}

int CorvaneSkuaAutoHandler::VisionCategoryPassed(int i)
{
    return m_script.vision && i >= 0 && i < 8 ? m_script.vision->categoryPassed[size_t(i)] : 0;
}

int CorvaneSkuaAutoHandler::VisionCategoryFailed(int i)
{
    return m_script.vision && i >= 0 && i < 8 ? m_script.vision->categoryFailed[size_t(i)] : 0;
}

// --- Marker -------------------------------------------------------------------------------------

void CorvaneSkuaAutoHandler::setLineValue(int line, int member, double value)
{
    if (line >= 0 && line < 3)
        m_marker.lineValues[size_t(line)][member] = value;
}

void CorvaneSkuaAutoHandler::MarkerLine(int line, const QString& text)
{
    if (line >= 0 && line < 3)
        m_marker.lines[size_t(line)] = text;
}

QString CorvaneSkuaAutoHandler::HandlerMarkerLine(int line)
{
    return line >= 0 && line < 3 ? m_marker.lines[size_t(line)] : QString();
}

void CorvaneSkuaAutoHandler::refreshMarker()
{
    if (!m_sink)
        return;
    int changed = 0;
    m_sink->MarkerChangedRequest(changed);
    if (changed != 1)
        return;
    m_sink->MarkerUpdateRequest();
    m_sink->MarkerLinesRequest();
    m_sink->LogTextNotice(QStringLiteral("Marker settings updated: %1 | %2 | %3")
                              .arg(m_marker.lines[0], m_marker.lines[1], m_marker.lines[2]));
}
