#pragma once
// What the data pattern dialogs need of the programming window: the record of
// where the buffer's contents came from, whether the buffer holds edits no
// file has, and a refresh of the window's lines and buttons. The main window
// hands in an adapter over the programming window; tests use a small fake.

struct BufferOrigin;

class DataPatternHost {
public:
    virtual ~DataPatternHost() = default;

    // Moved on by a load, an edit and a clear; the dialogs show its name and date.
    virtual BufferOrigin& bufferOrigin() = 0;
    // Set by an accepted edit; cleared by a confirmed load, a written save and a clear.
    virtual bool bufferDirty() const = 0;
    virtual void setBufferDirty(bool dirty) = 0;
    // Shows the settings object's data-pattern values on the programming window:
    // the device configuration options, the lines and the run buttons.
    virtual void RefreshProgramWindow() = 0;
};
