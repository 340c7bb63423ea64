#include "ModuleHelpers.h"
#include "ScriptedPrompter.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(HexTextToLong, ReadsHexadecimalAsNonNegative)
{
    struct Case {
        QString text;
        qint64 value;
    };
    const Case cases[] = {
        {"", 0},
        {"FFFF", 65535},
        {"&HFFFF", 65535},
        {"&H0FFFF", 65535},
        {"&hffff", 65535},
        {"&H8000", 32768},
        {"&HFFFE", 65534},
        {"&H0", 0},
        {"&H1a", 26},
        {"7fffffff", 0x7FFFFFFF},
        {"&HFFFFFFFF", 0xFFFFFFFFLL},
        {"&H000000000FF", 255},
        {" &H10 ", 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexTextToLong(c.text), c.value) << c.text.toStdString();
    EXPECT_TRUE(testPrompter().records().isEmpty());
}

TEST(HexTextToLong, InvalidTextShowsInputErrorAndGivesZero)
{
    const QString bad[] = {"&HXYZ", "&H", "&O17", "&H1G", "&H100000000", "12 34"};
    for (const QString& t : bad) {
        testPrompter().reset();
        EXPECT_EQ(HexTextToLong(t), 0) << t.toStdString();
        ASSERT_EQ(testPrompter().messages().size(), 1) << t.toStdString();
        const PromptRecord r = testPrompter().messages().first();
        EXPECT_EQ(r.title, "Input Error");
        EXPECT_EQ(r.icon, PromptIcon::Error);
        EXPECT_EQ(r.text, "The data '" + t.toUpper().mid(2) + "' is not valid! Please check your input");
    }
}

TEST(UnsignedValue, NegativeValuesWrapToUnsigned)
{
    EXPECT_EQ(UnsignedValue(-1), 4294967295.0);
    EXPECT_EQ(UnsignedValue(std::numeric_limits<qint32>::min()), 2147483648.0);
    EXPECT_EQ(UnsignedValue(0), 0.0);
    EXPECT_EQ(UnsignedValue(123), 123.0);
}

TEST(MakeDirectoryPath, CreatesEveryMissingLevel)
{
    const QString base = TestEnvironment::tempRoot();
    EXPECT_TRUE(MakeDirectoryPath(""));
    EXPECT_TRUE(MakeDirectoryPath(base + "/a/b/c"));
    EXPECT_TRUE(QFileInfo(base + "/a/b/c").isDir());
    EXPECT_TRUE(MakeDirectoryPath(base + "/d/e/"));
    EXPECT_TRUE(QFileInfo(base + "/d/e").isDir());

    QFile blocker(base + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(MakeDirectoryPath(base + "/file/sub")) << "a file in the way: not a folder afterwards";
}
