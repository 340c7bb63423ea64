#pragma once
// What an option row's code means to the engine, the operation code a tab runs
// with, and the option text an extra operation is given.

#include "OptionRow.h"

#include <QString>
#include <QtGlobal>

class ProgrammerEngine;

// Pushes the engine settings of one row's code (on = the row's check box is
// not off), the code-family rules included. defaultBufferValue is the stored
// fill value that "Clear Buffer First" hands to the engine.
void ApplyOptionCode(ProgrammerEngine& engine, qint32 code, bool on, int defaultBufferValue);

// The code given to RunOperation for the current operation and its rows.
int OperationCode(int operation, const OptionRows& rows);

// "@" + caption + ":" and, per visible row, "<1-based item>," when checked, else "0,".
QString BuildExtraOptionString(const QString& caption, const OptionRows& rows);

// Only the letters A-Z and a-z of text.
QString LettersOnly(const QString& text);
