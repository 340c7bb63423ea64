#pragma once
// Runs modal dialogs. The program's runner calls exec(); tests install a scripted one
// that fills and confirms the dialog without an event loop.

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted/Rejected).
    virtual int run(QDialog& dialog) = 0;

    // The installed runner, else the program's default (exec() once the widget services are
    // installed), else one that shows nothing and answers Rejected.
    static ModalRunner& instance();
    static void install(ModalRunner* runner); // nullptr restores the default
    static void setDefault(ModalRunner* runner);
};

// Shorthand: ModalRunner::instance().run(dialog).
int runModal(QDialog& dialog);
