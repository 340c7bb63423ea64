#pragma once
// A panel over a recording engine whose capabilities a test scripts, with its
// own settings object on the per-test store.

#include "OperationPanel.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "SettingsStore.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// Answers the per-number names from lists.
class CapabilityEngine : public RecordingEngine {
public:
    QStringList securityNames;
    QStringList algorithmNames;

    int SecurityOptionCount() override
    {
        RecordingEngine::SecurityOptionCount();
        return int(securityNames.size());
    }
    QString SecurityOptionName(int n) override
    {
        RecordingEngine::SecurityOptionName(n);
        return n >= 1 && n <= securityNames.size() ? securityNames.at(n - 1) : QString();
    }
    int ExecuteKind() override
    {
        RecordingEngine::ExecuteKind();
        return int(algorithmNames.size());
    }
    QString AlgorithmName(int n) override
    {
        RecordingEngine::AlgorithmName(n);
        return n >= 0 && n < algorithmNames.size() ? algorithmNames.at(n) : QString();
    }
};

using Caps = QList<std::pair<DispId, QVariant>>;

inline QStringList texts(const OptionRow& row)
{
    QStringList out;
    for (const OptionItem& item : row.items)
        out << item.text;
    return out;
}

inline QList<int> codes(const OptionRow& row)
{
    QList<int> out;
    for (const OptionItem& item : row.items)
        out << item.code;
    return out;
}

struct PanelFixture : testing::Test {
    CapabilityEngine engine;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<ProgrammerClass> data;
    std::unique_ptr<OperationPanel> panel;

    void SetUp() override
    {
        store = std::make_unique<SettingsStore>();
        data = std::make_unique<ProgrammerClass>(engine, *store);
        panel = std::make_unique<OperationPanel>(engine, *data);
        engine.setResult(DispId::DeviceName, QStringLiteral("27C256"));
    }

    void caps(Caps values)
    {
        for (const auto& [id, value] : values)
            engine.setResult(id, value);
    }

    // A device chosen with the Device button: tabs rebuilt, every tab's
    // defaults become its memory, the first tab shown.
    void chooseDevice()
    {
        panel->setFirstBuildPending(true);
        panel->BuildTabs();
        panel->udtAction = OpNone;
        panel->DisableCheckboxesAsNecessary();
    }

    void selectOperation(int op) { panel->SelectTab(panel->tabs().TabOfOperation[op]); }
    OptionRow& row(int i) { return panel->rows[i]; }
};

// A plain memory device: every common capability of an EPROM-like part.
inline Caps memoryDevice()
{
    return {{DispId::CanProgram, true},        {DispId::VerifyKind, 1},
            {DispId::CanRead, true},           {DispId::CanBlankCheck, true},
            {DispId::HasContinuity, true},     {DispId::HasIdCheck, true},
            {DispId::HasAutoContinuity, true}, {DispId::CanVerifyTwice, true},
            {DispId::CanCompare, true},        {DispId::CanSum, true}};
}
