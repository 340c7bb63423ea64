#pragma once
// The keystroke sink of an X11 desktop, through the xdotool program (run with
// argument lists) and the program's own clipboard. Keys are injected as the
// keyboard's (XTest), so the window must hold the keyboard focus: activation
// asks the window manager, and without one raises the window and gives it the
// focus directly. Under Wayland, without a display or without xdotool there is
// no remote control: every window counts as missing.

#include "KeystrokeSink.h"

#include <QStringList>

class X11KeystrokeSink : public KeystrokeSink {
public:
    // settleMs: how long to let the window work on each keystroke sequence
    // (the program keeps serving its own events meanwhile, among them the
    // window's requests for the clipboard text).
    explicit X11KeystrokeSink(int settleMs = 150);

    // Whether this session allows driving another program's window.
    static bool available();
    // The xdotool key names of a keystroke sequence ("^(A)" -> {"ctrl+a"});
    // empty for a sequence it cannot type.
    static QStringList keyChords(const QString& keys);
    // Whether process `pid` is `ancestor` or one of its descendants.
    static bool descendsFrom(qint64 pid, qint64 ancestor);

    WindowId findWindow(const QString& title, qint64 ownerPid, int waitMs) override;
    bool activate(WindowId window) override;
    bool sendKeys(WindowId window, const QString& keys) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;

private:
    // Runs xdotool; true when it ended with exit code 0 within timeoutMs.
    bool xdotool(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 5000);
    bool hasFocus(WindowId window);
    // Lets the program serve its events (user input excepted) for ms.
    static void pause(int ms);

    int m_settleMs;
    // How long a copy the window makes may take to reach the clipboard.
    static constexpr int kCopyWaitMs = 1000;
};
