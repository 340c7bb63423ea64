#pragma once
// The contract between the program and the programmer engine (CorvaneProgrammer).
// The program sees the engine only through this interface; main.cpp picks the
// implementation. Member names are the engine's own; a property is a getter and
// a setter overload of the same name. Results are numbers with 0 = success
// unless a member says otherwise. Flags that the engine reports in VB truth
// (-1 = true) stay integers. Every call happens on the UI thread; notices reach
// the sink nested inside the call that raised them.
//
// The members themselves are listed in EngineMembers.def, with their types,
// dispatch ids and what their values mean.

#include "EngineIds.h"
#include "EngineNotices.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class ProgrammerEngine {
public:
    virtual ~ProgrammerEngine() = default;

    // The one receiver of the engine's notices (nullptr: notices are dropped).
    virtual void setNoticeSink(EngineNoticeSink* sink) = 0;

#define ENGINE_METHOD(Ret, Name, Id, ...) virtual Ret Name(ENGINE_PARAMS(__VA_ARGS__)) = 0;
#define ENGINE_PROPERTY(Type, Name, Id, Setter)                                                                        \
    virtual Type Name() = 0;                                                                                           \
    virtual void Name(ENGINE_PARAMS(Setter)) = 0;
#define ENGINE_INDEXED_PROPERTY(Type, Name, Id, Index, Setter)                                                         \
    virtual Type Name(ENGINE_PARAMS(Index)) = 0;                                                                       \
    virtual void Name(ENGINE_PARAMS(Index, Setter)) = 0;
#include "EngineMembers.def"
};
