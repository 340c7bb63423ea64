// Shared main of every test program: an offscreen QApplication, the scripted
// prompter and modal runner, and a fresh environment per test.

#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

ScriptedPrompter g_prompter;
ScriptedModalRunner g_runner;
std::unique_ptr<QTemporaryDir> g_temp;

class PerTestEnvironment : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        g_temp = std::make_unique<QTemporaryDir>();
        const QString base = g_temp->path();
        QDir(base).mkpath(QStringLiteral("root"));
        QDir(base).mkpath(QStringLiteral("config"));
        QDir(base).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(base + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("TESSALY_ROOT", QFile::encodeName(base + QStringLiteral("/root")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base + QStringLiteral("/runtime")));
        qputenv("TESSALY_ALGO_DIR", TESSALY_TEST_ALGO_DIR);
        qputenv("TESSALY_DEMO_SPEED", "0");
        g_prompter.reset();
        g_runner.reset();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        g_prompter.reset();
        g_runner.reset();
        g_temp.reset();
    }
};

} // namespace

ScriptedPrompter& testPrompter()
{
    return g_prompter;
}

ScriptedModalRunner& testModalRunner()
{
    return g_runner;
}

namespace TestEnvironment {

QString tempRoot()
{
    return g_temp ? g_temp->path() : QString();
}

QString dataRoot()
{
    return tempRoot() + QStringLiteral("/root");
}

QString configFolder()
{
    return tempRoot() + QStringLiteral("/config");
}

QString algorithmFolder()
{
    return QStringLiteral(TESSALY_TEST_ALGO_DIR);
}

QStringList logLines(const QString& name)
{
    QFile f(dataRoot() + QStringLiteral("/Corvane/DATALOG/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace TestEnvironment

int main(int argc, char** argv)
{
    // Offscreen unless a test run names a display platform of its own.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("TESSALY_TEST_PLATFORM") ? QByteArray("offscreen")
                                                                 : qgetenv("TESSALY_TEST_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);
    Prompter::install(&g_prompter);
    ModalRunner::install(&g_runner);
    const int rc = RUN_ALL_TESTS();
    Prompter::install(nullptr);
    ModalRunner::install(nullptr);
    return rc;
}
