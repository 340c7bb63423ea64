#pragma once
// Closes every window a benchmark's run opens modally (the Job Summary at the
// end of a run) at once, as accepted, so the run goes on without a person.

#include "ModalRunner.h"

#include <QDialog>

class ClosingRunner : public ModalRunner {
public:
    int run(QDialog&) override { return QDialog::Accepted; }
};
