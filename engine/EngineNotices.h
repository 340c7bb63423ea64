#pragma once
// The notices the programmer engine raises. The engine calls exactly one sink,
// on the UI thread, nested inside the member call that caused the notice;
// question notices answer through their reference argument. The notices are
// listed in EngineNoticeList.def.

#include <QString>
#include <QVariant>

class EngineNoticeSink {
public:
    virtual ~EngineNoticeSink() = default;

#define ENGINE_NOTICE(Name, Id, ...) virtual void Name(ENGINE_PARAMS(__VA_ARGS__)) = 0;
#include "EngineNoticeList.def"
};
