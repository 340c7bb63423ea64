// The device configuration handed from the settings to the engine and read
// back from it.

#include "DeviceConfiguration.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Configuration : testing::Test {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};

    // The value the engine was given for a setting; -1 when it was given none.
    int given(DispId id) const
    {
        for (const EngineCall& c : engine.callsOf(id))
            if (!c.args.isEmpty())
                return c.args[0].toInt();
        return -1;
    }
};

} // namespace

TEST_F(Configuration, TheSettingsGoToTheEngineAsItKnowsThem)
{
    struct Case {
        const char* name;
        std::function<void(ProgrammerClass&)> set;
        DispId id;
        int value;
    } cases[] = {
        {"little endian", [](ProgrammerClass& d) { d.udtByteOrder = 1; }, DispId::BigEndian, 0},
        {"big endian", [](ProgrammerClass& d) { d.udtByteOrder = 0; }, DispId::BigEndian, 1},
        {"unknown byte order: big", [](ProgrammerClass& d) { d.udtByteOrder = 2; }, DispId::BigEndian, 1},
        {"buffer offset", [](ProgrammerClass& d) { d.lngBufferOffset = 0x100; }, DispId::BufferOffset, 0x100},
        {"set width", [](ProgrammerClass& d) { d.lngSetWidth = 4; }, DispId::SetWidth, 4},
        {"position", [](ProgrammerClass& d) { d.lngPosSingle = 3; }, DispId::DataPosition, 3},
        {"banks", [](ProgrammerClass& d) { d.lngSetBanks = 2; }, DispId::SetBanks, 2},
        {"bank", [](ProgrammerClass& d) { d.lngBankSingle = 1; }, DispId::BankNumber, 1},
        {"set mode", [](ProgrammerClass& d) { d.udtSetMode = 1; }, DispId::SetMode, 1},
        {"vector display 2", [](ProgrammerClass& d) { d.udtVectorDisplay = 2; }, DispId::VectorDisplay, 2},
        {"unknown vector display: off", [](ProgrammerClass& d) { d.udtVectorDisplay = 7; }, DispId::VectorDisplay, 0},
        {"vector X value 4", [](ProgrammerClass& d) { d.udtVectorXValue = 4; }, DispId::VectorXValue, 4},
        {"unknown vector X value: 0", [](ProgrammerClass& d) { d.udtVectorXValue = 5; }, DispId::VectorXValue, 0},
        {"vector seed", [](ProgrammerClass& d) { d.lngVectorSeed = 99; }, DispId::VectorSeed, 99},
        {"hexadecimal", [](ProgrammerClass& d) { d.udtRadix = 5; }, DispId::Radix, 1},
        {"decimal", [](ProgrammerClass& d) { d.udtRadix = 0; }, DispId::Radix, 0},
        {"default buffer value", [](ProgrammerClass& d) { d.lngDefBufVal = 0xFF; }, DispId::DefaultBufferValue, 0xFF},
        {"clear before read", [](ProgrammerClass& d) { d.bClearBeforeRead = true; }, DispId::ClearBufferBeforeRead, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.clearCalls();
        c.set(data);
        DeviceConfiguration::Push(engine, data);
        EXPECT_EQ(given(c.id), c.value);
    }
}

TEST_F(Configuration, TheEntireRangeIsSelectedOnlyWhenTheSettingsAskForIt)
{
    for (bool entire : {false, true}) {
        engine.clearCalls();
        data.SetEntireDeviceRange(entire);
        DeviceConfiguration::Push(engine, data);
        EXPECT_EQ(engine.called(DispId::SelectEntireDeviceRange), entire);
    }
}

TEST_F(Configuration, PositionsFollowTheirSizesAndTheEngineHasTheLastWord)
{
    data.lngSetWidth = 4;
    data.lngPosSingle = 3;
    engine.setResult(DispId::DataPosition, 1); // the engine keeps another position
    DeviceConfiguration::Push(engine, data);
    const QStringList names = engine.callNames();
    EXPECT_LT(names.indexOf("SetWidth"), names.indexOf("DataPosition"));
    EXPECT_LT(names.indexOf("SetBanks"), names.indexOf("BankNumber"));
    EXPECT_EQ(data.lngPosSingle, 1);
    EXPECT_EQ(data.lngSetWidth, 4) << "kept by the engine";
}

TEST_F(Configuration, ReadBackTurnsTheEnginesAnswersIntoSettings)
{
    struct Case {
        const char* name;
        DispId id;
        QVariant answer;
        std::function<int(const ProgrammerClass&)> setting;
        int value;
    } cases[] = {
        {"big endian", DispId::BigEndian, 1, [](const ProgrammerClass& d) { return d.udtByteOrder; }, 0},
        {"little endian", DispId::BigEndian, 0, [](const ProgrammerClass& d) { return d.udtByteOrder; }, 1},
        {"no set width: one device", DispId::SetWidth, 0, [](const ProgrammerClass& d) { return d.lngSetWidth; }, 1},
        {"set width", DispId::SetWidth, 8, [](const ProgrammerClass& d) { return d.lngSetWidth; }, 8},
        {"no banks: one bank", DispId::SetBanks, -1, [](const ProgrammerClass& d) { return d.lngSetBanks; }, 1},
        {"vector display 1", DispId::VectorDisplay, 1, [](const ProgrammerClass& d) { return d.udtVectorDisplay; }, 1},
        {"unknown vector display", DispId::VectorDisplay, 3,
         [](const ProgrammerClass& d) { return d.udtVectorDisplay; }, 0},
        {"vector X value 0", DispId::VectorXValue, 0, [](const ProgrammerClass& d) { return d.udtVectorXValue; }, 0},
        {"vector X value 4", DispId::VectorXValue, 4, [](const ProgrammerClass& d) { return d.udtVectorXValue; }, 4},
        {"unknown vector X value", DispId::VectorXValue, -1, [](const ProgrammerClass& d) { return d.udtVectorXValue; },
         0},
        {"any radix but 0: hexadecimal", DispId::Radix, 16, [](const ProgrammerClass& d) { return d.udtRadix; }, 1},
        {"set mode", DispId::SetMode, 1, [](const ProgrammerClass& d) { return d.udtSetMode; }, 1},
        {"bank", DispId::BankNumber, 2, [](const ProgrammerClass& d) { return d.lngBankSingle; }, 2},
        {"clear before read", DispId::ClearBufferBeforeRead, true,
         [](const ProgrammerClass& d) { return int(d.bClearBeforeRead); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.setResult(c.id, c.answer);
        DeviceConfiguration::ReadBack(engine, data);
        EXPECT_EQ(c.setting(data), c.value);
    }
}
