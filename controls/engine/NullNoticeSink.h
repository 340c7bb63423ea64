#pragma once
// A notice sink that ignores every notice; receivers that want only a few
// notices (the command-line front end, tests) override just those.

#include "EngineNotices.h"

class NullNoticeSink : public EngineNoticeSink {
public:
#define ENGINE_NOTICE(Name, Id, ...)                                                                                   \
    void Name(ENGINE_PARAM_TYPES(__VA_ARGS__)) override { }
#include "EngineNoticeList.def"
};
