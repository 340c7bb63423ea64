#pragma once
// Runs modal dialogs. The real runner calls exec(); tests install a scripted one
// that fills and confirms the dialog without an event loop.

class QDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted/Rejected).
    virtual int run(QDialog& dialog) = 0;

    static ModalRunner& instance();
    static void install(ModalRunner* runner); // nullptr restores the real one
};

// Shorthand: ModalRunner::instance().run(dialog).
int runModal(QDialog& dialog);
