#pragma once

#include "QtPrinters.h"
// An engine for tests that records every member call in order, keeps what its
// property setters were given, and answers getters and methods from scripted
// results. A test that needs notices nested inside a call installs onCall and
// raises them through sink().

#include "ProgrammerEngine.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <type_traits>

struct EngineCall {
    DispId id;
    QVariantList args;
};

class RecordingEngine : public ProgrammerEngine {
public:
    void setNoticeSink(EngineNoticeSink* sink) override { m_sink = sink; }
    EngineNoticeSink* sink() const { return m_sink; }

    // Scripted answer of a member; wins over a value kept from a setter.
    void setResult(DispId id, const QVariant& value) { m_results.insert(id, value); }
    // Called after each call is recorded (to raise notices nested inside it).
    std::function<void(const EngineCall&)> onCall;

    const QList<EngineCall>& calls() const { return m_calls; }
    QStringList callNames() const;
    bool called(DispId id) const;
    QList<EngineCall> callsOf(DispId id) const;
    void clearCalls() { m_calls.clear(); }

#define ENGINE_METHOD(Ret, Name, Id, ...) Ret Name(ENGINE_PARAMS(__VA_ARGS__)) override;
#define ENGINE_PROPERTY(Type, Name, Id, Setter)                                                                        \
    Type Name() override;                                                                                              \
    void Name(ENGINE_PARAMS(Setter)) override;
#define ENGINE_INDEXED_PROPERTY(Type, Name, Id, Index, Setter)                                                         \
    Type Name(ENGINE_PARAMS(Index)) override;                                                                          \
    void Name(ENGINE_PARAMS(Index, Setter)) override;
#include "EngineMembers.def"

private:
    void record(DispId id, QVariantList args);
    // The recorded form of a call's arguments: each one's value at the call,
    // references included.
    template <typename... Args>
    static QVariantList values(const Args&... args)
    {
        return {QVariant::fromValue(args)...};
    }
    // What a getter or method returns: its scripted result, else the value
    // kept under key (a property's setter keeps one), else T's default.
    template <typename T>
    T answer(DispId id, const QString& key) const
    {
        if constexpr (std::is_void_v<T>) {
            Q_UNUSED(id);
            Q_UNUSED(key);
        } else {
            if (m_results.contains(id))
                return m_results.value(id).value<T>();
            return m_props.value(key).value<T>();
        }
    }

    EngineNoticeSink* m_sink = nullptr;
    QList<EngineCall> m_calls;
    QHash<DispId, QVariant> m_results;
    QHash<QString, QVariant> m_props;
};
