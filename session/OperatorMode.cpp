// The programming window's part of the Ledgerline modes.

#include "frmProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

// The device, data pattern, configuration and set controls, in the order they are switched.
std::array<QWidget*, 10> choiceControls(frmProgram& w)
{
    return {w.DeviceButton, w.txtDevice, w.FileButton, w.txtFile,    w.OptionsButton,
            w.txtOptions,   w.lblDatPos, w.cboDatPos,  w.lblBankNum, w.cboBankNum};
}

} // namespace

void frmProgram::ApplyOperatorModeControls()
{
    DisableCheckboxesAsNecessary();
    for (QWidget* w : choiceControls(*this))
        w->setEnabled(false);
    for (QComboBox* list : cboOperation)
        list->setEnabled(false);
    for (QCheckBox* box : Check1)
        box->setEnabled(false);
    RefreshAll();
}

void frmProgram::ApplySupervisorModeControls()
{
    for (QWidget* w : choiceControls(*this))
        w->setEnabled(true);
    RefreshAll();
}
