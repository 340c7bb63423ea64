// Our buffer viewer: the edit model (edits, undo, fill, find) and the editor
// as the program runs it, on a plain byte block standing in for the engine's
// shared buffer.

#include "HexEditModel.h"
#include "HexView.h"
#include "ScriptedModalRunner.h"
#include "vwBufViewer.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingViewerSink : BufferViewerEvents {
    void ViewerValueChanged(const QVariant& value, QVariant& answer) override
    {
        changed << value;
        answer = 0;
    }
    void ViewerValueRequested(QVariant& answer) override
    {
        ++requests;
        answer = engineValue;
    }
    QVariantList changed;
    int requests = 0;
    QVariant engineValue = 0x3C;
};

// A viewer whose shared buffer "Shared.Buffer" is bytes.
struct Viewer {
    std::vector<std::uint8_t> bytes;
    vwBufViewer viewer;
    explicit Viewer(std::size_t size, std::uint8_t fill = 0xFF)
        : bytes(size, fill)
        , viewer([this](const QString& name) -> std::span<std::uint8_t> {
            if (name != "Shared.Buffer")
                return {};
            return {bytes.data(), bytes.size()};
        })
    { }
    int show(ScriptedModalRunner::Action action)
    {
        EXPECT_TRUE(viewer.AttachBuffer("Shared.Buffer"));
        viewer.OpenMode(1);
        testModalRunner().queue(std::move(action));
        return viewer.ShowEditor();
    }
};

template <typename T>
T* child(QDialog& d, const char* name)
{
    T* w = d.findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(HexEditModel, EditsFillsAndTakesThemBackInOrder)
{
    std::vector<std::uint8_t> bytes(64, 0xFF);
    HexEditModel model;
    model.attach(bytes);
    EXPECT_TRUE(model.setByte(3, 0x12));
    EXPECT_TRUE(model.fill(0, 7, 0x00));
    EXPECT_FALSE(model.fill(8, 64, 0x00)) << "past the end";
    EXPECT_FALSE(model.fill(9, 8, 0x00)) << "lowest above highest";
    EXPECT_EQ(model.highestEdited(), 7);
    EXPECT_EQ(bytes[3], 0x00);
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(bytes[3], 0x12);
    EXPECT_EQ(bytes[0], 0xFF);
    model.undoAll();
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(64, 0xFF));
    EXPECT_FALSE(model.modified());

    model.setReadOnly(true);
    EXPECT_FALSE(model.setByte(0, 1));
    EXPECT_EQ(bytes[0], 0xFF);
}

TEST(HexEditModel, FindWalksForwardAndWrapsRound)
{
    std::vector<std::uint8_t> bytes(100, 0);
    bytes[10] = 0xAA, bytes[11] = 0xBB;
    bytes[98] = 0xAA, bytes[99] = 0xBB;
    HexEditModel model;
    model.attach(bytes);
    const QByteArray pattern = parseHexBytes("aa bb");
    EXPECT_EQ(model.find(pattern, 0), 10);
    EXPECT_EQ(model.find(pattern, 11), 98) << "a match that ends at the last byte";
    EXPECT_EQ(model.find(pattern, 99), 10) << "wraps round";
    EXPECT_EQ(model.find(parseHexBytes("CC"), 0), -1);

    for (const char* bad : {"", "A", "GG", "1 2 3"})
        EXPECT_TRUE(parseHexBytes(bad).isEmpty()) << bad;
    EXPECT_EQ(parseHexBytes("0a0B ff"), QByteArray("\x0a\x0b\xff", 3));
}

TEST(vwBufViewer, TypedBytesAreKeptOnOkAndTakenBackOnCancel)
{
    Viewer v(256);
    v.viewer.DataSize(256);
    v.viewer.HexDisplay(false);
    int typed = v.show([](QDialog& d) {
        auto* view = child<HexView>(d, "HexView");
        view->setCursor(0x20);
        QTest::keyClicks(view, "4f");
        view->setAsciiColumn(true);
        QTest::keyClicks(view, "K");
        child<QCheckBox>(d, "chkHex")->setChecked(true);
        d.accept();
    });
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(v.bytes[0x20], 0x4F);
    EXPECT_EQ(v.bytes[0x21], 'K');
    EXPECT_TRUE(v.viewer.HexDisplay()) << "read back after acceptance";
    EXPECT_EQ(v.viewer.DataSize(), 256);
    EXPECT_EQ(v.viewer.ModeState(), 0);

    const int cancelled = v.show([](QDialog& d) {
        auto* view = child<HexView>(d, "HexView");
        QTest::keyClicks(view, "00");
        child<QLineEdit>(d, "txtFillFrom")->setText("40");
        child<QLineEdit>(d, "txtFillTo")->setText("4F");
        child<QLineEdit>(d, "txtFillValue")->setText("11");
        child<QPushButton>(d, "cmdFill")->click();
        d.reject();
    });
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(v.bytes[0], 0xFF);
    EXPECT_EQ(v.bytes[0x40], 0xFF);
    EXPECT_EQ(v.bytes[0x20], 0x4F) << "the accepted edit stays";
}

