#include "StationState.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

StationState StationState::take(ProgrammerEngine& engine, const ProgrammerClass& settings)
{
    StationState state;
    state.enginePort = engine.ParallelPort();
    state.storedPort = settings.udtParallelPort;
    state.programmerType = settings.udtPgmrType;
    state.model = engine.ProgrammerType();
    state.noviceMode = settings.bNoviceMode;
    state.engineNoviceMode = engine.NoviceMode();
    return state;
}

void StationState::restore(ProgrammerEngine& engine, ProgrammerClass& settings) const
{
    settings.udtParallelPort = storedPort;
    settings.udtPgmrType = programmerType;
    settings.bNoviceMode = noviceMode;
    if (engine.ProgrammerType() != model)
        engine.SelectProgrammerModel(model);
    engine.ParallelPort(enginePort);
    engine.NoviceMode(engineNoviceMode);
}
