#pragma once
// The data pattern dialogs on the demo engine with a device chosen, over a
// fake programming window; the programming window itself for the load road;
// and small data files written for each test.

#include "BufferOrigin.h"
#include "DataPatternHost.h"
#include "DemoEngine.h"
#include "FakeProgramHost.h"
#include "IntelHexText.h"
#include "NullNoticeSink.h"
#include "ProgrammerClass.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"
#include "frmProgram.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

// The programming window as the dialogs see it: the origin record, the dirty
// flag, and for every refresh what the window's data-pattern line would show.
class FakeDataPatternHost : public DataPatternHost {
public:
    struct Shown {
        QString name;
        int checksum = 0;
        int size = 0;
        int radix = 0;
    };

    explicit FakeDataPatternHost(const ProgrammerClass& data)
        : data(data)
    { }
    BufferOrigin& bufferOrigin() override { return origin; }
    bool bufferDirty() const override { return dirty; }
    void setBufferDirty(bool value) override { dirty = value; }
    void RefreshProgramWindow() override
    {
        shown << Shown{origin.BufferOriginName, data.lngFileCSum, data.lngFileSize, data.udtRadix};
    }

    const ProgrammerClass& data;
    BufferOrigin origin;
    bool dirty = false;
    QList<Shown> shown;
};

// Data files in the test's own folder, and the texts of the boxes shown.
class DataFiles {
protected:
    // An Intel HEX file holding bytes at address.
    static QString intelHexFile(const QString& name, quint16 address, const QByteArray& bytes)
    {
        return writeFile(name, intelHexText(address, bytes));
    }

    static QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(TestEnvironment::tempRoot()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    static QStringList messageTexts()
    {
        QStringList texts;
        for (const PromptRecord& r : testPrompter().messages())
            texts << r.title + ": " + r.text;
        return texts;
    }
};

class DataPatternFixture : public ::testing::Test, protected DataFiles {
protected:
    DataPatternFixture()
        : settings(engine, store)
        , host(settings)
    {
        engine.ApplicationPath(TestEnvironment::algorithmFolder());
        EXPECT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
        QString device = QStringLiteral("27C256"); // 32 KiB
        EXPECT_EQ(engine.SelectDeviceByName(device), 0);
    }

    ProgrammerClass& data() { return settings; }

    DemoEngine engine;
    SettingsStore store;
    ProgrammerClass settings;
    FakeDataPatternHost host;
};

// The engine's "buffer loaded" notice passed on to the window, as the main window does.
class BufferLoadedForwarder : public NullNoticeSink {
public:
    void BufferLoaded() override
    {
        if (form)
            form->BufferLoaded();
    }
    frmProgram* form = nullptr;
};

// A programming window on the demo engine with a device chosen.
class ProgramWindowFixture : public ::testing::Test, protected DataFiles {
protected:
    ProgramWindowFixture()
        : host(engine)
        , form(engine, host)
    {
        engine.ApplicationPath(TestEnvironment::algorithmFolder());
        EXPECT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
        notices.form = &form;
        engine.setNoticeSink(&notices);
        form.resize(700, 480);
        form.Form_Load();
        form.SelectDevice(QStringLiteral("27C256")); // 32 KiB
    }
    ~ProgramWindowFixture() override { engine.setNoticeSink(nullptr); }

    ProgrammerClass& data() { return host.data; }

    DemoEngine engine;
    FakeProgramHost host;
    BufferLoadedForwarder notices;
    frmProgram form;
};
