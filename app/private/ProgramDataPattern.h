#pragma once
// The programming window as the data pattern dialogs see it, and the Data
// Pattern hook the main window installs on the window: each call shows the
// Data Pattern dialog once and turns how it ended into the window's bOpen,
// bOK and FileType.

#include "DataPatternDialogs.h"
#include "DataPatternHost.h"
#include "frmProgram.h"

#include <QVariant>

#include <functional>
#include <memory>

class ProgramDataPatternHost final : public DataPatternHost {
public:
    explicit ProgramDataPatternHost(frmProgram& program)
        : m_program(program)
    { }

    BufferOrigin& bufferOrigin() override { return m_program.bufferOrigin(); }
    bool bufferDirty() const override { return m_program.bBufferDirty; }
    void setBufferDirty(bool dirty) override { m_program.bBufferDirty = dirty; }
    void RefreshProgramWindow() override
    {
        m_program.SetDeviceConfigureOptions();
        m_program.SetDisplayInfo();
        m_program.SetButtonStates();
    }

private:
    frmProgram& m_program;
};

// What the main window puts into frmProgram::showDataPatternDialog. The dialog
// is created at the first showing and discarded once OK or Cancel ended it.
// viewBuffer runs the buffer editor (the main window's ViewBuffer_Click).
inline std::function<void(frmProgram&)> DataPatternDialogHook(ProgrammerEngine& engine,
                                                              std::function<QVariant()> viewBuffer)
{
    struct Open {
        Open(frmProgram& program, ProgrammerEngine& engine, const std::function<QVariant()>& viewBuffer)
            : host(program)
            , dialog(engine, program.pgmrData(), host, viewBuffer, &program)
        { }
        ProgramDataPatternHost host;
        DataPatternDialog dialog;
    };
    auto open = std::make_shared<std::unique_ptr<Open>>();
    return [&engine, viewBuffer = std::move(viewBuffer), open](frmProgram& program) {
        if (!*open)
            *open = std::make_unique<Open>(program, engine, viewBuffer);
        const DataPatternStep step = (*open)->dialog.show();
        if (step.load) {
            program.bOK = true;
            program.FileType = step.load->fileType;
        }
        if (!step.open) {
            program.bOpen = false;
            open->reset();
        }
    };
}
