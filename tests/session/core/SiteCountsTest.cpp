// The arithmetic of a concurrent session: failure codes to categories and the
// site display's layout for any number of sites, with and without modules.

#include "SiteCounts.h"

#include <gtest/gtest.h>

using namespace SiteCounts;

TEST(SiteCounts, FailureCodesCountInTheirCategory)
{
    struct Case {
        int code;
        qint32 RunCounts::*category; // nullptr: only lngNumFailed
    };
    const Case cases[] = {
        {0, nullptr},
        {1, nullptr},
        {62, nullptr},
        {78, nullptr},
        {4, &RunCounts::lngNumFailedOverCurrent},
        {80, &RunCounts::lngNumFailedOverCurrent},
        {14, &RunCounts::lngNumFailedContinuity},
        {56, &RunCounts::lngNumFailedContinuity},
        {21, &RunCounts::lngNumFailedProgramming},
        {22, &RunCounts::lngNumFailedErase},
        {25, &RunCounts::lngNumFailedBadID},
        {54, &RunCounts::lngNumFailedNonBlank},
        {27, &RunCounts::lngNumFailedSecurity},
        {28, &RunCounts::lngNumFailedVerify},
        {50, &RunCounts::lngNumFailedVerify},
        {37, &RunCounts::lngNumFailedIllegalBit},
        {38, &RunCounts::lngNumFailedFunctionality},
        {39, &RunCounts::lngNumFailedAlreadySecured},
        {2, &RunCounts::lngNumFailedOther},
        {79, &RunCounts::lngNumFailedOther},
        {81, &RunCounts::lngNumFailedOther},
        {90, &RunCounts::lngNumFailedOther},
        {-5, &RunCounts::lngNumFailedOther},
    };
    for (const Case& c : cases) {
        RunCounts counts;
        CountFailure(counts, c.code);
        EXPECT_EQ(counts.lngNumFailed, 1) << c.code;
        EXPECT_EQ(FailureCategory(c.code), c.category) << c.code;
        // Exactly one category counter moved, or none.
        RunCounts expected;
        expected.lngNumFailed = 1;
        if (c.category)
            expected.*(c.category) = 1;
        EXPECT_EQ(counts.lngNumFailedOther, expected.lngNumFailedOther) << c.code;
        EXPECT_EQ(counts.lngNumFailedVerify, expected.lngNumFailedVerify) << c.code;
        EXPECT_EQ(counts.lngNumFailedContinuity, expected.lngNumFailedContinuity) << c.code;
        EXPECT_EQ(counts.lngNumPassed, 0);
        EXPECT_EQ(counts.lngNumLeft, 0) << "a failure leaves the remaining count alone";
    }
}

TEST(SiteCounts, OutOfRangeSettingsReadAsNone)
{
    EXPECT_EQ(EffectiveSitesPerModule(0), 1);
    EXPECT_EQ(EffectiveSitesPerModule(-3), 1);
    EXPECT_EQ(EffectiveSitesPerModule(4), 4);
    EXPECT_EQ(EffectiveHandlerType(4), 0);
    EXPECT_EQ(EffectiveHandlerType(-1), 0);
    EXPECT_EQ(EffectiveHandlerType(3), 3);
}

TEST(SiteLayout, WithoutModulesRowsAndColumnsFollowTheSiteCount)
{
    // 4 sites: two rows of two; W 8000, H 4000.
    const Layout l = LayoutSites(4, 1, 0, 8000, 4000, 300);
    ASSERT_EQ(l.boxes.size(), 4u);
    const int slotH = (4000 - 700) / 2, slotW = (8000 - 400) / 2;
    EXPECT_EQ(l.boxes[0], (Rect{100, 200, slotW, slotH}));
    EXPECT_EQ(l.boxes[1], (Rect{100 + slotW + 100, 200, slotW, slotH}));
    EXPECT_EQ(l.boxes[2], (Rect{100, 200 + slotH + 100, slotW, slotH}));
    EXPECT_FALSE(l.inModule);
    EXPECT_EQ(l.sitesInModule, 1);
    // Lines for four one-site modules, none of them shown.
    ASSERT_EQ(l.groupLines.size(), 16u);
    for (const Line& line : l.groupLines)
        EXPECT_FALSE(line.visible);
    ASSERT_EQ(LayoutSites(3, 4, 0, 8000, 4000, 300).groupLines.size(), 1u) << "the first group line always exists";
    EXPECT_EQ(l.labelTop, 4000 - 300 - 100);
    EXPECT_EQ(l.labelLeft, (std::array<int, 3>{100, (8000 - 400) / 3 + 200, 2 * ((8000 - 400) / 3 + 100) + 100}));

    // The HX-80 and HX-90 handlers put site 1 in the bottom row.
    const Layout reversed = LayoutSites(4, 1, 3, 8000, 4000, 300);
    EXPECT_EQ(reversed.boxes[0].top, 200 + slotH + 100);
    EXPECT_EQ(reversed.boxes[2].top, 200);

    // Rows by count: 1 for two sites, 3 above ten.
    EXPECT_EQ(LayoutSites(2, 0, 0, 8000, 4000, 300).boxes[1].top, 200);
    const Layout twelve = LayoutSites(12, 1, 0, 8000, 4000, 300);
    EXPECT_EQ(twelve.boxes[4].top, 200 + (4000 - 700) / 3 + 100) << "four columns, three rows";
}

