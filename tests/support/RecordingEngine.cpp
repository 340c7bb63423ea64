#include "RecordingEngine.h"

QStringList RecordingEngine::callNames() const
{
    QStringList names;
    for (const EngineCall& c : m_calls)
        names << dispIdName(c.id);
    return names;
}

bool RecordingEngine::called(DispId id) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [id](const EngineCall& c) { return c.id == id; });
}

QList<EngineCall> RecordingEngine::callsOf(DispId id) const
{
    QList<EngineCall> out;
    for (const EngineCall& c : m_calls)
        if (c.id == id)
            out << c;
    return out;
}

void RecordingEngine::record(DispId id, QVariantList args)
{
    m_calls.append(EngineCall{id, std::move(args)});
    if (onCall)
        onCall(m_calls.last());
}

// Every member records its call with all its arguments before it answers, so
// onCall sees the call first and may still script the answer. A property
// setter keeps its value under the member's name, an indexed one under
// "Name[index]", where the getter looks it up.
#define ENGINE_METHOD(Ret, Name, Id, ...)                                                                              \
    Ret RecordingEngine::Name(ENGINE_PARAMS(__VA_ARGS__))                                                              \
    {                                                                                                                  \
        record(DispId::Name, values(ENGINE_PARAM_NAMES(__VA_ARGS__)));                                                 \
        return answer<Ret>(DispId::Name, QStringLiteral(#Name));                                                       \
    }
#define ENGINE_PROPERTY(Type, Name, Id, Setter)                                                                        \
    Type RecordingEngine::Name()                                                                                       \
    {                                                                                                                  \
        record(DispId::Name, {});                                                                                      \
        return answer<Type>(DispId::Name, QStringLiteral(#Name));                                                      \
    }                                                                                                                  \
    void RecordingEngine::Name(ENGINE_PARAMS(Setter))                                                                  \
    {                                                                                                                  \
        record(DispId::Name, values(ENGINE_PARAM_NAMES(Setter)));                                                      \
        m_props.insert(QStringLiteral(#Name), QVariant::fromValue(ENGINE_PARAM_NAMES(Setter)));                        \
    }
#define ENGINE_INDEXED_PROPERTY(Type, Name, Id, Index, Setter)                                                         \
    Type RecordingEngine::Name(ENGINE_PARAMS(Index))                                                                   \
    {                                                                                                                  \
        record(DispId::Name, values(ENGINE_PARAM_NAMES(Index)));                                                       \
        return answer<Type>(DispId::Name, QStringLiteral(#Name "[%1]").arg(ENGINE_PARAM_NAMES(Index)));                \
    }                                                                                                                  \
    void RecordingEngine::Name(ENGINE_PARAMS(Index, Setter))                                                           \
    {                                                                                                                  \
        record(DispId::Name, values(ENGINE_PARAM_NAMES(Index, Setter)));                                               \
        m_props.insert(QStringLiteral(#Name "[%1]").arg(ENGINE_PARAM_NAMES(Index)),                                    \
                       QVariant::fromValue(ENGINE_PARAM_NAMES(Setter)));                                               \
    }
#include "EngineMembers.def"
