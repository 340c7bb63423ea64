#pragma once
// The engine's marker data handed to the automated-handler control when the
// control asks for it. The engine keeps every marker setting as text; a
// setting that is empty first receives the marker's default, in the engine as
// well, and the control then gets that value. Numbers are read in the C
// locale (the marker's settings use a decimal point whatever the operator's
// locale); a text that is not a number is not passed and the transfer goes on
// with the next setting. Nothing is shown to the operator.

class HandlerMarkerTarget;
class ProgrammerEngine;

// The first half: settings 87 and 88, then the four settings of each text line 0..2.
void PassMarkerSettings(ProgrammerEngine& engine, HandlerMarkerTarget& target);
// The second half: the defaults of the remaining settings, the erase-before-mark
// flag and the remaining numbers.
void PassMarkerDefaults(ProgrammerEngine& engine, HandlerMarkerTarget& target);
