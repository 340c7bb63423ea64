#include "frmConfigure.h"

#include "DialogWidgets.h"
#include "ConfigurationHost.h"
#include "DirDialog.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SessionLog.h"
#include "SettingsStore.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

const QString kApplication = QStringLiteral("Application");
constexpr int kAlternateModel = 20;

// The hourglass for the length of a step; restored however the step ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString checkText(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

frmConfigure::frmConfigure(ProgrammerEngine& engine, ProgrammerClass& data, SettingsStore& store,
                           ConfigurationHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_engine(engine)
    , pgmrData(data)
    , m_store(store)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configure"));
    CreateControls();
    move(Twips::toPixels(2000), Twips::toPixels(1000));
    Form_Load();
}

frmConfigure::~frmConfigure() = default;

void frmConfigure::CreateControls()
{
    auto* portLabel = new QLabel(QStringLiteral("&LPT Port:"), this);
    cboLPTPort = new QComboBox(this);
    cboLPTPort->setObjectName(QStringLiteral("cboLPTPort"));
    cboLPTPort->addItems(
        {QStringLiteral("DEMO"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3")});
    portLabel->setBuddy(cboLPTPort);

    auto* modelLabel = new QLabel(QStringLiteral("&Programmer Model:"), this);
    cboProgrammerModel = new QComboBox(this);
    cboProgrammerModel->setObjectName(QStringLiteral("cboProgrammerModel"));
    modelLabel->setBuddy(cboProgrammerModel);

    fraUserMode = new QGroupBox(QStringLiteral(" User Mode "), this);
    fraUserMode->setObjectName(QStringLiteral("fraUserMode"));
    optNovice = new QRadioButton(QStringLiteral("&Novice"), fraUserMode);
    optNovice->setObjectName(QStringLiteral("optNovice"));
    optExperienced = new QRadioButton(QStringLiteral("&Experienced"), fraUserMode);
    optExperienced->setObjectName(QStringLiteral("optExperienced"));
    auto* modeLayout = new QHBoxLayout(fraUserMode);
    modeLayout->addWidget(optNovice);
    modeLayout->addWidget(optExperienced);

    chkJobID = new QCheckBox(QStringLiteral("Enable Job &ID"), this);
    chkJobID->setObjectName(QStringLiteral("chkJobID"));

    fraAutoSave = new QGroupBox(QStringLiteral("Auto Save Job Summary Report"), this);
    fraAutoSave->setObjectName(QStringLiteral("fraAutoSave"));
    AutoSaveLgr_Check = new QCheckBox(QStringLiteral("Enable Auto Save &Job Summary Report"), fraAutoSave);
    AutoSaveLgr_Check->setObjectName(QStringLiteral("AutoSaveLgr_Check"));
    lblAutoSaveDir = new QLabel(QStringLiteral("Auto Save Directory:"), fraAutoSave);
    lblAutoSaveDir->setObjectName(QStringLiteral("lblAutoSaveDir"));
    AutoSaveLgr_Dir = new QLineEdit(fraAutoSave);
    AutoSaveLgr_Dir->setObjectName(QStringLiteral("AutoSaveLgr_Dir"));
    AutoSaveLgr_Dir->setReadOnly(true);
    DirBrowser = new QPushButton(QStringLiteral("..."), fraAutoSave);
    DirBrowser->setObjectName(QStringLiteral("DirBrowser"));
    DirBrowser->setAutoDefault(false);
    auto* autoSaveLayout = new QGridLayout(fraAutoSave);
    autoSaveLayout->addWidget(AutoSaveLgr_Check, 0, 0, 1, 2);
    autoSaveLayout->addWidget(lblAutoSaveDir, 1, 0, 1, 2);
    autoSaveLayout->addWidget(AutoSaveLgr_Dir, 2, 0);
    autoSaveLayout->addWidget(DirBrowser, 2, 1);

    chkAutoBufLoad = new QCheckBox(QStringLiteral("&Auto Load Buffer at Startup"), this);
    chkAutoBufLoad->setObjectName(QStringLiteral("chkAutoBufLoad"));
    chkAutoBufLoad->hide();

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;

    auto* top = new QGridLayout;
    top->addWidget(portLabel, 0, 0);
    top->addWidget(cboLPTPort, 0, 1);
    top->addWidget(modelLabel, 1, 0);
    top->addWidget(cboProgrammerModel, 1, 1);
    QHBoxLayout* buttons = okCancel.row;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraUserMode);
    layout->addWidget(chkJobID);
    layout->addWidget(fraAutoSave);
    layout->addWidget(chkAutoBufLoad);
    layout->addLayout(buttons);

    connect(DirBrowser, &QPushButton::clicked, this, &frmConfigure::DirBrowser_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmConfigure::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmConfigure::reject);
}

void frmConfigure::Form_Load()
{
    m_loadedPgmrType = pgmrData.udtPgmrType;
    m_loadedIdentity = m_engine.ProgrammerIdentity();
    m_cancelled = true;

    AutoSaveLgr_Check->setChecked(m_store.readInt(kApplication, QStringLiteral("AutoSaveLgr_Enable"), 1) != 0);
    AutoSaveLgr_Dir->setText(m_store.readText(kApplication, QStringLiteral("AutoSaveLgr_Dir")));
    chkJobID->setChecked(m_store.readInt(kApplication, QStringLiteral("JobID_Enable"), 0) != 0);
    if (pgmrData.bOperatorMode) {
        for (QWidget* w : {static_cast<QWidget*>(AutoSaveLgr_Check), static_cast<QWidget*>(AutoSaveLgr_Dir),
                           static_cast<QWidget*>(DirBrowser), static_cast<QWidget*>(lblAutoSaveDir),
                           static_cast<QWidget*>(chkJobID)})
            w->setVisible(false);
    }
    chkAutoBufLoad->setChecked(pgmrData.blnAutoBufLoad);

    // Skua mode handlers leave no room for novice prompts.
    const bool skuaHandler = pgmrData.udtHandlerType == 1 || pgmrData.udtHandlerType == 2;
    if (skuaHandler)
        pgmrData.bNoviceMode = false;
    if (pgmrData.bNoviceMode) {
        optNovice->setChecked(true);
    } else {
        optExperienced->setChecked(true);
        if (skuaHandler)
            optNovice->setEnabled(false);
    }

    m_loadedPort = m_engine.ParallelPort();
    cboLPTPort->setCurrentIndex(m_loadedPort >= 0 && m_loadedPort < cboLPTPort->count() ? m_loadedPort : -1);
    m_portWasDemo = m_loadedPort == 0;

    FillModelList();
}

void frmConfigure::FillModelList()
{
    // Every entry carries its model code, so leaving out the alternate models
    // never shifts the codes of those after them.
    const int count = m_engine.ProgrammerModelCount();
    const int current = m_engine.ProgrammerType();
    const QString alternateA = m_engine.ProgrammerModelName(kAlternateModel);
    const QString alternateB = m_engine.ProgrammerModelName(kAlternateModel + 1);
    cboProgrammerModel->clear();
    const bool alternate = current == kAlternateModel || current == kAlternateModel + 1 || m_host.ForeignTitle();
    if (!alternate) {
        for (int i = 0; i < count; ++i) {
            const QString name = m_engine.ProgrammerModelName(i);
            if (name == alternateA || name == alternateB)
                continue;
            cboProgrammerModel->addItem(name, i);
        }
        cboProgrammerModel->setCurrentIndex(cboProgrammerModel->findData(current));
    } else {
        cboProgrammerModel->addItem(alternateA, kAlternateModel);
        cboProgrammerModel->addItem(alternateB, kAlternateModel + 1);
        const int index = cboProgrammerModel->findData(current);
        cboProgrammerModel->setCurrentIndex(index >= 0 ? index : 0);
    }
}

void frmConfigure::DirBrowser_Click()
{
    DirDialog picker(this);
    picker.setWindowTitle(QStringLiteral("AutoSave Ledgerline Directory Browser"));
    if (const std::optional<QString> folder = picker.Run(AutoSaveLgr_Dir->text()))
        AutoSaveLgr_Dir->setText(*folder);
}

void frmConfigure::cmdOK_Click()
{
    m_host.SaveCurrentComboBoxStrings();
    m_cancelled = false;
    try {
        ApplyOK();
    } catch (const std::exception& e) {
        m_host.WriteLogInfo(QStringLiteral("Configure: ") + SessionLog::escapeOutside(QString::fromUtf8(e.what())),
                            true);
        showMessage(QStringLiteral("The master site number is out of range!"), QStringLiteral("Master Site Error"),
                    PromptIcon::Error);
        return;
    } catch (...) {
        m_host.WriteLogInfo(QStringLiteral("Configure: unexpected error"), true);
        showMessage(QStringLiteral("The master site number is out of range!"), QStringLiteral("Master Site Error"),
                    PromptIcon::Error);
        return;
    }
    accept();
}

void frmConfigure::ApplyOK()
{
    WaitCursor hourglass;

    const int port = cboLPTPort->currentIndex() >= 0 ? cboLPTPort->currentIndex() : m_loadedPort;
    pgmrData.udtParallelPort = port;

    // No model selected (the current one is not offered): the model stays.
    const QVariant model = cboProgrammerModel->currentData();
    pgmrData.udtPgmrType = model.isValid() ? model.toInt() : m_engine.ProgrammerType();
    m_engine.SelectProgrammerModel(pgmrData.udtPgmrType);
    m_changedModel = pgmrData.udtPgmrType != m_loadedPgmrType;

    pgmrData.blnAutoBufLoad = chkAutoBufLoad->isChecked();
    pgmrData.bNoviceMode = optNovice->isChecked();
    m_engine.ParallelPort(port);

    if (port != 0 && (m_engine.ProgrammerIdentity() != m_loadedIdentity || m_portWasDemo)) {
        // A newly attached programmer brings its own Ledgerline mode. Leaving
        // operator mode still needs the password, so it goes through the switch.
        const bool programmerOperator = m_engine.ProgrammerOperatorMode();
        if (programmerOperator != pgmrData.bOperatorMode)
            m_host.SetLgrMode(programmerOperator);
    }

    m_host.UpdateFormCaption();
    m_host.SetHandlerStateInfo();
    if (pgmrData.bOperatorMode) {
        m_host.ApplyOperatorModeControls();
    } else {
        m_host.ApplySupervisorModeControls();
        m_store.writeText(kApplication, QStringLiteral("AutoSaveLgr_Dir"), AutoSaveLgr_Dir->text());
        m_store.writeText(kApplication, QStringLiteral("AutoSaveLgr_Enable"), checkText(AutoSaveLgr_Check));
        m_store.writeText(kApplication, QStringLiteral("JobID_Enable"), checkText(chkJobID));
        if (!m_store.sync())
            throw std::runtime_error("the settings file could not be written: " + m_store.filePath().toStdString());
    }
}

std::optional<frmConfigure::Result> frmConfigure::Run()
{
    runModal(*this);
    if (m_cancelled)
        return std::nullopt;
    return Result{m_changedModel};
}

void frmConfigure::reject()
{
    m_cancelled = true;
    QDialog::reject();
}
