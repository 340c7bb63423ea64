#pragma once
// A panel over a demo engine (or a test's subclass of it) with the algorithm
// database loaded and its own settings object on the per-test store; select()
// builds the tabs of a device as the programming window does.

#include "DemoEngine.h"
#include "OperationPanel.h"
#include "ProgrammerClass.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

template <typename Engine = DemoEngine>
struct DemoPanelFixture : testing::Test {
    Engine engine;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<ProgrammerClass> data;
    std::unique_ptr<OperationPanel> panel;

    void SetUp() override
    {
        engine.ApplicationPath(TestEnvironment::algorithmFolder());
        ASSERT_EQ(engine.LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
        store = std::make_unique<SettingsStore>();
        data = std::make_unique<ProgrammerClass>(engine, *store);
        panel = std::make_unique<OperationPanel>(engine, *data);
    }

    void select(const QString& device)
    {
        QString name = device;
        ASSERT_EQ(engine.SelectDeviceByName(name), 0) << device.toStdString();
        panel->setFirstBuildPending(true);
        panel->BuildTabs();
        panel->udtAction = OpNone;
        panel->DisableCheckboxesAsNecessary();
    }
};
