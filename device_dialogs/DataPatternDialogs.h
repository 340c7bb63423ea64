#pragma once
// The Data Pattern road as the programming window runs it: one frmBufferCmd
// per press of the Data Pattern button, shown again after every load until
// its OK or Cancel clears bOpen.

#include <QVariant>

#include <functional>

class ProgrammerEngine;
class frmProgram;

// What the main window puts into frmProgram::showDataPatternDialog.
// viewBuffer runs the buffer editor (the main window's ViewBuffer_Click).
std::function<void(frmProgram&)> DataPatternDialogHook(ProgrammerEngine& engine, std::function<QVariant()> viewBuffer);