TEST(vwBufViewer, GoToFindFillAndUndoFromTheEditorsTools)
{
    Viewer v(4096, 0x00);
    v.bytes[0x800] = 0xDE, v.bytes[0x801] = 0xAD;
    v.viewer.DataSize(4096);
    v.viewer.HexDisplay(true);
    qint64 found = -1, afterGoTo = -1;
    const int result = v.show([&](QDialog& d) {
        auto* view = child<HexView>(d, "HexView");
        child<QLineEdit>(d, "txtGoTo")->setText("FF0");
        child<QPushButton>(d, "cmdGoTo")->click();
        afterGoTo = view->cursor();
        child<QLineEdit>(d, "txtFind")->setText("DE AD");
        child<QPushButton>(d, "cmdFind")->click();
        found = view->selectionFirst();
        EXPECT_EQ(child<QLineEdit>(d, "txtFillFrom")->text(), "800") << "the selection becomes the fill range";
        EXPECT_EQ(child<QLineEdit>(d, "txtFillTo")->text(), "801");
        child<QLineEdit>(d, "txtFillValue")->setText("AA");
        child<QPushButton>(d, "cmdFill")->click();
        child<QLineEdit>(d, "txtFillFrom")->setText("0");
        child<QLineEdit>(d, "txtFillTo")->setText("1000"); // one past the end
        child<QPushButton>(d, "cmdFill")->click();
        EXPECT_TRUE(child<QLabel>(d, "lblStatus")->text().startsWith("The range must lie between 0 and FFF"));
        child<QLineEdit>(d, "txtFillTo")->setText("3");
        child<QPushButton>(d, "cmdFill")->click();
        child<QPushButton>(d, "cmdUndo")->click();
        d.accept();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(afterGoTo, 0xFF0);
    EXPECT_EQ(found, 0x800);
    EXPECT_EQ(v.bytes[0x800], 0xAA);
    EXPECT_EQ(v.bytes[0x801], 0xAA);
    EXPECT_EQ(v.bytes[0], 0x00) << "the last fill was undone";
}

TEST(vwBufViewer, TheCursorAsksTheEngineForItsValueThroughTheEvents)
{
    Viewer v(64);
    RecordingViewerSink sink;
    v.viewer.setEventSink(&sink);
    v.viewer.DataSize(64);
    QString status;
    v.show([&](QDialog& d) {
        child<HexView>(d, "HexView")->setCursor(0x12);
        status = child<QLabel>(d, "lblStatus")->text();
        d.reject();
    });
    ASSERT_FALSE(sink.changed.isEmpty());
    EXPECT_EQ(sink.changed.last().toLongLong(), 0x12);
    EXPECT_EQ(sink.requests, sink.changed.size()) << "each address given is followed by one request";
    EXPECT_EQ(status, "Address: 12   Value: 3C");
}

TEST(vwBufViewer, AnEmptyBufferIsShownWholeAndAnEditMakesItData)
{
    Viewer v(128);
    v.viewer.DataSize(0);
    v.viewer.HexDisplay(true);
    v.show([](QDialog& d) {
        QTest::keyClicks(child<HexView>(d, "HexView"), "12");
        d.accept();
    });
    EXPECT_EQ(v.viewer.DataSize(), 128);
    EXPECT_EQ(v.bytes[0], 0x12);

    // Read-only mode and an unknown shared name.
    EXPECT_FALSE(v.viewer.AttachBuffer("Other.Buffer"));
    EXPECT_NE(v.viewer.ShowEditor(), 1);
    ASSERT_TRUE(v.viewer.AttachBuffer("Shared.Buffer"));
    v.viewer.OpenMode(0);
    testModalRunner().queue([](QDialog& d) {
        QTest::keyClicks(child<HexView>(d, "HexView"), "34");
        EXPECT_FALSE(child<QPushButton>(d, "cmdFill")->isEnabled());
        d.accept();
    });
    v.viewer.ShowEditor();
    EXPECT_EQ(v.bytes[0], 0x12);
}

TEST(vwBufViewer, SixteenMebibytesScrollToTheEndWithoutAWidgetPerByte)
{
    Viewer v(16u << 20, 0x00);
    v.bytes.back() = 0x7E;
    v.viewer.DataSize(qint64(v.bytes.size()));
    v.show([&](QDialog& d) {
        auto* view = child<HexView>(d, "HexView");
        view->resize(700, 400);
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(view->cursor(), qint64(v.bytes.size()) - 1);
        EXPECT_EQ(view->topRow(), view->verticalScrollBar()->maximum());
        EXPECT_EQ(view->verticalScrollBar()->maximum(), (16 << 20) / 16 - view->visibleRows());
        view->viewport()->repaint();
        EXPECT_LT(d.findChildren<QWidget*>().size(), 60);
        QTest::keyClicks(view, "7f");
        d.accept();
    });
    EXPECT_EQ(v.bytes.back(), 0x7F);
}

TEST(HexView, ClickingAndDraggingSelectsBytesInEitherColumn)
{
    std::vector<std::uint8_t> bytes(256, 0);
    HexEditModel model;
    model.attach(bytes);
    HexView view(model);
    view.resize(700, 300);
    view.show();
    // Find the points of two bytes by their drawn cells: the grid is a fixed-width font.
    const QFontMetrics fm(view.font());
    const int cw = fm.horizontalAdvance(QLatin1Char('0'));
    const int hexLeft = 4 + 10 * cw, asciiLeft = hexLeft + 49 * cw;
    const QPoint byte0x13(hexLeft + 3 * 3 * cw + cw / 2, fm.height() + fm.height() / 2);
    const QPoint byte0x25Ascii(asciiLeft + 5 * cw + cw / 2, 2 * fm.height() + fm.height() / 2);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, byte0x13);
    EXPECT_EQ(view.cursor(), 0x13);
    EXPECT_FALSE(view.asciiColumn());
    QMouseEvent drag(QEvent::MouseMove, byte0x25Ascii, view.viewport()->mapToGlobal(byte0x25Ascii), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drag);
    EXPECT_EQ(view.selectionFirst(), 0x13);
    EXPECT_EQ(view.selectionLast(), 0x25);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, byte0x25Ascii);
    EXPECT_TRUE(view.asciiColumn());
    QTest::keyClicks(&view, "Hi");
    EXPECT_EQ(bytes[0x25], 'H');
    EXPECT_EQ(bytes[0x26], 'i');
}
