#pragma once
// A notice sink that passes every notice on to another one (none: the notice
// goes nowhere). Derived sinks override the notices they look at and call
// the base to pass them on.

#include "EngineNotices.h"

class ForwardingNoticeSink : public EngineNoticeSink {
public:
    explicit ForwardingNoticeSink(EngineNoticeSink* next)
        : m_next(next)
    { }

    EngineNoticeSink* next() const { return m_next; }

#define ENGINE_NOTICE(Name, Id, ...)                                                                                   \
    void Name(ENGINE_PARAMS(__VA_ARGS__)) override                                                                     \
    {                                                                                                                  \
        if (m_next)                                                                                                    \
            m_next->Name(ENGINE_PARAM_NAMES(__VA_ARGS__));                                                             \
    }
#include "EngineNoticeList.def"

protected:
    EngineNoticeSink* m_next;
};
