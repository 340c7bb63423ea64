#include "DataPatternDialogs.h"

#include "ModalRunner.h"
#include "frmBufferCmd.h"
#include "frmProgram.h"

#include <memory>

std::function<void(frmProgram&)> DataPatternDialogHook(ProgrammerEngine& engine, std::function<QVariant()> viewBuffer)
{
    // Created at the first showing and discarded once bOpen turns false.
    auto dialog = std::make_shared<std::unique_ptr<frmBufferCmd>>();
    return [&engine, viewBuffer = std::move(viewBuffer), dialog](frmProgram& program) {
        if (!*dialog)
            *dialog = std::make_unique<frmBufferCmd>(engine, program, viewBuffer, &program);
        runModal(**dialog);
        if (!program.bOpen)
            dialog->reset();
    };
}
