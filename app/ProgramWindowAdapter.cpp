#include "ProgramWindowAdapter.h"

#include "frmProgram.h"

void ProgramWindowAdapter::SetOperationProgress(int stepCode, int percent)
{
    m_window.SetOperationProgress(stepCode, percent);
}

void ProgramWindowAdapter::SetOperationComplete(int stepCode)
{
    m_window.SetOperationComplete(stepCode);
}

void ProgramWindowAdapter::AddStatusTextLine(const QString& text)
{
    m_window.AddStatusTextLine(text);
}

void ProgramWindowAdapter::UpdateFormCaption(bool bDoSMLog)
{
    m_window.UpdateFormCaption(bDoSMLog);
}

void ProgramWindowAdapter::Form_Reload(bool bLedgerlineMode, const QString& deviceName)
{
    m_window.Form_Reload(bLedgerlineMode, deviceName);
}

void ProgramWindowAdapter::SetDisplayInfo()
{
    m_window.SetDisplayInfo();
}

void ProgramWindowAdapter::SetSelectedDevice()
{
    m_window.SetSelectedDevice();
}

void ProgramWindowAdapter::DisableCheckboxesAsNecessary()
{
    m_window.DisableCheckboxesAsNecessary();
}

void ProgramWindowAdapter::BufferLoaded()
{
    m_window.BufferLoaded();
}

void ProgramWindowAdapter::SetOperationOptions()
{
    m_window.SetOperationOptions();
}

void ProgramWindowAdapter::SaveCheckBoxValues()
{
    m_window.SaveCheckBoxValues();
}

void ProgramWindowAdapter::DeviceReloadRequested()
{
    m_window.DeviceReloadRequested();
}

void ProgramWindowAdapter::SetDeviceConfigureOptions()
{
    m_window.SetDeviceConfigureOptions();
}

void ProgramWindowAdapter::SetOperationOptionState(const QString& operation, const QString& option, int state)
{
    m_window.SetOperationOptionState(operation, option, state);
}

void ProgramWindowAdapter::btnStop_Click()
{
    m_window.btnStop_Click();
}

void ProgramWindowAdapter::SetStopClicked(bool clicked)
{
    m_window.blnStopClicked = clicked;
}

void ProgramWindowAdapter::SetButtonStates()
{
    m_window.SetButtonStates();
}

int ProgramWindowAdapter::siteBoxCount() const
{
    return m_window.siteBoxCount();
}

SiteBox& ProgramWindowAdapter::siteBox(int index)
{
    return m_window.siteBox(index);
}

int ProgramWindowAdapter::passedCount() const
{
    return m_window.lngNumPassed;
}

int ProgramWindowAdapter::failedCount() const
{
    return m_window.lngNumFailed;
}

int ProgramWindowAdapter::remainingCount() const
{
    return m_window.lngNumLeft;
}

void ProgramWindowAdapter::LgrExport()
{
    m_window.LgrExport();
}

void ProgramWindowAdapter::LgrImport()
{
    m_window.LgrImport();
}
