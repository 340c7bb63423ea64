#pragma once
// The Serialization dialog: none, simple or complex serialization and their
// settings, read from the engine when it opens and handed to it in one call
// on OK. It does not block its owner window.

class ProgrammerEngine;
class QDialog;
class QWidget;

// Shows the dialog owned by owner with the kind selected first (0 simple,
// 1 complex, 2 none); isConcurrent tells whether the programmer has several
// sites. The dialog deletes itself when it closes.
QDialog* OpenSerializationDialog(ProgrammerEngine& engine, int serialTypeDefault, bool isConcurrent, QWidget* owner);
