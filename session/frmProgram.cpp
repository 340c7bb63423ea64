#include "frmProgram.h"

#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "DialogWidgets.h"
#include "SettingsStore.h"
#include "StepProgressBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>

namespace {

// The three lines and the status list stand out in the highlight colour.
void highlight(QWidget* w)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(g, QPalette::Text, p.color(QPalette::Active, QPalette::HighlightedText));
        p.setColor(g, QPalette::ButtonText, p.color(QPalette::Active, QPalette::HighlightedText));
        p.setColor(g, QPalette::Button, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(g, QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(g, QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
    }
    w->setPalette(p);
}

QLineEdit* line(QWidget* parent, const char* name)
{
    auto* l = new QLineEdit(parent);
    l->setObjectName(QLatin1String(name));
    l->setReadOnly(true);
    l->setFocusPolicy(Qt::NoFocus);
    highlight(l);
    return l;
}

} // namespace

frmProgram::frmProgram(ProgrammerEngine& engine, ProgramHost& host, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmProgram"));
    setWindowTitle(QStringLiteral("Tessaly"));
    // The window fills its own background, so a changed status line or bar
    // does not send the repaint through the frame of the window around it.
    setAutoFillBackground(true);
    m_siteBoxes.push_back(std::make_unique<PlainSiteBox>(1));
    CreateControls();
}

frmProgram::~frmProgram() = default;

ProgrammerClass& frmProgram::pgmrData()
{
    return m_host.pgmrData();
}

OperationPanel& frmProgram::panel()
{
    ensurePanel();
    return *m_panel;
}

void frmProgram::ensurePanel()
{
    if (m_panel)
        return;
    m_panel = std::make_unique<OperationPanel>(m_engine, m_host.pgmrData());
    // The action button's caption and state come first: SetButtonStates reads them.
    m_panel->setButtonStates = [this] {
        btnAction->setText(m_panel->actionCaption);
        btnAction->setEnabled(m_panel->actionEnabled);
        SetButtonStates();
    };
    m_panel->optionNotFound = [this](const QString& caption, const QString& text, bool changedModel) {
        return HandleNoComboBoxStringFound(caption, text, changedModel);
    };
}

void frmProgram::CreateControls()
{
    DeviceButton = button(QStringLiteral("&Device"), this, "DeviceButton");
    txtDevice = line(this, "txtDevice");
    FileButton = button(QStringLiteral("Data Patter&n"), this, "FileButton");
    txtFile = line(this, "txtFile");
    OptionsButton = button(QStringLiteral("Device &Config"), this, "OptionsButton");
    txtOptions = line(this, "txtOptions");

    fraSets = new QFrame(this);
    fraSets->setObjectName(QStringLiteral("fraSets"));
    fraSets->setFrameShape(QFrame::NoFrame);
    lblDatPos = new QLabel(QStringLiteral("Position:"), fraSets);
    lblDatPos->setObjectName(QStringLiteral("lblDatPos"));
    cboDatPos = new QComboBox(fraSets);
    cboDatPos->setObjectName(QStringLiteral("cboDatPos"));
    lblBankNum = new QLabel(QStringLiteral("Bank:"), fraSets);
    lblBankNum->setObjectName(QStringLiteral("lblBankNum"));
    cboBankNum = new QComboBox(fraSets);
    cboBankNum->setObjectName(QStringLiteral("cboBankNum"));
    for (QLabel* l : {lblDatPos, lblBankNum})
        l->setTextFormat(Qt::PlainText);
    fraSets->hide();
    cboDatPos->installEventFilter(this);
    cboBankNum->installEventFilter(this);

    tabOperation = new QTabBar(this);
    tabOperation->setObjectName(QStringLiteral("tabOperation"));
    tabOperation->setExpanding(false);
    tabOperation->setDrawBase(false);
    tabOperation->installEventFilter(this);
    tabOperation->hide(); // shown by the first button refresh

    fraOperation = new QFrame(this);
    fraOperation->setObjectName(QStringLiteral("fraOperation"));
    fraOperation->setAccessibleName(QStringLiteral("Operations"));
    fraOperation->setFrameShape(QFrame::StyledPanel);
    fraOperation->setFrameShadow(QFrame::Raised);
    fraOperation->setAutoFillBackground(true);

    fraProgressBar = new QFrame(fraOperation);
    fraProgressBar->setObjectName(QStringLiteral("fraProgressBar"));
    fraProgressBar->setFrameShape(QFrame::NoFrame);
    // The bars are flat: plain chunks, which also draw far faster than the
    // rounded gradients of the default style while the engine reports steps.
    QStyle* flatBars = QStyleFactory::create(QStringLiteral("Windows"));
    if (flatBars)
        flatBars->setParent(this);
    for (int i = 0; i < kOptionRows; ++i) {
        Check1[i] = new QCheckBox(fraOperation);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        cboOperation[i] = new QComboBox(fraOperation);
        cboOperation[i]->setObjectName(QStringLiteral("cboOperation_%1").arg(i));
        ProgressBar1[i] = new StepProgressBar(fraProgressBar);
        ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
        ProgressBar1[i]->setRange(0, 100);
        ProgressBar1[i]->setValue(0);
        ProgressBar1[i]->setTextVisible(false);
        if (flatBars)
            ProgressBar1[i]->setStyle(flatBars);
        Check1[i]->hide();
        cboOperation[i]->hide();
        ProgressBar1[i]->hide();
        // The check box keeps our own state; a click only proposes the next one.
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        connect(cboOperation[i], &QComboBox::activated, this, [this, i] { cboOperation_Click(i); });
    }
    btnAction = button(QString(), fraOperation, "btnAction");
    btnStop = button(QStringLiteral("STOP"), fraOperation, "btnStop");
    btnStop->setEnabled(false);
    connect(btnAction, &QPushButton::clicked, this, &frmProgram::btnAction_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmProgram::btnStop_Click);
    // STOP is the window's Cancel button: Esc presses it while it can be pressed.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (btnStop->isEnabled() && btnStop->isVisibleTo(this))
            btnStop->click();
    });

    fraConcurrent = new QFrame(fraOperation);
    fraConcurrent->setObjectName(QStringLiteral("fraConcurrent"));
    fraConcurrent->hide();

    cboStatus = new StatusLineBox(this);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    highlight(cboStatus);

    connect(DeviceButton, &QPushButton::clicked, this, &frmProgram::DeviceButton_Click);
    connect(FileButton, &QPushButton::clicked, this, &frmProgram::FileButton_Click);
    connect(OptionsButton, &QPushButton::clicked, this, &frmProgram::OptionsButton_Click);
    connect(tabOperation, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index != tabOperation->currentIndex())
            beforeTabChange();
    });
    connect(tabOperation, &QTabBar::currentChanged, this, [this](int) {
        // A change the hooks did not see first (programmatic) still saves the
        // rows of the tab being left before the new tab's rows are built.
        if (!m_beforeClickDone)
            beforeTabChange();
        m_beforeClickDone = false;
        tabOperation_Click();
    });

    Form_Resize();
}

// The tab strip's before-click: runs before the selected tab changes, whether
// by mouse, keyboard or wheel.
void frmProgram::beforeTabChange()
{
    if (m_beforeClickDone)
        return;
    tabOperation_BeforeClick();
    m_beforeClickDone = true;
}

bool frmProgram::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabOperation && tabOperation->isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
                key == Qt::Key_Home || key == Qt::Key_End)
                beforeTabChange();
        } else if (event->type() == QEvent::Wheel) {
            beforeTabChange();
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == cboDatPos)
            cboDatPos_LostFocus();
        else if (watched == cboBankNum)
            cboBankNum_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmProgram::setLineText(QLineEdit* l, const QString& text)
{
    // A line edit never interprets markup, so "<Empty>" shows as written.
    l->setText(text);
    l->setCursorPosition(0);
    l->setToolTip(QString());
}
