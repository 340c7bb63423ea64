#include "EngineTestSupport.h"

#include "LedgerlineLock.h"
#include "OperatorPassword.h"
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {
// Every file the engine keeps under the data root, concatenated.
QByteArray everythingStored()
{
    QByteArray all;
    QDirIterator it(TestEnvironment::dataRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// The state file's inode: every write replaces the file, so a new inode.
ino_t stateFileInode()
{
    struct stat st { };
    if (::stat(QFile::encodeName(TestEnvironment::dataRoot() + QStringLiteral("/DemoEngine/engine.ini")).constData(),
               &st) != 0)
        return 0;
    return st.st_ino;
}
} // namespace

TEST(OperatorPassword, KeptOnlyAsAHashThatSurvivesARestart)
{
    EngineFixture f;
    EXPECT_FALSE(f.engine->PasswordEnabled());
    EXPECT_FALSE(f.engine->ChangePassword(QStringLiteral("guess"), QStringLiteral("Quartz-17")));
    ASSERT_TRUE(f.engine->ChangePassword(QString(), QStringLiteral("Quartz-17")));
    EXPECT_TRUE(f.engine->PasswordEnabled());
    EXPECT_FALSE(everythingStored().contains("Quartz-17"));
    EXPECT_TRUE(everythingStored().contains("$argon2"));

    f.restart();
    EXPECT_TRUE(f.engine->VerifyPassword(QStringLiteral("Quartz-17")));
    EXPECT_FALSE(f.engine->VerifyPassword(QStringLiteral("quartz-17")));
    EXPECT_FALSE(f.engine->ChangePassword(QStringLiteral("wrong"), QStringLiteral("x")));

    // The program's own hash becomes the engine's; clear text is refused.
    f.engine->SetOperatorPasswordHash(OperatorPassword::hash(QStringLiteral("Basalt")));
    EXPECT_TRUE(f.engine->VerifyPassword(QStringLiteral("Basalt")));
    f.engine->SetOperatorPasswordHash(QStringLiteral("Granite"));
    EXPECT_FALSE(f.engine->VerifyPassword(QStringLiteral("Granite")));
    EXPECT_TRUE(f.engine->VerifyPassword(QStringLiteral("Basalt")));
    EXPECT_FALSE(everythingStored().contains("Granite"));

    // An empty new password switches the password off.
    EXPECT_TRUE(f.engine->ChangePassword(QStringLiteral("Basalt"), QString()));
    EXPECT_FALSE(f.engine->PasswordEnabled());

    f.engine->SetStartupMode(true, QStringLiteral("Slate"));
    EXPECT_TRUE(f.engine->ProgrammerOperatorMode());
    EXPECT_TRUE(f.engine->VerifyPassword(QStringLiteral("Slate")));
    EXPECT_FALSE(everythingStored().contains("Slate"));
}

TEST(OperatorPassword, EachModuleKeepsItsOwnPasswordAndStartupMode)
{
    {
        LedgerlineLock lock;
        ASSERT_TRUE(lock.changePassword(2, QString(), QStringLiteral("Onyx")));
        EXPECT_TRUE(lock.setStartupMode(3, true, QString()));
    }
    LedgerlineLock lock; // as after a restart
    EXPECT_FALSE(lock.passwordEnabled(1));
    EXPECT_TRUE(lock.passwordEnabled(2));
    EXPECT_TRUE(lock.verifyPassword(2, QStringLiteral("Onyx")));
    EXPECT_FALSE(lock.verifyPassword(1, QStringLiteral("Onyx")));
    EXPECT_FALSE(lock.startsInOperatorMode(1));
    EXPECT_TRUE(lock.startsInOperatorMode(3));
    EXPECT_FALSE(everythingStored().contains("Onyx"));
}

TEST(OperatorPassword, AProgrammerLeftInOperatorModeStartsInItAndKeepsItsStartupMode)
{
    EngineFixture f;
    f.engine->OperatorModeActive(true);
    f.restart();
    EXPECT_TRUE(f.engine->ProgrammerOperatorMode()) << "ending the program is no way out of operator mode";
    // The program hands over its stored mode at start; a locked programmer keeps its own.
    f.engine->SetStartupMode(true, QString());
    f.engine->OperatorModeActive(false);
    EXPECT_FALSE(f.engine->ProgrammerOperatorMode());
    f.restart();
    EXPECT_FALSE(f.engine->ProgrammerOperatorMode());

    f.engine->SetStartupMode(true, QString());
    f.engine->OperatorModeActive(false);
    f.restart();
    EXPECT_TRUE(f.engine->ProgrammerOperatorMode()) << "the start-up mode itself survives a restart";
}

TEST(OperatorPassword, HandingOverTheStoredStartupModeAgainWritesNothing)
{
    {
        LedgerlineLock lock;
        EXPECT_TRUE(lock.setStartupMode(1, false, QString()));
    }
    EXPECT_EQ(stateFileInode(), ino_t(0)) << "the default needs no file";
    {
        LedgerlineLock lock;
        EXPECT_TRUE(lock.setStartupMode(1, true, QString()));
    }
    const ino_t written = stateFileInode();
    ASSERT_NE(written, ino_t(0));
    {
        LedgerlineLock lock; // the next start hands the same mode over
        EXPECT_TRUE(lock.setStartupMode(1, true, QString()));
        EXPECT_TRUE(lock.startsInOperatorMode(1));
    }
    EXPECT_EQ(stateFileInode(), written);
    {
        LedgerlineLock lock;
        EXPECT_TRUE(lock.setStartupMode(1, false, QString()));
    }
    EXPECT_NE(stateFileInode(), written);
    EXPECT_FALSE(LedgerlineLock().startsInOperatorMode(1));
}
