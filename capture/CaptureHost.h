#pragma once
// What data capture needs of the main window that hosts it: the engine, the
// settings, the session log, the programming window's status lines, caption,
// tabs, quantity and action button, the job load and the folder picker.
// frmMain implements it; tests use small fakes.

#include <QString>

#include <optional>

class ProgrammerClass;
class ProgrammerEngine;
class QWidget;

class CaptureHost {
public:
    virtual ~CaptureHost() = default;

    virtual ProgrammerEngine& engine() = 0;
    virtual ProgrammerClass& pgmrData() = 0;
    virtual void WriteLogInfo(const QString& text, bool timeStamp) = 0;

    // The programming window; without one these do nothing.
    virtual void AddStatusTextLine(const QString& text) = 0;
    virtual void AddSuffix(const QString& suffix, bool append) = 0;
    virtual void UpdateFormCaption() = 0;
    // Selects operation tab position (1 = the first).
    virtual void SelectTab(int position) = 0;
    // Puts text into the main window's Quantity box.
    virtual void SetQuantityText(const QString& text) = 0;
    // Stops the running command, as the programming window's STOP does.
    virtual void AbortCommand() = 0;
    // Presses the programming window's action button once.
    virtual void PressActionButton() = 0;
    // Refreshes the handler state information.
    virtual void SetHandlerStateInfo() = 0;

    // Loads a stored job as the Ledgerline menu does; true on success.
    virtual bool LoadJob(const QString& path) = 0;
    // The folder picker preset with folder; nothing when cancelled.
    virtual std::optional<QString> ChooseFolder(const QString& folder) = 0;
    // Lets waiting window events run.
    virtual void DoEvents() = 0;
    // Parent of the result viewer.
    virtual QWidget* dialogParent() = 0;
};
