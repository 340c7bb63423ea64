#include "SiteCounts.h"

#include <QtGlobal>

#include <cmath>

namespace SiteCounts {

qint32 RunCounts::*FailureCategory(int failCode)
{
    if (failCode > 80)
        return &RunCounts::lngNumFailedOther;
    switch (failCode) {
    case 0:
    case 1:
    case 7:
    case 29:
    case 62:
    case 63:
    case 64:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 78: return nullptr;
    case 4:
    case 59:
    case 80: return &RunCounts::lngNumFailedOverCurrent;
    case 14:
    case 15:
    case 16:
    case 56: return &RunCounts::lngNumFailedContinuity;
    case 21: return &RunCounts::lngNumFailedProgramming;
    case 22: return &RunCounts::lngNumFailedErase;
    case 23:
    case 24:
    case 25: return &RunCounts::lngNumFailedBadID;
    case 26:
    case 54: return &RunCounts::lngNumFailedNonBlank;
    case 27: return &RunCounts::lngNumFailedSecurity;
    case 28:
    case 50: return &RunCounts::lngNumFailedVerify;
    case 37: return &RunCounts::lngNumFailedIllegalBit;
    case 38: return &RunCounts::lngNumFailedFunctionality;
    case 39: return &RunCounts::lngNumFailedAlreadySecured;
    default: return &RunCounts::lngNumFailedOther;
    }
}

void CountFailure(RunCounts& counts, int failCode)
{
    ++counts.lngNumFailed;
    if (qint32 RunCounts::*category = FailureCategory(failCode))
        ++(counts.*category);
}

int EffectiveSitesPerModule(int sitesPerModule)
{
    return qMax(1, sitesPerModule);
}

int EffectiveHandlerType(int handlerType)
{
    return handlerType >= 0 && handlerType <= 3 ? handlerType : 0;
}

namespace {

int tenthsOf9(int value)
{
    return int(std::lround(value * 0.9));
}

// The four lines of a module's frame from its outer corners.
void frameModule(std::vector<Line>& lines, int module, int x0, int y0, int xr, int yb)
{
    const std::size_t first = std::size_t(module) * 4;
    if (first + 3 >= lines.size())
        return;
    lines[first] = {x0, y0, xr, y0, true};
    lines[first + 1] = {xr, y0, xr, yb, true};
    lines[first + 2] = {x0, y0, x0, yb, true};
    lines[first + 3] = {x0, yb, xr, yb, true};
}

// Row r's place from the top: with the HX-80 and HX-90 handlers the rows are
// placed last to first, so that site 1 is in the bottom row.
int rowTop(int r, int rows, int handlerType, int slotHeight)
{
    const int place = (handlerType == 2 || handlerType == 3) ? rows - 1 - r : r;
    return 200 + place * (slotHeight + 100);
}

void layoutWithoutModules(Layout& out, int n, int handlerType, int W, int H)
{
    const int rows = n <= 2 ? 1 : (n <= 10 ? 2 : 3);
    const int c = (n + rows - 1) / rows;
    const int slotH = (H - 700) / rows;
    const int slotW = (W - 400) / c;
    for (int i = 0; i < n; ++i) {
        const int r = i / c;
        const int j = i % c;
        int left = 100 + j * (slotW + 100);
        if (handlerType == 2 && r == 2)
            left += slotW + 100;
        out.boxes[std::size_t(i)] = {left, rowTop(r, rows, handlerType, slotH), slotW, slotH};
    }
}

void layoutHorizontalModules(Layout& out, int n, int l, int m, int handlerType, int W, int H)
{
    const int rows = m < 5 ? 1 : (m <= 8 ? 2 : 3);
    const int q = ((m + rows - 1) / rows) * l;
    const int slotH = (H - 1000) / rows - 20;
    const int slotW = (W - 1700) / q;
    const int b = kGroupLineBorder;
    for (int i = 0; i < n; ++i) {
        const int r = i / q;
        const int j = i % q;
        int left = 100 + j * (slotW + 100);
        if (handlerType == 2 && r == 2)
            left += l * (slotW + 100);
        out.boxes[std::size_t(i)] = {left, rowTop(r, rows, handlerType, slotH), slotW, slotH};
        if ((i + 1) % l != 0)
            continue;
        // The module closes up: one strip of boxes, 1 apart.
        const int firstIndex = i + 1 - l;
        Rect& first = out.boxes[std::size_t(firstIndex)];
        first.top += 4;
        first.height = tenthsOf9(slotH);
        for (int k = firstIndex + 1; k <= i; ++k) {
            Rect& box = out.boxes[std::size_t(k)];
            const Rect& before = out.boxes[std::size_t(k - 1)];
            box.top = first.top;
            box.height = first.height;
            box.left = before.right() + 1;
        }
        const int x0 = first.left - b;
        const int y0 = first.top - b;
        // As wide as the module: l boxes with the l - 1 gaps between them.
        const int xr = x0 + l * first.width + (l - 1) + 2 * b;
        const int yb = y0 + first.height + 2 * b;
        frameModule(out.groupLines, firstIndex / l, x0, y0, xr, yb);
    }
}

void layoutVerticalModules(Layout& out, int n, int l, int m, int W, int H)
{
    const int g = m < 2 ? 1 : (m <= 5 ? 2 : 3);
    const int d = g * l;
    const int bands = (n + d - 1) / d;
    const int e = m < 2 ? 900 : 1200;
    const int slotH = (H - e) / (l * bands) - 20;
    const int slotW = (W - 400) / g;
    const int b = kGroupLineBorder;
    for (int i = 0; i < n; ++i) {
        const int band = i / d;
        const int inBand = i % d;
        const int module = inBand / l;
        const int j = inBand % l;
        const int bandTop = m < 2 ? 200 : 200 + band * (l * slotH + 200);
        const int moduleLeft = m < 2 ? 0 : 100 + module * (slotW + 100);
        out.boxes[std::size_t(i)] = {moduleLeft, bandTop + j * (slotH + 100), slotW, slotH};
        if ((i + 1) % l != 0)
            continue;
        // The module closes up: one column of boxes, 1 apart.
        const int firstIndex = i + 1 - l;
        Rect& first = out.boxes[std::size_t(firstIndex)];
        first.left += 4;
        first.width = tenthsOf9(slotW);
        for (int k = firstIndex + 1; k <= i; ++k) {
            Rect& box = out.boxes[std::size_t(k)];
            const Rect& above = out.boxes[std::size_t(k - 1)];
            box.left = first.left;
            box.width = first.width;
            box.top = above.bottom() + 1;
        }
        const Rect& last = out.boxes[std::size_t(i)];
        const int x0 = first.left - b;
        const int y0 = first.top - b;
        const int xr = x0 + first.width + 2 * b;
        const int yb = y0 + (last.bottom() - first.top) + 2 * b;
        frameModule(out.groupLines, firstIndex / l, x0, y0, xr, yb);
    }
}

} // namespace

Layout LayoutSites(int siteCount, int sitesPerModule, int handlerType, int W, int H, int labelHeight)
{
    const int n = qMax(1, siteCount);
    const int l = EffectiveSitesPerModule(sitesPerModule);
    const int handler = EffectiveHandlerType(handlerType);
    const int modules = n / l;

    Layout out;
    out.boxes.resize(std::size_t(n));
    out.groupLines.resize(std::size_t(qMax(1, modules * 4)));
    out.labelTop = H - labelHeight - 100;
    out.labelLeft = {100, (W - 400) / 3 + 200, 2 * ((W - 400) / 3 + 100) + 100};

    if (l < 2) {
        layoutWithoutModules(out, n, handler, W, H);
        return out;
    }
    out.sitesInModule = l;
    const int m = qMax(1, modules);
    if (handler != 0) {
        out.inModule = true;
        layoutHorizontalModules(out, n, l, m, handler, W, H);
    } else {
        layoutVerticalModules(out, n, l, m, W, H);
    }
    return out;
}

} // namespace SiteCounts
