// Label printing: the automated handler's label requests carried out in the
// label editor.

#include "frmMain.h"

void frmMain::InitLabelerPrint(const QString&) { }
void frmMain::SetLabelerText(const QString&) { }
QString frmMain::GetLabelText()
{
    return {};
}
void frmMain::MoveLabelText(int) { }
void frmMain::OpenLabelFile(const QString&) { }
void frmMain::PrintLabel() { }
void frmMain::SaveLabelFile() { }
void frmMain::ExitPrintApp() { }
