#include "X11KeystrokeSink.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// The key names of the braced special keys.
QString specialKey(const QString& name)
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("ENTER"), QStringLiteral("Return")},
        {QStringLiteral("UP"), QStringLiteral("Up")},
        {QStringLiteral("DOWN"), QStringLiteral("Down")},
        {QStringLiteral("LEFT"), QStringLiteral("Left")},
        {QStringLiteral("RIGHT"), QStringLiteral("Right")},
        {QStringLiteral("TAB"), QStringLiteral("Tab")},
        {QStringLiteral("ESC"), QStringLiteral("Escape")},
        {QStringLiteral("ESCAPE"), QStringLiteral("Escape")},
        {QStringLiteral("BACKSPACE"), QStringLiteral("BackSpace")},
        {QStringLiteral("BS"), QStringLiteral("BackSpace")},
        {QStringLiteral("BKSP"), QStringLiteral("BackSpace")},
        {QStringLiteral("DELETE"), QStringLiteral("Delete")},
        {QStringLiteral("DEL"), QStringLiteral("Delete")},
        {QStringLiteral("INSERT"), QStringLiteral("Insert")},
        {QStringLiteral("INS"), QStringLiteral("Insert")},
        {QStringLiteral("HOME"), QStringLiteral("Home")},
        {QStringLiteral("END"), QStringLiteral("End")},
        {QStringLiteral("PGUP"), QStringLiteral("Prior")},
        {QStringLiteral("PGDN"), QStringLiteral("Next")},
    };
    const QString upper = name.toUpper();
    if (const auto it = keys.find(upper); it != keys.end())
        return *it;
    // F1 .. F16
    bool ok = false;
    const int n = upper.startsWith(QLatin1Char('F')) ? upper.mid(1).toInt(&ok) : 0;
    if (ok && n >= 1 && n <= 16)
        return QStringLiteral("F%1").arg(n);
    return {};
}

// The key name of one typed character; empty for one that has none here.
QString characterKey(QChar c)
{
    if (c.isLetter() && c.unicode() < 128)
        return QString(c.toLower());
    if (c.isDigit() && c.unicode() < 128)
        return QString(c);
    static const QHash<QChar, QString> keys = {
        {QLatin1Char(' '), QStringLiteral("space")},     {QLatin1Char('.'), QStringLiteral("period")},
        {QLatin1Char(','), QStringLiteral("comma")},     {QLatin1Char('-'), QStringLiteral("minus")},
        {QLatin1Char('='), QStringLiteral("equal")},     {QLatin1Char('/'), QStringLiteral("slash")},
        {QLatin1Char(';'), QStringLiteral("semicolon")}, {QLatin1Char('\''), QStringLiteral("apostrophe")},
    };
    return keys.value(c);
}

} // namespace

X11KeystrokeSink::X11KeystrokeSink(int settleMs)
    : m_settleMs(settleMs)
{ }

bool X11KeystrokeSink::available()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return false;
    // The clipboard must be the display's, not a private one of another
    // platform plugin.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    return !program().isEmpty();
}

QStringList X11KeystrokeSink::keyChords(const QString& keys)
{
    QStringList chords;
    QString modifiers;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys.at(i);
        if (c == QLatin1Char('^') || c == QLatin1Char('%') || c == QLatin1Char('+')) {
            const QString name = c == QLatin1Char('^') ? QStringLiteral("ctrl+")
                : c == QLatin1Char('%')                ? QStringLiteral("alt+")
                                                       : QStringLiteral("shift+");
            if (modifiers.contains(name))
                return {};
            modifiers += name;
            continue;
        }
        QStringList names;
        if (c == QLatin1Char('(')) {
            const qsizetype end = keys.indexOf(QLatin1Char(')'), i + 1);
            if (end < 0)
                return {};
            for (qsizetype j = i + 1; j < end; ++j)
                names << characterKey(keys.at(j));
            i = end;
        } else if (c == QLatin1Char('{')) {
            // "{}}" names the closing brace itself; it is not typed here.
            const qsizetype end = keys.indexOf(QLatin1Char('}'), i + 1);
            if (end < 0)
                return {};
            names << specialKey(keys.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == QLatin1Char('~')) {
            names << QStringLiteral("Return");
        } else {
            names << characterKey(c);
        }
        for (const QString& name : std::as_const(names)) {
            if (name.isEmpty())
                return {};
            chords << modifiers + name;
        }
        modifiers.clear();
    }
    // A modifier with no key after it types nothing sensible.
    if (!modifiers.isEmpty())
        return {};
    return chords;
}

