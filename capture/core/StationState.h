#pragma once
// What auto compare changes on the station and gives back when it ends: the
// engine's programmer port, the stored port, the programmer type and model,
// and the novice mode.

class ProgrammerClass;
class ProgrammerEngine;

struct StationState {
    int enginePort = 0;           // engine ParallelPort
    int storedPort = 0;           // settings udtParallelPort
    int programmerType = 0;       // settings udtPgmrType
    int model = 0;                // engine ProgrammerType, the selected model
    bool noviceMode = true;       // settings bNoviceMode
    bool engineNoviceMode = true; // engine NoviceMode

    static StationState take(ProgrammerEngine& engine, const ProgrammerClass& settings);
    // Puts the values back into the settings and the engine (the model, the
    // port and the novice mode); failures of single steps are ignored.
    void restore(ProgrammerEngine& engine, ProgrammerClass& settings) const;
};
