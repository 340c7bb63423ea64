#pragma once
// Tools, Device Marker: the laser marker's package, its three text lines and
// its erase-before-mark flag, read from the engine when the dialog opens and
// written back on OK.

class ProgrammerEngine;
class QWidget;

// Shows "Device Marker" modally; true when OK wrote the marker data to the
// engine, false when the operator cancelled (the engine is left as it was).
bool EditMarkerData(ProgrammerEngine& engine, QWidget* parent = nullptr);
