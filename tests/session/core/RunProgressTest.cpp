// Progress arithmetic: which row a step moves, how far, and the bar value.

#include "RunProgress.h"

#include <gtest/gtest.h>

namespace {

OptionRow rowWith(int code)
{
    OptionRow row;
    row.add(QStringLiteral("item"), code);
    row.index = 0;
    return row;
}

} // namespace

TEST(RunProgress, StepsFindTheirRows)
{
    const OptionRow none;
    const OptionRow verifyAndTest = rowWith(16);
    const OptionRow plainVerify = rowWith(9);
    struct Case {
        int step, operation;
        const OptionRow* row3;
        int row;
    } cases[] = {
        {1, OpRead, &none, 1},
        {2, OpProgram, &none, 0},
        {4, OpVerify, &none, 1},
        {13, OpProgram, &none, 2},
        {15, OpVerify, &none, 3},
        {9, OpProgram, &none, 4},
        {11, OpProgram, &verifyAndTest, 3},
        {11, OpProgram, &plainVerify, 4},
        {11, OpVerify, &verifyAndTest, 4},
        {20, OpProgram, &none, -1},
        {0, OpProgram, &none, -1},
        {16, OpProgram, &none, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunProgress::StepRow(c.step, c.operation, *c.row3), c.row) << "step " << c.step;
}

TEST(RunProgress, StepCountsAndIndexesFollowTheSelectedOption)
{
    struct Case {
        int code, steps, step, index;
    } cases[] = {
        {0x301, 3, 12, 1}, {0x301, 3, 7, 2}, {0x201, 2, 9, 0}, {0x201, 2, 11, 1}, {4096, 1, 7, 0}, {0x101, 1, 9, 0},
        {4, 2, 1, 0},      {4, 2, 2, 1},     {10, 2, 8, 0},    {13, 2, 7, 0},     {13, 2, 11, 1},  {16, 4, 11, 3},
        {16, 4, 12, 2},    {16, 4, 7, 1},    {16, 4, 6, 0},    {15, 3, 7, 1},     {15, 3, 12, 2},  {39, 3, 12, 0},
        {38, 2, 4, 0},     {36, 2, 9, 0},    {9, 1, 7, 0},     {32, 1, 6, 0},     {21, 0, 1, 0},   {40, 0, 1, 0},
        {19, 2, 11, 1},    {25, 2, 9, 1},
    };
    for (const Case& c : cases) {
        const OptionRow row = rowWith(c.code);
        EXPECT_EQ(RunProgress::RowStepCount(row), c.steps) << "code " << c.code;
        EXPECT_EQ(RunProgress::StepIndex(row, c.step), c.index) << "code " << c.code << " step " << c.step;
    }
    const OptionRow unselected;
    EXPECT_EQ(RunProgress::RowStepCount(unselected), 0);
    EXPECT_EQ(RunProgress::StepIndex(unselected, 9), 0);
}

TEST(RunProgress, BarValuesRoundHalvesToEvenAndStayWithinTheBar)
{
    // Step 11 of "Verify Twice & Test Twice": the last of four steps.
    EXPECT_EQ(RunProgress::BarValue(3, 4, 50), 88); // 87.5
    EXPECT_EQ(RunProgress::BarValue(3, 4, 30), 82); // 82.5
    EXPECT_EQ(RunProgress::BarValue(3, 4, 0), 75);
    EXPECT_EQ(RunProgress::BarValue(1, 3, 100), 67);
    EXPECT_EQ(RunProgress::BarValue(0, 2, 1), 0); // 0.5
    EXPECT_EQ(RunProgress::BarValue(3, 4, 2000000000), 100);
    EXPECT_EQ(RunProgress::BarValue(0, 4, -50), 0);
    EXPECT_EQ(RunProgress::BarValue(1, 0, 50), 0);
}
