// The demo engine's side of the buffer editor: one edit at a time, an edit
// that is never committed is taken back, a committed one counts as data.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

TEST(BufferEdit, AnUncommittedEditIsTakenBackAndACommittedOneIsData)
{
    EngineFixture f;
    DemoEngine& engine = *f.engine;
    EXPECT_FALSE(engine.BeginBufferEdit()) << "no device, no buffer";
    f.select("27C256");
    ASSERT_EQ(engine.BufferSize(), 0);

    ASSERT_TRUE(engine.BeginBufferEdit());
    EXPECT_FALSE(engine.BeginBufferEdit()) << "one editor at a time";
    engine.buffer().data()[0x10] = 0x00;
    engine.BufferSize(32768);
    engine.EndBufferEdit();
    EXPECT_EQ(engine.buffer().at(0x10), 0xFF);
    EXPECT_EQ(engine.BufferSize(), 0) << "the cancelled edit leaves the buffer empty";

    ASSERT_TRUE(engine.BeginBufferEdit());
    engine.buffer().data()[0x10] = 0x00;
    engine.buffer().data()[0x11] = 0x01;
    engine.CommitBufferEdit(0);
    engine.EndBufferEdit();
    EXPECT_EQ(engine.buffer().at(0x10), 0x00);
    EXPECT_GT(engine.BufferSize(), 0);
    engine.ChecksumType(2);
    EXPECT_EQ(engine.BufferChecksum(), 1u) << "the compatibility checksum sums the edited bytes";
}
