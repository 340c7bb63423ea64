#pragma once
// The arithmetic of the option rows' progress bars: which row an engine step
// belongs to, how many steps a row's option takes, where the reported step
// stands among them, and the bar value that follows.

#include "OptionRow.h"

namespace RunProgress {

// Step codes without a row that show the progress window instead.
constexpr int kFileLoadingStep = 20;
constexpr int kFlashingBiosStep = 23;

// The option row (0..4) of an engine step; -1 for a step without a row.
// operation is udtAction; row3 is row 3 of the current tab.
int StepRow(int stepCode, int operation, const OptionRow& row3);

// Number of steps the selected option of a row runs (0: the row shows no progress).
int RowStepCount(const OptionRow& row);

// Position (0-based) of a step among the steps of the row's selected option.
int StepIndex(const OptionRow& row, int stepCode);

// (100 x index) / steps + percent / steps, to the nearest whole number with
// halves to even, kept within 0..100. 0 when steps is 0.
int BarValue(int index, int steps, int percent);

} // namespace RunProgress
