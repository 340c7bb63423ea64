#include "DataPatternDialogs.h"

#include "frmBufferCmd.h"

DataPatternDialog::DataPatternDialog(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                                     std::function<QVariant()> viewBuffer, QWidget* parent)
    : m_dialog(std::make_unique<frmBufferCmd>(engine, settings, host, std::move(viewBuffer), parent))
{ }

DataPatternDialog::~DataPatternDialog() = default;

DataPatternStep DataPatternDialog::show()
{
    return m_dialog->run();
}
