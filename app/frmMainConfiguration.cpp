// The main window's part in the settings: the settings object, the keys read
// during the load and written at shutdown, and the File, Configure and
// Tools, Options commands.

#include "frmMain.h"

#include "ConfigurationCommands.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "StartupValues.h"
#include "Twips.h"
#include "frmProgram.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

void frmMain::CreateSettingsObject()
{
    m_pgmrData = std::make_unique<ProgrammerClass>(CorvaneProgrammer, m_store, [this] { return lngNumCopies; });
    m_pgmrData->setForeignTitle(m_startup.ForeignTitle);
    m_notices.setSettingsObject(m_pgmrData.get());
}

void frmMain::ReportRefusedSettingsFile()
{
    const QString refusal = m_store.refusal();
    if (refusal.isEmpty())
        return;
    // The session runs on defaults and keeps its changes in memory only. The
    // status list takes the text once the programming window has loaded.
    WriteLogInfo(SessionLog::escapeOutside(refusal), true);
    showMessage(refusal, QStringLiteral("Settings"), PromptIcon::Warning);
}

void frmMain::ReleaseSettingsObject()
{
    if (m_pgmrData && !m_pgmrData->SaveConfigData())
        WriteLogInfo(QStringLiteral("The settings could not be saved to ") +
                         SessionLog::escapeOutside(m_store.filePath()),
                     true);
}

void frmMain::ReadMainWindowSettings()
{
    m_mainSettings.Load(m_store);
    lngNumCopies = m_mainSettings.NumDevices;
    txtNumCopies->setText(QString::number(lngNumCopies));
    // A stored position from another screen arrangement (or a hand-edited
    // file) must not open the window where nobody sees it.
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    const QPoint stored(Twips::toPixels(m_mainSettings.MainLeft), Twips::toPixels(m_mainSettings.MainTop));
    move(VisibleWindowPosition(stored, QSize(Twips::toPixels(kMainWidth), Twips::toPixels(kMainHeight)), screens));
    if (m_pgmrData) {
        m_pgmrData->strLgrAutoDir = m_mainSettings.LgrAutoFileDirectory;
        m_pgmrData->strLgrInlineJobName = m_mainSettings.LgrInlineFileName;
        m_pgmrData->strSerialNumber = m_mainSettings.SerialNumber;
    }
}

void frmMain::RestoreRangeSettings()
{
    LoadRangeSettingsFromRegistry();
    if (frmP)
        frmP->SetDisplayInfo();
}

void frmMain::ApplyOperatorModeRules()
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    if (data.udtParallelPort == 0) {
        // No programmer attached: the engine learns the program's password,
        // as a hash only, and the start-up mode.
        CorvaneProgrammer.SetOperatorPasswordHash(data.strOperatorPwdHash());
        CorvaneProgrammer.SetStartupMode(data.bOperatorMode, QString());
        // A programmer still locked in operator mode (the program ended
        // without its shutdown) keeps the station locked.
        data.bOperatorMode = data.bOperatorMode || CorvaneProgrammer.ProgrammerOperatorMode();
    } else {
        data.bOperatorMode = CorvaneProgrammer.ProgrammerOperatorMode();
    }
}

void frmMain::PushEngineUserSettings()
{
    if (!m_pgmrData)
        return;
    ProgrammerClass& data = *m_pgmrData;
    if (data.udtHandlerType >= 1 && data.udtHandlerType <= 3)
        data.bNoviceMode = false;
    CorvaneProgrammer.NoviceMode(data.bNoviceMode);
    CorvaneProgrammer.BeepOn(data.bBeepOn);
    CorvaneProgrammer.SetChipPinMatch(data.bMatchChipPinAndSocket);
}

void frmMain::CopyShutdownSettings()
{
    if (!m_pgmrData)
        return;
    m_pgmrData->bOperatorMode = CorvaneProgrammer.ProgrammerOperatorMode();
    ReadBackHandlerSettings();
}

void frmMain::SaveMainWindowSettings()
{
    m_mainSettings.NumDevices = lngNumCopies;
    if (m_pgmrData) {
        m_mainSettings.LgrAutoFileDirectory = m_pgmrData->strLgrAutoDir;
        m_mainSettings.LgrInlineFileName = m_pgmrData->strLgrInlineJobName;
        // Without a handler the settings object's serial number is kept.
        m_mainSettings.SerialNumber = m_pgmrData->strSerialNumber;
    }
    m_mainSettings.Save(m_store);
    if (!isMinimized()) {
        const QRect frame = frameGeometry();
        SaveMainWindowPlacement(m_store, Twips::fromPixels(frame.x()), Twips::fromPixels(frame.y()),
                                Twips::fromPixels(width()), Twips::fromPixels(height()));
    }
    if (!m_store.sync())
        WriteLogInfo(QStringLiteral("The settings could not be saved to ") +
                         SessionLog::escapeOutside(m_store.filePath()),
                     true);
}

void frmMain::SaveRangeSettings()
{
    RangeSettings range;
    range.blnEntireDevice = m_pgmrData ? m_pgmrData->IsEntireDeviceRange() : true;
    range.lngLowWordRange = CorvaneProgrammer.RangeStart();
    range.lngHighWordRange = CorvaneProgrammer.RangeStop();
    range.Save(m_store);
    if (!m_store.sync())
        WriteLogInfo(QStringLiteral("The settings could not be saved to ") +
                         SessionLog::escapeOutside(m_store.filePath()),
                     true);
}

// --- File, Configure and Tools, Options ----------------------------------------------------

void frmMain::mnuConfigure_Click()
{
    if (m_pgmrData)
        RunConfigureCommand(CorvaneProgrammer, *m_pgmrData, m_store, *this, this);
}

void frmMain::mnuOptions_Click()
{
    if (m_pgmrData)
        RunOptionsCommand(CorvaneProgrammer, *m_pgmrData, *this, this);
}

void frmMain::SaveCurrentComboBoxStrings()
{
    if (frmP)
        frmP->SaveCurrentComboBoxStrings();
}

void frmMain::CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged)
{
    if (frmP)
        frmP->CheckNewComboBoxStringsAgainstOld(programmerModelChanged);
}

void frmMain::UpdateFormCaption()
{
    if (frmP)
        frmP->UpdateFormCaption();
}

void frmMain::RefreshAll()
{
    if (frmP)
        frmP->RefreshAll();
}

void frmMain::DisableCheckboxesAsNecessary()
{
    if (frmP)
        frmP->DisableCheckboxesAsNecessary();
}

bool frmMain::ForeignTitle() const
{
    return m_startup.ForeignTitle;
}

bool frmMain::TapeLoaderFlag() const
{
    return m_mainSettings.bDoTADTest;
}

void frmMain::SetTapeLoaderFlag(bool on)
{
    m_mainSettings.bDoTADTest = on;
}

// The automated handler's options of User Options: frmMainHandler.cpp.