TEST(SiteLayout, HorizontalModulesCloseUpAndAreFramedAsWideAsTheModule)
{
    // 8 sites in modules of 4 with a handler: one row of two strips.
    const int W = 12000, H = 4000;
    const Layout l = LayoutSites(8, 4, 1, W, H, 300);
    EXPECT_TRUE(l.inModule);
    EXPECT_EQ(l.sitesInModule, 4);
    const int slotH = (H - 1000) / 1 - 20;
    const int slotW = (W - 1700) / 8;
    const Rect& first = l.boxes[0];
    EXPECT_EQ(first, (Rect{100, 204, slotW, int(std::lround(slotH * 0.9))}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(l.boxes[std::size_t(i)].top, first.top);
        EXPECT_EQ(l.boxes[std::size_t(i)].left, l.boxes[std::size_t(i - 1)].right() + 1);
    }
    EXPECT_EQ(l.boxes[4].left, 100 + 4 * (slotW + 100)) << "the second module starts in its own slot";
    ASSERT_EQ(l.groupLines.size(), 8u);
    const int b = kGroupLineBorder;
    const int x0 = first.left - b, y0 = first.top - b;
    const int xr = x0 + 4 * first.width + 3 + 2 * b, yb = y0 + first.height + 2 * b;
    EXPECT_EQ(l.groupLines[0], (Line{x0, y0, xr, y0, true}));
    EXPECT_EQ(l.groupLines[1], (Line{xr, y0, xr, yb, true}));
    EXPECT_EQ(l.groupLines[2], (Line{x0, y0, x0, yb, true}));
    EXPECT_EQ(l.groupLines[3], (Line{x0, yb, xr, yb, true}));

    // A module of two is framed two boxes wide, not four.
    const Layout pairs = LayoutSites(6, 2, 1, W, H, 300);
    const Rect& p = pairs.boxes[0];
    EXPECT_EQ(pairs.groupLines[0].x2, p.left - b + 2 * p.width + 1 + 2 * b);
    EXPECT_EQ(pairs.groupLines[0].x2 - b, pairs.boxes[1].right()) << "the frame closes just right of its last box";
}

TEST(SiteLayout, VerticalModulesWithoutAHandler)
{
    // 8 sites in modules of 4 and no handler: two columns of four side by side.
    const int W = 8000, H = 6000;
    const Layout l = LayoutSites(8, 4, 0, W, H, 300);
    EXPECT_FALSE(l.inModule);
    EXPECT_EQ(l.sitesInModule, 4);
    const int slotH = (H - 1200) / (4 * 1) - 20;
    const int slotW = (W - 400) / 2;
    const Rect& first = l.boxes[0];
    EXPECT_EQ(first, (Rect{104, 200, int(std::lround(slotW * 0.9)), slotH}));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(l.boxes[std::size_t(i)].left, first.left);
        EXPECT_EQ(l.boxes[std::size_t(i)].top, l.boxes[std::size_t(i - 1)].bottom() + 1);
    }
    EXPECT_EQ(l.boxes[4].left, 100 + slotW + 100 + 4);
    const int b = kGroupLineBorder;
    EXPECT_EQ(l.groupLines[3].y1, first.top - b + (l.boxes[3].bottom() - first.top) + 2 * b);
    EXPECT_EQ(l.groupLines[1].x1, first.left - b + first.width + 2 * b);
}

TEST(SiteLayout, IncompleteModulesAndOddCountsStayInTheirSlots)
{
    // 6 sites in modules of 4: one complete module, two spare boxes without a frame.
    const Layout l = LayoutSites(6, 4, 1, 12000, 4000, 300);
    ASSERT_EQ(l.groupLines.size(), 4u);
    for (const Line& line : l.groupLines)
        EXPECT_TRUE(line.visible);
    EXPECT_EQ(l.boxes[5].left, l.boxes[4].left + l.boxes[4].width + 100) << "not closed up";

    // Fewer sites than a module holds, and a module count of 0 from the engine.
    for (const Layout& small : {LayoutSites(3, 4, 0, 8000, 4000, 300), LayoutSites(3, 4, 2, 8000, 4000, 300),
                                LayoutSites(64, 0, 0, 8000, 4000, 300), LayoutSites(0, 4, 1, 8000, 4000, 300)}) {
        ASSERT_FALSE(small.groupLines.empty());
        for (const Line& line : small.groupLines)
            EXPECT_FALSE(line.visible);
        for (const Rect& r : small.boxes) {
            EXPECT_GT(r.width, 0);
            EXPECT_GT(r.height, 0);
        }
    }
}

TEST(SiteLayout, SixtyFourSitesInSixteenModules)
{
    for (int handler : {0, 1, 2}) {
        const Layout l = LayoutSites(64, 4, handler, 12000, 8000, 300);
        ASSERT_EQ(l.boxes.size(), 64u);
        ASSERT_EQ(l.groupLines.size(), 64u);
        for (const Line& line : l.groupLines)
            EXPECT_TRUE(line.visible) << handler;
        // No two boxes overlap.
        for (std::size_t i = 0; i < l.boxes.size(); ++i)
            for (std::size_t j = i + 1; j < l.boxes.size(); ++j) {
                const Rect& a = l.boxes[i];
                const Rect& c = l.boxes[j];
                const bool apart =
                    a.right() <= c.left || c.right() <= a.left || a.bottom() <= c.top || c.bottom() <= a.top;
                EXPECT_TRUE(apart) << "handler " << handler << ": boxes " << i << " and " << j;
            }
    }
}
