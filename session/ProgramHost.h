#pragma once
// What the programming window needs of the main window that hosts it. frmMain
// implements it; tests use small fakes.

#include <QString>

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
};
