#include "ModalRunner.h"

#include <QDialog>

namespace {

class ExecRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner g_execRunner;
ModalRunner* g_installed = nullptr;

} // namespace

ModalRunner& ModalRunner::instance()
{
    return g_installed ? *g_installed : g_execRunner;
}

void ModalRunner::install(ModalRunner* runner)
{
    g_installed = runner;
}

int runModal(QDialog& dialog)
{
    return ModalRunner::instance().run(dialog);
}
