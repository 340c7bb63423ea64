#include "Paths.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

TEST(Paths, WindowsPathsMapUnderTheDataRoot)
{
    const QString root = TestEnvironment::dataRoot();
    EXPECT_EQ(Paths::dataRoot(), root);
    EXPECT_EQ(Paths::logFolder(), root + "/Corvane/DATALOG");
    EXPECT_EQ(Paths::mapWindowsPath("C:\\Corvane\\DataCaptureReport.Txt"), root + "/Corvane/DataCaptureReport.Txt");
    EXPECT_EQ(Paths::mapWindowsPath("c:\\"), root);
    EXPECT_EQ(Paths::mapWindowsPath("\\Corvane"), root + "/Corvane");
}

TEST(Paths, DefaultRootIsUnderTheHomeFolder)
{
    qunsetenv("TESSALY_ROOT");
    EXPECT_TRUE(Paths::dataRoot().endsWith("/.local/share/Tessaly"));
}
