#pragma once
// The device configuration the settings object keeps for the engine: byte
// order, range, buffer offset, the SET (width, position, banks, bank, mode),
// the vector display, radix, default buffer value and clearing the buffer
// before a read. The engine has the last word on every value: what it keeps
// is what the settings keep.

class ProgrammerClass;
class ProgrammerEngine;

namespace DeviceConfiguration {

// Hands the settings' configuration to the engine, then reads back what the
// engine kept. Values outside what the engine knows go out as its default.
void Push(ProgrammerEngine& engine, ProgrammerClass& data);
// Reads the engine's configuration into the settings. A SET is at least one
// device wide and one bank deep; values the settings do not know become their
// defaults.
void ReadBack(ProgrammerEngine& engine, ProgrammerClass& data);

} // namespace DeviceConfiguration
