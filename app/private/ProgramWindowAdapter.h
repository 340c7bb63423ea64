#pragma once
// The programming window as the notice router sees it: each member forwards
// to the frmProgram procedure or member of the same meaning.

#include "ProgramWindow.h"

class frmProgram;

class ProgramWindowAdapter : public ProgramWindow {
public:
    explicit ProgramWindowAdapter(frmProgram& window)
        : m_window(window)
    { }

    void SetOperationProgress(int stepCode, int percent) override;
    void SetOperationComplete(int stepCode) override;
    void AddStatusTextLine(const QString& text) override;
    void UpdateFormCaption(bool bDoSMLog) override;
    void Form_Reload(bool bLedgerlineMode, const QString& deviceName) override;
    void SetDisplayInfo() override;
    void SetSelectedDevice() override;
    void DisableCheckboxesAsNecessary() override;
    void BufferLoaded() override;
    void SetOperationOptions() override;
    void SaveCheckBoxValues() override;
    void DeviceReloadRequested() override;
    void SetDeviceConfigureOptions() override;
    void SetOperationOptionState(const QString& operation, const QString& option, int state) override;
    void btnStop_Click() override;
    void SetStopClicked(bool clicked) override;
    void SetButtonStates() override;
    int siteBoxCount() const override;
    SiteBox& siteBox(int index) override;
    int passedCount() const override;
    int failedCount() const override;
    int remainingCount() const override;
    void LgrExport() override;
    void LgrImport() override;

private:
    frmProgram& m_window;
};
