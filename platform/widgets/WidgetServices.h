#pragma once
// Message boxes, input prompts, file choosers (QMessageBox, QInputDialog,
// QFileDialog) and modal dialogs run with exec(): the program's default
// prompter and modal runner, installed once at start.

void installWidgetServices();
