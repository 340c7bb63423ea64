#pragma once
// Lets waiting window events run from inside long work (engine notices, the
// status list), so that STOP and the window stay responsive. Bursts of
// notices come far faster than anyone can see or click, so the events run at
// most once per short slice; without that every notice would repaint the
// window once.

namespace EventPump {

// Processes waiting events when the last pass is at least a slice old.
void LetWaitingEventsRun();

// Length of the slice in milliseconds: 25 passes a second still move the bars
// smoothly and take a click at once, while each pass repaints the bars and
// the status list of a run that is far ahead of them.
constexpr int kSliceMs = 40;

} // namespace EventPump
