// The main window's plain rules: the Quantity box's reading of a text, and
// which settings member each value notice keeps and each value question reads.

#include "NoticeSettings.h"
#include "ProgrammerClass.h"
#include "QuantityRules.h"
#include "RecordingEngine.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

TEST(QuantityRules, ATextBecomesAQuantityOrIsRefused)
{
    using Kind = QuantityEntry::Kind;
    const int lowest = std::numeric_limits<int>::min();
    struct Case {
        QString typed;
        Kind kind;
        int quantity;
    } cases[] = {
        {"", Kind::Empty, 0},
        {"25", Kind::Accepted, 25},
        {"007", Kind::Accepted, 7},
        {" 2.5 ", Kind::Accepted, 2}, // halves round to even
        {"3.5", Kind::Accepted, 4},
        {".5", Kind::Accepted, 0},
        {"-3", Kind::Accepted, -3},
        {"+12", Kind::Accepted, 12},
        {"1e3", Kind::Accepted, 1000},
        {"65535", Kind::Accepted, 65535},
        {"65535.01", Kind::TooLarge, 65535}, // compared before rounding
        {"70000", Kind::TooLarge, 65535},
        {"1e12", Kind::TooLarge, 65535},
        {"99999999999999999999", Kind::TooLarge, 65535},
        {"1e400", Kind::TooLarge, 65535},
        {"-1e12", Kind::Accepted, lowest},
        {"-1e400", Kind::Accepted, lowest},
        {"-2147483648", Kind::Accepted, lowest},
        {"1e-400", Kind::Accepted, 0},
        {"abc", Kind::Illegal, 0},
        {"12 pcs", Kind::Illegal, 0},
        {"1,5", Kind::Illegal, 0},
        {" ", Kind::Illegal, 0},
        {"0x10", Kind::Illegal, 0},
    };
    for (const Case& c : cases) {
        const QuantityEntry entry = ReadQuantity(c.typed);
        EXPECT_EQ(entry.kind, c.kind) << c.typed.toStdString();
        EXPECT_EQ(entry.quantity, c.quantity) << c.typed.toStdString();
    }
}

