#pragma once
// What the engine's notices need of the programming window. The main window
// hands the notice router an adapter over frmProgram (ProgramWindowAdapter);
// tests use a fake.

#include <QString>

class SiteBox;

class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    // Notices 13 and 14: the bars of the running operation.
    virtual void SetOperationProgress(int stepCode, int percent) = 0;
    virtual void SetOperationComplete(int stepCode) = 0;
    // Appends to the status list and lets waiting events run.
    virtual void AddStatusTextLine(const QString& text) = 0;
    virtual void UpdateFormCaption(bool bDoSMLog) = 0;

    // The device, its options and the data pattern.
    virtual void Form_Reload(bool bLedgerlineMode, const QString& deviceName) = 0;
    virtual void SetDisplayInfo() = 0;
    virtual void SetSelectedDevice() = 0;
    virtual void DisableCheckboxesAsNecessary() = 0;
    virtual void BufferLoaded() = 0;
    virtual void SetOperationOptions() = 0;
    virtual void SaveCheckBoxValues() = 0;
    virtual void DeviceReloadRequested() = 0;
    virtual void SetDeviceConfigureOptions() = 0;
    virtual void SetOperationOptionState(const QString& operation, const QString& option, int state) = 0;

    // The run: STOP, the stop flag (blnStopClicked) and the run buttons.
    virtual void btnStop_Click() = 0;
    virtual void SetStopClicked(bool clicked) = 0;
    virtual void SetButtonStates() = 0;

    // The site display and the counters of the current run.
    virtual int siteBoxCount() const = 0;
    virtual SiteBox& siteBox(int index) = 0;
    virtual int passedCount() const = 0;
    virtual int failedCount() const = 0;
    virtual int remainingCount() const = 0;

    // The job's settings to and from the engine.
    virtual void LgrExport() = 0;
    virtual void LgrImport() = 0;
};
