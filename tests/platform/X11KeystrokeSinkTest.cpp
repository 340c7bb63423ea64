// The X11 keystroke sink's pieces that need no display: the keystroke
// notation turned into key names, and which processes count as the started
// program's.

#include "X11KeystrokeSink.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

TEST(X11KeystrokeSink, KeystrokeNotationBecomesKeyNames)
{
    const struct {
        const char* keys;
        QStringList chords;
    } cases[] = {
        {"^A", {"ctrl+a"}},
        {"^(A)", {"ctrl+a"}},
        {"%(E)", {"alt+e"}},
        {"S", {"s"}},
        {"{UP}", {"Up"}},
        {"{down}", {"Down"}},
        {"{ENTER}", {"Return"}},
        {"~", {"Return"}},
        {"^+{F4}", {"ctrl+shift+F4"}},
        // A group takes the modifier for each of its keys; the next key is plain.
        {"%(FX)Y", {"alt+f", "alt+x", "y"}},
        {"ab 1", {"a", "b", "space", "1"}},
        // What cannot be typed types nothing at all.
        {"{NOSUCHKEY}", {}},
        {"^(A", {}},
        {"^", {}},
        {"^^A", {}},
        {"\xc3\xa9", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(X11KeystrokeSink::keyChords(QString::fromUtf8(c.keys)), c.chords);
    }
}

TEST(X11KeystrokeSink, OnlyTheStartedProcessAndItsDescendantsCount)
{
    const qint64 self = QCoreApplication::applicationPid();
    EXPECT_TRUE(X11KeystrokeSink::descendsFrom(self, self));
    EXPECT_FALSE(X11KeystrokeSink::descendsFrom(self, 0));

    // A shell that runs a child: the child descends from the shell and from
    // us, the shell not from the child.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 5 & echo $!; wait")});
    ASSERT_TRUE(shell.waitForReadyRead(5000));
    const qint64 child = shell.readLine().trimmed().toLongLong();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(X11KeystrokeSink::descendsFrom(child, shell.processId()));
    EXPECT_TRUE(X11KeystrokeSink::descendsFrom(child, self));
    EXPECT_FALSE(X11KeystrokeSink::descendsFrom(shell.processId(), child));
    EXPECT_FALSE(X11KeystrokeSink::descendsFrom(self, shell.processId()));
    ::kill(pid_t(child), SIGTERM);
    shell.waitForFinished();
}

TEST(X11KeystrokeSink, WithoutAnX11DisplayEveryWindowIsMissing)
{
    // The tests run on the offscreen platform: no other program's window
    // can be reached, whatever DISPLAY says.
    X11KeystrokeSink sink;
    EXPECT_FALSE(X11KeystrokeSink::available());
    EXPECT_EQ(sink.findWindow(QStringLiteral("P-touch EDITOR"), QCoreApplication::applicationPid(), 0), 0u);
    EXPECT_FALSE(sink.activate(1));
    EXPECT_FALSE(sink.sendKeys(1, QStringLiteral("^A")));
}