TEST(QuantityRules, TheEnginesQuantityIsTheNumberTheTextStartsWith)
{
    struct Case {
        QString typed;
        double quantity;
    } cases[] = {{"25", 25},     {"", 0},    {"0", 0},     {"12 pcs", 12},
                 {" 2.5x", 2.5}, {"-4", -4}, {"1e2", 100}, {"pcs 12", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NumericPrefix(c.typed), c.quantity) << c.typed.toStdString();
}

namespace {

struct Settings {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
};

} // namespace

TEST(NoticeSettings, EachNumberNoticeKeepsItsMember)
{
    using Read = std::function<qint64(const ProgrammerClass&)>;
    struct Case {
        NumberNotice notice;
        int value;
        Read read;
        qint64 expected;
    } cases[] = {
        {NumberNotice::DefaultBufferValue, 0xFF, [](auto& d) { return d.lngDefBufVal; }, 0xFF},
        {NumberNotice::BufferLoadAddress, 0x100, [](auto& d) { return d.lngBufLoadAddr; }, 0x100},
        {NumberNotice::LowLoadAddress, -2, [](auto& d) { return d.lngLowAddrLoad; }, 0xFFFFFFFE},
        {NumberNotice::HighLoadAddress, -1, [](auto& d) { return d.lngHighAddrLoad; }, 0xFFFFFFFF},
        {NumberNotice::BufferOffset, 16, [](auto& d) { return d.lngBufferOffset; }, 16},
        {NumberNotice::ClearBeforeRead, 0, [](auto& d) { return d.bClearBeforeRead; }, false},
        {NumberNotice::ClearBeforeRead, -1, [](auto& d) { return d.bClearBeforeRead; }, true},
        {NumberNotice::ByteOrder, 0, [](auto& d) { return d.udtByteOrder; }, 1},
        {NumberNotice::ByteOrder, 1, [](auto& d) { return d.udtByteOrder; }, 0},
        {NumberNotice::ByteOrder, 5, [](auto& d) { return d.udtByteOrder; }, 0},
        {NumberNotice::SetWidth, 4, [](auto& d) { return d.lngSetWidth; }, 4},
        {NumberNotice::SetBanks, 2, [](auto& d) { return d.lngSetBanks; }, 2},
        {NumberNotice::SetMode, 3, [](auto& d) { return d.udtSetMode; }, 3},
        {NumberNotice::VectorDisplay, 1, [](auto& d) { return d.udtVectorDisplay; }, 1},
        {NumberNotice::VectorSeed, 77, [](auto& d) { return d.lngVectorSeed; }, 77},
        {NumberNotice::Radix, -1, [](auto& d) { return d.udtRadix; }, 1},
        {NumberNotice::Radix, 1, [](auto& d) { return d.udtRadix; }, 0},
        {NumberNotice::VectorXValue, 2, [](auto& d) { return d.udtVectorXValue; }, 2},
        {NumberNotice::Bank, 3, [](auto& d) { return d.lngBankSingle; }, 3},
        {NumberNotice::Position, 2, [](auto& d) { return d.lngPosSingle; }, 2},
    };
    for (const Case& c : cases) {
        Settings s;
        KeepNumberNotice(s.data, c.notice, c.value);
        EXPECT_EQ(c.read(s.data), c.expected) << "notice " << int(c.notice) << " value " << c.value;
    }
}

TEST(NoticeSettings, TextNoticesKeepTheFileAndOnlyADriveLetterStartNamesADrive)
{
    struct Case {
        TextNotice notice;
        QString value;
        QString name, path, drive;
    } cases[] = {
        {TextNotice::FileName, "a.hex", "a.hex", "/old", "D:"},
        {TextNotice::LoadedFileName, "b.hex", "b.hex", "/old", "D:"},
        {TextNotice::FilePath, "/data", "old.hex", "/data", "D:"},
        {TextNotice::FileLocation, "C:\\patterns", "old.hex", "C:\\patterns", "C:"},
        {TextNotice::FileLocation, "/home/op/patterns", "old.hex", "/home/op/patterns", ""},
        {TextNotice::FileLocation, "1:x", "old.hex", "1:x", ""},
        {TextNotice::FileLocation, "C", "old.hex", "C", ""},
    };
    for (const Case& c : cases) {
        Settings s;
        s.data.strFileName = "old.hex";
        s.data.strFilePath = "/old";
        s.data.strFileDrive = "D:";
        KeepTextNotice(s.data, c.notice, c.value);
        EXPECT_EQ(s.data.strFileName, c.name) << c.value.toStdString();
        EXPECT_EQ(s.data.strFilePath, c.path) << c.value.toStdString();
        EXPECT_EQ(s.data.strFileDrive, c.drive) << c.value.toStdString();
    }
}

TEST(NoticeSettings, QuestionsReadTheSettingsOrThoseOfEmptySettings)
{
    Settings s;
    s.data.strFileName = "a.hex";
    s.data.strFilePath = "/data";
    s.data.strJobName = "Lot 7";
    s.data.udtSetMode = 2;
    s.data.lngLowAddrLoad = 0x10;
    s.data.lngHighAddrLoad = 0xFFFFFFFF;
    s.data.lngBufLoadAddr = 0x20;
    struct TextCase {
        TextQuery query;
        QString answer, withoutSettings;
    } texts[] = {{TextQuery::FileName, "a.hex", "<Unknown>"},
                 {TextQuery::FilePath, "/data", ""},
                 {TextQuery::JobName, "Lot 7", ""}};
    for (const TextCase& c : texts) {
        EXPECT_EQ(AnswerTextQuery(&s.data, c.query), c.answer);
        EXPECT_EQ(AnswerTextQuery(nullptr, c.query), c.withoutSettings);
    }
    struct NumberCase {
        NumberQuery query;
        int answer;
    } numbers[] = {{NumberQuery::SetMode, 2},
                   {NumberQuery::LowLoadAddress, 0x10},
                   {NumberQuery::HighLoadAddress, -1},
                   {NumberQuery::BufferLoadAddress, 0x20}};
    for (const NumberCase& c : numbers) {
        EXPECT_EQ(AnswerNumberQuery(&s.data, c.query), c.answer);
        EXPECT_EQ(AnswerNumberQuery(nullptr, c.query), 0);
    }
    s.data.strFileName.clear();
    EXPECT_EQ(AnswerTextQuery(&s.data, TextQuery::FileName), "<Unknown>") << "an empty name is unknown too";
}

TEST(NoticeSettings, JobNotesByKind)
{
    Settings s;
    EXPECT_EQ(JobNoteOfKind(s.data, 1), &s.data.strJobNote);
    EXPECT_EQ(JobNoteOfKind(s.data, 2), &s.data.strLgrAutoNote);
    EXPECT_EQ(JobNoteOfKind(s.data, 3), &s.data.strLgrInlineNote);
    for (int kind : {0, 4, -1})
        EXPECT_EQ(JobNoteOfKind(s.data, kind), nullptr) << kind;
}
