// The main window's data capture: the "DataCapt&ure" menu, the record, stop
// and auto-compare buttons and their procedures, which DataCaptureCommands
// carries out over MainCaptureHost.

#include "frmMain.h"

#include "DataCaptureCommands.h"
#include "DirDialog.h"
#include "MainCaptureHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "frmProgram.h"

#include <QCoreApplication>
#include <QLineEdit>

// --- frmMain -------------------------------------------------------------------------------------

void frmMain::CreateDataCapture()
{
    m_captureHost = std::make_unique<MainCaptureHost>(*this);
    CaptureControls controls;
    controls.mnuFileName = m_ui.mnuFileName;
    controls.mnuCapture = m_ui.mnuCapture;
    controls.mnuJobPath = m_ui.mnuJobPath;
    controls.mnuDataCaptureFilePath = m_ui.mnuDataCaptureFilePath;
    controls.mnuAutoCompare = m_ui.mnuAutoCompare;
    controls.mnuDCReportFile = m_ui.mnuDCReportFile;
    controls.cmdAutoCompare = m_ui.cmdAutoCompare;
    controls.cmdRec = m_ui.cmdRec;
    controls.cmdStopDC = m_ui.cmdStopDC;
    m_dataCapture = std::make_unique<DataCaptureCommands>(controls, *m_captureHost);
    m_dataCapture->connectControls();
}

void frmMain::SetDataCaptureFiles()
{
    if (m_pgmrData)
        m_dataCapture->SetDataCaptureFiles();
}

bool frmMain::IsRec() const
{
    return m_dataCapture->IsRec();
}

bool frmMain::InDataCapture() const
{
    return m_dataCapture->InDataCapture();
}

void frmMain::ToggleDataCapture(bool fromAutoCompare)
{
    m_dataCapture->ToggleDataCapture(fromAutoCompare);
}

void frmMain::SetDataCaptureFileName(const QString& name, bool prompt)
{
    m_dataCapture->SetDataCaptureFileName(name, prompt);
}

void frmMain::SelectDCReportFile(const QString& strFileName, bool bPrompt)
{
    m_dataCapture->SelectDCReportFile(strFileName, bPrompt);
}

void frmMain::SetDemoMode(int programmerType)
{
    m_dataCapture->SetDemoMode(programmerType);
}

bool frmMain::AppendDCReport(const QString& text, bool header)
{
    return m_dataCapture->AppendDCReport(text, header);
}

// --- MainCaptureHost ----------------------------------------------------------------------------

ProgrammerEngine& MainCaptureHost::engine()
{
    return m_main.CorvaneProgrammer;
}

ProgrammerClass& MainCaptureHost::pgmrData()
{
    return m_main.pgmrData();
}

void MainCaptureHost::WriteLogInfo(const QString& text, bool timeStamp)
{
    m_main.WriteLogInfo(text, timeStamp);
}

void MainCaptureHost::AddStatusTextLine(const QString& text)
{
    if (m_main.frmP)
        m_main.frmP->AddStatusTextLine(text);
}

void MainCaptureHost::AddSuffix(const QString& suffix, bool append)
{
    if (m_main.frmP)
        m_main.frmP->AddSuffix(suffix, append);
}

void MainCaptureHost::UpdateFormCaption()
{
    if (m_main.frmP)
        m_main.frmP->UpdateFormCaption();
}

void MainCaptureHost::SelectTab(int position)
{
    if (m_main.frmP)
        m_main.frmP->SelectTab(position);
}

void MainCaptureHost::SetQuantityText(const QString& text)
{
    m_main.txtNumCopies->setText(text);
}

void MainCaptureHost::AbortCommand()
{
    if (m_main.frmP)
        m_main.frmP->AbortCommand();
}

void MainCaptureHost::PressActionButton()
{
    if (m_main.frmP)
        m_main.frmP->btnAction_Click();
}

void MainCaptureHost::SetHandlerStateInfo()
{
    static_cast<ConfigurationHost&>(m_main).SetHandlerStateInfo();
}

bool MainCaptureHost::LoadJob(const QString& path)
{
    return m_main.LoadJob(path);
}

std::optional<QString> MainCaptureHost::ChooseFolder(const QString& folder)
{
    DirDialog dialog(&m_main);
    return dialog.Run(folder);
}

void MainCaptureHost::DoEvents()
{
    QCoreApplication::processEvents();
}

QWidget* MainCaptureHost::dialogParent()
{
    return &m_main;
}
