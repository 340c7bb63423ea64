#include "RunProgress.h"

#include <QtGlobal>

#include <cmath>
#include <initializer_list>

namespace {

bool among(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

namespace RunProgress {

int StepRow(int stepCode, int operation, const OptionRow& row3)
{
    switch (stepCode) {
    case 1:
    case 2: return operation == OpRead ? 1 : 0;
    case 3:
    case 4: return 1;
    case 5:
    case 13:
    case 19: return 2;
    case 6:
    case 7:
    case 8:
    case 14:
    case 15: return 3;
    case 9: return 4;
    case 10:
    case 11:
    case 12:
        // Tests run after verifying show on the verify row when it offers them.
        return operation == OpProgram && row3.hasSelection() && between(row3.code(), 11, 16) ? 3 : 4;
    default: return -1;
    }
}

int RowStepCount(const OptionRow& row)
{
    if (!row.hasSelection())
        return 0;
    const int c = row.code();
    const int low = c & 0xFF;
    if ((c & 0x0F00) == 0x300)
        return 3;
    if ((c & 0x0F00) == 0x200)
        return 2;
    if (c == 4096 || (c & 0x0F00) == 0x100)
        return 1;
    if (low == 0 || between(low, 21, 24) || low == 34 || low == 35 || low >= 40)
        return 0;
    if (between(low, 1, 3) || between(low, 6, 9) || among(low, {17, 18, 20}) || between(low, 26, 29) || low == 32 ||
        low == 33)
        return 1;
    if (among(low, {12, 14, 15, 37, 39}))
        return 3;
    if (low == 16)
        return 4;
    return 2;
}

int StepIndex(const OptionRow& row, int s)
{
    if (!row.hasSelection())
        return 0;
    const int c = row.code();
    const int low = c & 0xFF;
    if ((c & 0xFF00) == 0x300)
        return s == 9 ? 0 : s == 12 ? 1 : 2;
    if ((c & 0x0F00) == 0x200)
        return s == 9 ? 0 : 1;
    if (c == 4096 || (c & 0x0F00) == 0x100)
        return 0;
    switch (low) {
    case 4:
    case 5:
    case 30:
    case 31: return s == 1 ? 0 : 1;
    case 10: return s == 8 ? 0 : 1;
    case 11:
    case 13: return among(s, {6, 7, 8}) ? 0 : 1;
    case 12:
    case 14: return s == 11 ? 2 : s == 12 ? 1 : 0;
    case 15: return (s == 6 || s == 8) ? 0 : s == 7 ? 1 : 2;
    case 16: return s == 11 ? 3 : s == 12 ? 2 : s == 7 ? 1 : 0;
    case 19: return s == 11 ? 1 : 0;
    case 25: return s == 9 ? 1 : 0;
    case 36: return s == 9 ? 0 : 1;
    case 37: return s == 9 ? 0 : s == 12 ? 1 : 2;
    case 38: return s == 4 ? 0 : 1;
    case 39: return s == 12 ? 0 : s == 11 ? 1 : 2;
    default: return 0;
    }
}

int BarValue(int index, int steps, int percent)
{
    if (steps <= 0)
        return 0;
    const double value = (100.0 * index) / steps + double(percent) / steps;
    // Halves go to the even number, as the engine's own displays round.
    return int(qBound(0.0, std::nearbyint(value), 100.0));
}

} // namespace RunProgress
