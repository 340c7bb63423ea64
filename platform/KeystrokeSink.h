#pragma once
// Remote control of another program's window: find the window a process we
// started shows, bring it to the front, type keystrokes into it and exchange
// text through the clipboard. The label printing drives its editor through
// this; tests hand in a recording fake.
//
// Keystrokes use the usual notation: "^" is Ctrl, "%" is Alt, "+" is Shift,
// a modifier applies to the next character or to the characters of a
// parenthesised group ("^(A)"), braces name special keys ("{ENTER}", "{UP}").
// A letter is the key of that letter: "^A" is Ctrl and the A key, "X" is the
// X key alone.

#include <QString>
#include <QtGlobal>

class KeystrokeSink {
public:
    using WindowId = quint64;

    virtual ~KeystrokeSink() = default;

    // The shown window titled `title` (exactly, else the first whose title
    // starts with it) that belongs to process `ownerPid` or one of its
    // descendants; windows of any other process are never returned. Waits up
    // to waitMs for such a window to appear. 0 when there is none, and always
    // when the window system allows no remote control.
    virtual WindowId findWindow(const QString& title, qint64 ownerPid, int waitMs) = 0;
    // Brings the window to the front with the keyboard focus; false when it
    // cannot.
    virtual bool activate(WindowId window) = 0;
    // Types one keystroke sequence into the window and waits until the window
    // has processed it. Sends nothing and returns false when the window no
    // longer has the keyboard focus.
    virtual bool sendKeys(WindowId window, const QString& keys) = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
};
