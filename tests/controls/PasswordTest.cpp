#include "EngineTestSupport.h"

#include "OperatorPassword.h"
#include "TestEnvironment.h"

#include <QDirIterator>
#include <QFile>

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
