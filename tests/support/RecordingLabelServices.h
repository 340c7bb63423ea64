#pragma once
// Recording fakes of the services label printing drives another program
// through: a keystroke sink with scripted windows and a program starter with
// scripted process ids.

#include "KeystrokeSink.h"
#include "ProgramStarter.h"

#include <QHash>
#include <QStringList>

// Each window of `windows` belongs to exactly the process id it is keyed by.
// The events read "find <pid>", "activate <window>", "keys <keys>" and
// "clipboard <text>" (clipboard set).
class RecordingKeystrokeSink : public KeystrokeSink {
public:
    QHash<qint64, WindowId> windows;
    bool activates = true;
    QString clipboard;
    // What the editor puts on the clipboard when sent Ctrl+C.
    QString copied;
    QStringList events;
    QList<int> waits;

    QStringList keys() const
    {
        QStringList out;
        for (const QString& e : events)
            if (e.startsWith(QLatin1String("keys ")))
                out << e.mid(5);
        return out;
    }

    WindowId findWindow(const QString&, qint64 ownerPid, int waitMs) override
    {
        events << QStringLiteral("find %1").arg(ownerPid);
        waits << waitMs;
        return windows.value(ownerPid);
    }
    bool activate(WindowId window) override
    {
        events << QStringLiteral("activate %1").arg(window);
        return activates;
    }
    bool sendKeys(WindowId, const QString& keys) override
    {
        events << QStringLiteral("keys ") + keys;
        if (keys == QLatin1String("^(C)"))
            clipboard = copied;
        return true;
    }
    void setClipboardText(const QString& text) override
    {
        events << QStringLiteral("clipboard ") + text;
        clipboard = text;
    }
    QString clipboardText() override { return clipboard; }
};

class RecordingProgramStarter : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Start> starts;
    // The id the next start reports (0: the start fails).
    qint64 nextPid = 4242;

    qint64 start(const QString& program, const QStringList& arguments, const QString& workingFolder,
                 QString* error) override
    {
        starts << Start{program, arguments, workingFolder};
        if (nextPid == 0 && error)
            *error = QStringLiteral("No such file");
        return nextPid;
    }
};
