// Every cell of the buffer-origin state table.

#include "BufferOrigin.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kOld(QDate(2020, 1, 2), QTime(3, 4, 5));
const QDateTime kNew(QDate(2024, 6, 7), QTime(8, 9, 10));
const QDateTime kNow(QDate(2025, 1, 1), QTime(12, 0, 0));

// A record in the given state, named "old" with the old date.
BufferOrigin inState(int state)
{
    BufferOrigin b;
    b.now = [] { return kNow; };
    static const int kinds[] = {0, 1, 1, 2, 2, 3};
    b.BufferState = qint16(state);
    b.BufferOriginKind = qint16(state >= 0 && state <= 5 ? kinds[state] : 0);
    b.BufferOriginName = state == 0 ? QStringLiteral("<Empty>") : QStringLiteral("old");
    b.BufferOriginDate = kOld;
    return b;
}

struct Cell {
    int state;
    int event;
    int newState;
    int kind;
    const char* name;
    QDateTime date;
};

} // namespace

TEST(BufferOrigin, StartsEmpty)
{
    BufferOrigin b;
    EXPECT_EQ(b.BufferState, 0);
    EXPECT_EQ(b.BufferOriginKind, 0);
    EXPECT_EQ(b.BufferOriginName, "<Empty>");
    EXPECT_LE(qAbs(b.BufferOriginDate.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(BufferOrigin, EveryStateAndEvent)
{
    const QList<Cell> table = {
        // empty
        {0, 1, 1, 1, "new", kNew},
        {0, 2, 3, 2, "new", kNew},
        {0, 3, 5, 3, "new*", kNew},
        // file
        {1, 1, 1, 1, "new", kNew},
        {1, 2, 3, 2, "new", kNew},
        {1, 3, 2, 1, "old*", kOld},
        // file, edited
        {2, 1, 1, 1, "new", kNew},
        {2, 2, 3, 2, "new", kNew},
        {2, 3, 2, 1, "old", kOld},
        // device
        {3, 1, 1, 1, "new", kNew},
        {3, 2, 3, 2, "old", kNew},
        {3, 3, 4, 2, "old*", kNew},
        // device, edited
        {4, 1, 1, 1, "new", kNew},
        {4, 2, 3, 2, "new", kNew},
        {4, 3, 4, 2, "old", kOld},
        // hand-entered
        {5, 1, 1, 1, "new", kNew},
        {5, 2, 3, 2, "new", kNew},
        {5, 3, 5, 3, "old", kOld},
    };
    for (const Cell& c : table) {
        BufferOrigin b = inState(c.state);
        b.BufferType(QStringLiteral("new"), kNew, c.event);
        const std::string where = "state " + std::to_string(c.state) + " event " + std::to_string(c.event);
        EXPECT_EQ(b.BufferState, c.newState) << where;
        EXPECT_EQ(b.BufferOriginKind, c.kind) << where;
        EXPECT_EQ(b.BufferOriginName, QString::fromLatin1(c.name)) << where;
        EXPECT_EQ(b.BufferOriginDate, c.date) << where;
    }
}

TEST(BufferOrigin, ClearingEventsAndStrayStatesEmptyTheRecord)
{
    for (int state : {0, 1, 2, 3, 4, 5, 6, -1}) {
        for (int event : {0, 4, -1, 1}) {
            // Only event 1 from a valid state moves on; the rest clear.
            if (event == 1 && state >= 0 && state <= 5)
                continue;
            BufferOrigin b = inState(state);
            b.BufferType(QStringLiteral("new"), kNew, event);
            EXPECT_EQ(b.BufferState, 0) << state << "/" << event;
            EXPECT_EQ(b.BufferOriginKind, 0) << state << "/" << event;
            EXPECT_EQ(b.BufferOriginName, "<Empty>") << state << "/" << event;
            EXPECT_EQ(b.BufferOriginDate, kNow) << state << "/" << event;
        }
    }
}

TEST(BufferOrigin, RoadsOperatorsTake)
{
    BufferOrigin b = inState(0);
    // Editing a loaded file twice marks it once and keeps the file's date.
    b.BufferType("a.hex", kOld, BufferOrigin::FileLoaded);
    b.BufferType("User Input", kNew, BufferOrigin::Edited);
    b.BufferType("User Input", kNow, BufferOrigin::Edited);
    EXPECT_EQ(b.BufferOriginName, "a.hex*");
    EXPECT_EQ(b.BufferOriginDate, kOld);
    // A read after that, then a file load: the kind is a file again.
    b.BufferType("<Device Content>", kNew, BufferOrigin::DeviceRead);
    EXPECT_EQ(b.BufferOriginKind, 2);
    b.BufferType("b.hex", kNow, BufferOrigin::FileLoaded);
    EXPECT_EQ(b.BufferOriginKind, 1);
    EXPECT_EQ(b.BufferOriginName, "b.hex");
    // A hand-filled empty buffer.
    BufferOrigin typed = inState(0);
    typed.BufferType("User Input", kNew, BufferOrigin::Edited);
    EXPECT_EQ(typed.BufferOriginName, "User Input*");
}
