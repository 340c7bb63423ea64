#pragma once
// The plain arithmetic of a concurrent session: how a site's failure code is
// booked among the failure categories, and where the site display puts its
// boxes, module frames and counter labels for any number of sites (all in
// twips, as the window lays itself out).

#include "DeviceRun.h"

#include <array>
#include <vector>

namespace SiteCounts {

// The counter of RunCounts that a failure code is booked to; nullptr for the
// codes that count only as failed.
qint32 RunCounts::*FailureCategory(int failCode);
// One failed device with its failure code: lngNumFailed and its category.
void CountFailure(RunCounts& counts, int failCode);

// The engine's sites per module as the display uses it: below 1 counts as 1
// (no modules).
int EffectiveSitesPerModule(int sitesPerModule);
// A stored handler type outside 0..3 reads as 0 (no handler).
int EffectiveHandlerType(int handlerType);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    bool operator==(const Line&) const = default;
};

struct Layout {
    std::vector<Rect> boxes;
    // True only in the horizontal arrangement (modules with a handler).
    bool inModule = false;
    int sitesInModule = 1;
    // Four lines frame each complete module (4k to 4k + 3 for module k); the
    // first line always exists. Lines of incomplete modules stay hidden.
    std::vector<Line> groupLines;
    int labelTop = 0;
    std::array<int, 3> labelLeft{};
};

// Border width of the module frames.
constexpr int kGroupLineBorder = 3;

// The site display for siteCount boxes (at least 1) in a frame of width W and
// height H, with the engine's sites per module and the handler type; the
// counter labels are labelHeight high.
Layout LayoutSites(int siteCount, int sitesPerModule, int handlerType, int W, int H, int labelHeight);

} // namespace SiteCounts
