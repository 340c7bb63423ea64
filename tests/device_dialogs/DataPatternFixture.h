#pragma once
// A programming window on the demo engine with a device chosen, and small
// data files written for each test.

#include "DemoEngine.h"
#include "IntelHexText.h"
#include "NullNoticeSink.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "frmProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

class DataPatternHost : public ProgramHost, public NullNoticeSink {
public:
    explicit DataPatternHost(ProgrammerEngine& engine)
        : data(engine, store)
    { }
    void WriteLogInfo(const QString&, bool) override { }
    void SetButtonMenuLogic() override { }
    void EnableMenu(bool) override { }
    int numCopies() const override { return 1; }
    bool initialized() const override { return true; }
    void ClearBuffer() override { }
    ProgrammerClass& pgmrData() override { return data; }
    SettingsStore& settingsStore() override { return store; }
    void EnablePgmrWarningMessage(bool) override { }
    // The engine's "buffer loaded" notice reaches the window as the main window would pass it on.
    void BufferLoaded() override
    {
        if (form)
            form->BufferLoaded();
    }

    SettingsStore store;
    ProgrammerClass data;
    frmProgram* form = nullptr;
};

class DataPatternFixture : public ::testing::Test {
protected:
    DataPatternFixture()
        : host(engine)
        , form(engine, host)
    {
        engine.ApplicationPath(TestEnvironment::algorithmFolder());
        EXPECT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
        host.form = &form;
        engine.setNoticeSink(&host);
        form.resize(700, 480);
        form.Form_Load();
        form.SelectDevice(QStringLiteral("27C256")); // 32 KiB
    }
    ~DataPatternFixture() override { engine.setNoticeSink(nullptr); }

    ProgrammerClass& data() { return host.data; }

    // An Intel HEX file holding bytes at address.
    QString intelHexFile(const QString& name, quint16 address, const QByteArray& bytes)
    {
        return writeFile(name, intelHexText(address, bytes));
    }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(TestEnvironment::tempRoot()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const PromptRecord& r : testPrompter().messages())
            texts << r.title + ": " + r.text;
        return texts;
    }

    DemoEngine engine;
    DataPatternHost host;
    frmProgram form;
};
