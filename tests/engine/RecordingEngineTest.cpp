#include "RecordingEngine.h"

#include <gtest/gtest.h>

#include <type_traits>

// The recording fake is expanded from the member table. Every property of the
// table goes through it here, so a property whose getter does not find what
// its setter kept shows up by name.

namespace {

// A value a setter keeps, and a scripted one; both differ from T().
template <typename T>
T keptValue()
{
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_arithmetic_v<T>)
        return T(7);
    else
        return T(QStringLiteral("kept"));
}

template <typename T>
T scriptedValue()
{
    if constexpr (std::is_same_v<T, bool>)
        return false;
    else if constexpr (std::is_arithmetic_v<T>)
        return T(9);
    else
        return T(QStringLiteral("scripted"));
}

template <typename T, typename Set, typename Get>
void expectProperty(RecordingEngine& engine, DispId id, Set set, Get get)
{
    SCOPED_TRACE(dispIdName(id).toStdString());
    engine.clearCalls();
    EXPECT_EQ(get(), T()) << "nothing set or scripted";
    set(keptValue<T>());
    EXPECT_EQ(get(), keptValue<T>()) << "the setter's value";
    engine.setResult(id, QVariant::fromValue(scriptedValue<T>()));
    EXPECT_EQ(get(), scriptedValue<T>()) << "a scripted result wins";

    const QList<EngineCall> calls = engine.calls();
    ASSERT_EQ(calls.size(), 4);
    for (const EngineCall& call : calls)
        EXPECT_EQ(call.id, id);
    EXPECT_EQ(calls[1].args, QVariantList{QVariant::fromValue(keptValue<T>())});
    EXPECT_TRUE(calls[2].args.isEmpty());
}

template <typename T, typename Set, typename Get>
void expectIndexedProperty(RecordingEngine& engine, DispId id, Set set, Get get)
{
    SCOPED_TRACE(dispIdName(id).toStdString());
    engine.clearCalls();
    set(1, keptValue<T>());
    set(2, scriptedValue<T>());
    EXPECT_EQ(get(1), keptValue<T>());
    EXPECT_EQ(get(2), scriptedValue<T>());
    EXPECT_EQ(get(3), T()) << "an index never set";

    const QList<EngineCall> calls = engine.calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].args, (QVariantList{1, QVariant::fromValue(keptValue<T>())}));
    EXPECT_EQ(calls[2].args, QVariantList{1});
}

} // namespace

TEST(RecordingEngine, EveryPropertyAnswersItsSetterUntilAResultIsScripted)
{
    RecordingEngine engine;
#define ENGINE_METHOD(Ret, Name, Id, ...)
#define ENGINE_PROPERTY(Type, Name, Id, Setter)                                                                        \
    expectProperty<Type>(                                                                                              \
        engine, DispId::Name, [&](const Type& v) { engine.Name(v); }, [&] { return engine.Name(); });
#define ENGINE_INDEXED_PROPERTY(Type, Name, Id, Index, Setter)                                                         \
    expectIndexedProperty<Type>(                                                                                       \
        engine, DispId::Name, [&](int i, const Type& v) { engine.Name(i, v); },                                        \
        [&](int i) { return engine.Name(i); });
#include "EngineMembers.def"
}

TEST(RecordingEngine, MethodsRecordEveryArgumentInOrderAndAnswerWhatIsScripted)
{
    RecordingEngine engine;
    int start = 16, stop = 32, offset = -4;
    EXPECT_FALSE(engine.ValidateRange(start, stop, offset)) << "unscripted: the type's default";

    engine.setResult(DispId::SetSerialization, 5);
    EXPECT_EQ(engine.SetSerialization(1, 2, QStringLiteral("serials.txt"), QStringLiteral("4096"), 3, 4, true,
                                      QStringLiteral("serials.log"), false, 16, QStringLiteral("0001"),
                                      QStringLiteral("0999"), QStringLiteral("next.exe"), 6),
              5);
    engine.ShutdownEngine();

    ASSERT_EQ(engine.callNames(), (QStringList{"ValidateRange", "SetSerialization", "ShutdownEngine"}));
    EXPECT_EQ(engine.calls()[0].args, (QVariantList{16, 32, -4}));
    EXPECT_EQ(engine.calls()[1].args,
              (QVariantList{1, 2, QStringLiteral("serials.txt"), QStringLiteral("4096"), 3, 4, true,
                            QStringLiteral("serials.log"), false, 16, QStringLiteral("0001"), QStringLiteral("0999"),
                            QStringLiteral("next.exe"), 6}));
    EXPECT_TRUE(engine.calls()[2].args.isEmpty());
}
