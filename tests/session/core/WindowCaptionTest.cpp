// The programming window's caption: what it shows, what it reads from the
// engine for each model, and the suffix.

#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "SettingsStore.h"
#include "WindowCaption.h"

#include <gtest/gtest.h>

TEST(WindowCaption, Caption)
{
    struct Case {
        const char* name;
        CaptionInfo info;
        const char* caption;
    };
    auto with = [](auto change) {
        CaptionInfo i;
        i.model = "RX-240";
        i.port = 1;
        i.description = "Universal";
        i.infoText = "SN 1234";
        i.suffixNumber = 7;
        change(i);
        return i;
    };
    const QList<Case> cases = {
        {"plain model", with([](CaptionInfo&) {}), "RX-240  LPT1"},
        {"RX-260", with([](CaptionInfo& i) {
             i.model = "RX-260/B";
             i.port = 2;
         }),
         "RX-260  Universal  SN 1234  LPT2"},
        {"other model", with([](CaptionInfo& i) {
             i.model = "RX-300/X";
             i.port = 3;
         }),
         "RX-300/7/Universal  SN 1234  LPT3"},
        {"demo port", with([](CaptionInfo& i) {
             i.model = "RX-260/B";
             i.port = 0;
         }),
         "RX-260/B  Demo Mode"},
        {"handlers", with([](CaptionInfo& i) { i.handlerType = 2; }), "RX-240  LPT1  HX-80 Handler"},
        {"inline handler", with([](CaptionInfo& i) { i.handlerType = 3; }), "RX-240  LPT1  HX-90 Handler"},
        {"job, operator, suffix", with([](CaptionInfo& i) {
             i.handlerType = 1;
             i.jobName = "Lot 7";
             i.operatorMode = true;
             i.suffix = " {Recording Data}";
         }),
         "RX-240  LPT1  HX-70 Handler   [Job - Lot 7]  <Operator Mode> {Recording Data}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormCaption(c.info), QString::fromLatin1(c.caption)) << c.name;
}

TEST(WindowCaption, ReadsOnlyTheTextsTheModelShowsAfterTheRealPortIsKnown)
{
    struct Case {
        const char* model;
        int port;
        QStringList read; // the engine's calls after the port
        CaptionTexts texts;
    } cases[] = {
        {"RX-240", 1, {"realPort"}, CaptionTexts::None},
        {"RX-260/B", 2, {"realPort", "ProgrammerDescription", "ProgrammerInfoText"}, CaptionTexts::Description},
        {"RX-300/X",
         3,
         {"realPort", "ProgrammerDescription", "ProgrammerInfoText", "ModelSuffixNumber"},
         CaptionTexts::DescriptionAndNumber},
        {"RX-300/X", 0, {}, CaptionTexts::DescriptionAndNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " port " + std::to_string(c.port));
        RecordingEngine engine;
        SettingsStore store;
        ProgrammerClass data(engine, store);
        data.udtHandlerType = 2;
        data.strJobName = "Lot 7";
        data.bOperatorMode = true;
        engine.setResult(DispId::ProgrammerModel, c.model);
        engine.setResult(DispId::ParallelPort, c.port);
        engine.setResult(DispId::ProgrammerDescription, "Universal");
        engine.setResult(DispId::ProgrammerInfoText, "SN 1234");
        engine.setResult(DispId::ModelSuffixNumber, 7);
        engine.clearCalls();
        QStringList read;
        const CaptionInfo info = WindowCaption::Read(engine, data, [&] { read << "realPort"; });
        for (const QString& name : engine.callNames())
            if (name != "ProgrammerModel" && name != "ParallelPort")
                read << name;
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(CaptionTextsOf(CaptionModel(c.model)), c.texts);

        EXPECT_EQ(info.model, c.model);
        EXPECT_EQ(info.port, c.port);
        EXPECT_EQ(info.description, read.contains("ProgrammerDescription") ? "Universal" : "");
        EXPECT_EQ(info.suffixNumber, read.contains("ModelSuffixNumber") ? 7 : 0);
        EXPECT_EQ(info.handlerType, 2);
        EXPECT_EQ(info.jobName, "Lot 7");
        EXPECT_TRUE(info.operatorMode);
    }
}

TEST(WindowCaption, TheSuffixIsReplacedOrExtendedAndFollowsTheTitle)
{
    WindowCaption caption;
    EXPECT_EQ(caption.AddSuffix("RX-240  LPT1", " {Recording Data}", false), "RX-240  LPT1 {Recording Data}");
    EXPECT_EQ(caption.suffix(), " {Recording Data}");
    EXPECT_EQ(caption.AddSuffix("RX-240  LPT1", " [2]", true), "RX-240  LPT1 {Recording Data} [2]");
    EXPECT_EQ(caption.AddSuffix("RX-240  LPT1", " [3]", false), "RX-240  LPT1 [3]");
    caption.clearSuffix();
    EXPECT_EQ(caption.AddSuffix("RX-240  LPT1", caption.suffix(), false), "RX-240  LPT1");
}
