#pragma once
// What the programming window needs of the main window that hosts it. frmMain
// implements it; tests use small fakes.

#include <QString>

class ProgrammerClass;
class frmProgram;
class SettingsStore;

class ProgramHost {
public:
    virtual ~ProgramHost() = default;

    // The one session-log writer.
    virtual void WriteLogInfo(const QString& text, bool timeStamp) = 0;
    // Re-applies the idle/busy rules of the menus and toolbar.
    virtual void SetButtonMenuLogic() = 0;
    // Enables or disables the menus, job buttons and quantity box as a group.
    virtual void EnableMenu(bool enable) = 0;
    // The requested quantity (the main window's lngNumCopies).
    virtual int numCopies() const = 0;
    // True once start-up has finished (the main window's bInitialized).
    virtual bool initialized() const = 0;
    // Clears the engine's buffer and the data-pattern record.
    virtual void ClearBuffer() = 0;

    // The settings object and the store it was read from.
    virtual ProgrammerClass& pgmrData() = 0;
    virtual SettingsStore& settingsStore() = 0;
    // Switches the engine's warning boxes on and off (off while a device reloads).
    virtual void EnablePgmrWarningMessage(bool enable) = 0;

    // Start-up values: "-Brisco" (or the alternate family), and the Flash BIOS
    // command running its action.
    virtual bool BriscoFlag() const { return false; }
    virtual bool FlashInProgress() const { return false; }
    // Data capture is recording.
    virtual bool IsRec() const { return false; }
    // The job summary notes who uses the socket modules (real programmers only).
    virtual void SocketModuleLocation() { }
    // The automated handler learns the job's name.
    virtual void SetHandlerJobName(const QString&) { }

    // The main window handles engine notices (bEnableEvent); off once the
    // programming window starts closing.
    virtual void EnableEngineEvents(bool) { }
    // The progress window of long engine steps (file loading, BIOS flashing),
    // shown with a caption and fed percentages; the main window is disabled
    // while it shows.
    virtual void ShowExtraProgress(const QString&) { }
    virtual void ExtraProgressPercentage(int) { }
    virtual void HideExtraProgress() { }
    // The automated handler (types 1 to 3) and the manual handler, as far as
    // the run needs them; without their controls there is no session to run.
    virtual void HandlerEnabled(bool) { }
    virtual bool SkuaSessionRunning() { return false; }
    virtual bool HeronSessionRunning() { return false; }
    virtual void AbortHandlerSession() { }
    virtual void StopManualSession() { }

    // Concurrent sessions. The manual handler runs a whole session for the
    // quantity and returns when it has ended (0 = success); without its
    // control there is no session, which fails. The automated handler's
    // session and its own counts (handler types 1 to 3).
    virtual int RunManualSession(int /*quantity*/) { return -1; }
    virtual int RunHandlerSession(int /*quantity*/) { return 0; }
    virtual int HandlerPassedCount() { return 0; }
    virtual int HandlerFailedCount() { return 0; }
    virtual int HandlerRemainingCount() { return 0; }
    // Shows the Job Summary of the run that has just ended, modally.
    virtual void ShowJobSummary(frmProgram&) { }
};
