#include "frmProgram.h"

#include "ProgramHost.h"
#include "ProgrammerEngine.h"

frmProgram::frmProgram(ProgrammerEngine& engine, ProgramHost& host, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_host(host)
{
    setObjectName(QStringLiteral("frmProgram"));
    setWindowTitle(QStringLiteral("Tessaly"));
}

frmProgram::~frmProgram() = default;

// The procedures below are filled in by the programming-window work; until then
// they keep the callers' roads open and do nothing visible.
void frmProgram::UpdateFormCaption(bool) {}
void frmProgram::RefreshAll() {}
void frmProgram::Form_Resize() {}
void frmProgram::DisableCheckboxesAsNecessary() {}
void frmProgram::SaveCurrentComboBoxStrings() {}
void frmProgram::CheckNewComboBoxStringsAgainstOld(bool) {}
void frmProgram::Reload() {}
bool frmProgram::QueryUnload() { return true; }