bool X11KeystrokeSink::descendsFrom(qint64 pid, qint64 ancestor)
{
    if (ancestor <= 0)
        return false;
    // Up the parent chain through /proc/<pid>/stat; the parent's id is the
    // second field after the command name in parentheses.
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        if (pid == ancestor)
            return true;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0)
            return false;
        const QList<QByteArray> fields = text.mid(close + 1).simplified().split(' ');
        if (fields.size() < 2)
            return false;
        bool ok = false;
        pid = fields.at(1).toLongLong(&ok);
        if (!ok)
            return false;
    }
    return pid == ancestor;
}

bool X11KeystrokeSink::xdotool(const QStringList& arguments, QString* output, int timeoutMs)
{
    QProcess process;
    process.setProgram(program());
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

KeystrokeSink::WindowId X11KeystrokeSink::findWindow(const QString& title, qint64 ownerPid, int waitMs)
{
    if (ownerPid <= 0 || title.isEmpty() || !available())
        return 0;
    // xdotool matches names by extended regular expression: the title is
    // taken literally and must begin the name.
    QString pattern = QStringLiteral("^");
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()\\*+?|^$").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    const QDeadlineTimer deadline(qMax(0, waitMs));
    for (;;) {
        QString ids;
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern}, &ids);
        WindowId prefixMatch = 0;
        for (const QString& line : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            bool ok = false;
            const WindowId id = line.trimmed().toULongLong(&ok);
            if (!ok || id == 0)
                continue;
            QString pid;
            QString name;
            if (!xdotool({QStringLiteral("getwindowpid"), QString::number(id)}, &pid) ||
                !descendsFrom(pid.trimmed().toLongLong(), ownerPid))
                continue;
            if (!xdotool({QStringLiteral("getwindowname"), QString::number(id)}, &name))
                continue;
            name.chop(name.endsWith(QLatin1Char('\n')) ? 1 : 0);
            if (name == title)
                return id;
            if (prefixMatch == 0 && name.startsWith(title))
                prefixMatch = id;
        }
        // A process that has ended shows no window any more; neither can its
        // descendants be told from other processes.
        if (prefixMatch != 0 || deadline.hasExpired() || !QFile::exists(QStringLiteral("/proc/%1").arg(ownerPid)))
            return prefixMatch;
        pause(100);
    }
}

bool X11KeystrokeSink::hasFocus(WindowId window)
{
    QString focus;
    return xdotool({QStringLiteral("getwindowfocus")}, &focus) && focus.trimmed().toULongLong() == window;
}

bool X11KeystrokeSink::activate(WindowId window)
{
    if (window == 0 || !available())
        return false;
    const QString id = QString::number(window);
    // A window manager brings the window to the front; without one (or when
    // it refuses) the window is raised and given the focus directly.
    if (!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}, nullptr, 3000) ||
        !hasFocus(window)) {
        xdotool({QStringLiteral("windowraise"), id});
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id}, nullptr, 3000);
    }
    return hasFocus(window);
}

bool X11KeystrokeSink::sendKeys(WindowId window, const QString& keys)
{
    const QStringList chords = keyChords(keys);
    if (chords.isEmpty() || !available())
        return false;
    // The keys go wherever the keyboard focus is: never anywhere but this
    // window.
    if (!hasFocus(window))
        return false;
    QStringList arguments = {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                             QStringLiteral("30")};
    arguments += chords;
    if (!xdotool(arguments))
        return false;
    pause(m_settleMs);
    return true;
}

void X11KeystrokeSink::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString X11KeystrokeSink::clipboardText()
{
    // While the clipboard still holds our own text, the window may be busy
    // copying its own: give it a moment to take the clipboard over.
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (QDeadlineTimer deadline(kCopyWaitMs); clipboard->ownsClipboard() && !deadline.hasExpired();)
        pause(20);
    return clipboard->text(QClipboard::Clipboard);
}

void X11KeystrokeSink::pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
