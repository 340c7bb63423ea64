#pragma once
// The contract between the program and the buffer viewer (vwBufViewer): the
// hex editor the main window hosts, hidden, for the whole run and runs on the
// engine's buffer. main.cpp picks the implementation. Like the engine, the
// viewer raises its events on the UI thread, nested inside the call (ShowEditor)
// that caused them.

#include <QString>
#include <QVariant>
#include <QtGlobal>

class BufferViewerEvents {
public:
    virtual ~BufferViewerEvents() = default;
    // 9: the viewer hands the engine a value (the address it looks at); the
    // program answers 0 once the engine has it.
    virtual void ViewerValueChanged(const QVariant& value, QVariant& answer) = 0;
    // 10: the viewer asks for the engine's value at that address.
    virtual void ViewerValueRequested(QVariant& answer) = 0;
};

class BufferViewer {
public:
    virtual ~BufferViewer() = default;

    // The one receiver of the viewer's events (nullptr: events go unanswered).
    virtual void setEventSink(BufferViewerEvents* sink) = 0;

    // 0 while the editor is idle (the fuse road is open only then).
    virtual int ModeState() = 0;
    virtual bool UseDeviceSize() = 0;
    virtual void UseDeviceSize(bool on) = 0;
    // Bytes of data the editor works on; after acceptance, what it holds.
    virtual qint64 DataSize() = 0;
    virtual void DataSize(qint64 size) = 0;
    virtual qint64 DeviceSize() = 0;
    virtual void DeviceSize(qint64 size) = 0;
    // The byte the buffer holds where nothing was written.
    virtual void FillValue(int value) = 0;
    virtual void ViewFlags(int flags) = 0;
    // Attaches the buffer the engine shares under name; false when none is.
    virtual bool AttachBuffer(const QString& name) = 0;
    // 1: the operator may edit; anything else: view only.
    virtual void OpenMode(int mode) = 0;
    virtual bool HexDisplay() = 0;
    virtual void HexDisplay(bool hex) = 0;
    // 0: an erased device reads 00, 1: it reads FF.
    virtual void VirginDevice(int virgin) = 0;
    // Shows the editor modally: 1 = closed with acceptance, anything else = not.
    virtual int ShowEditor() = 0;
    virtual void Caption(const QString& caption) = 0;
};
