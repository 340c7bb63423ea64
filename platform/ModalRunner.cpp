#include "ModalRunner.h"

namespace {

// Without windows (a program that set no default of its own) no dialog can be shown; it
// counts as cancelled.
class HeadlessRunner final : public ModalRunner {
public:
    int run(QDialog&) override { return 0; }
};

HeadlessRunner g_headless;
ModalRunner* g_default = nullptr;
ModalRunner* g_installed = nullptr;

} // namespace

ModalRunner& ModalRunner::instance()
{
    if (g_installed)
        return *g_installed;
    return g_default ? *g_default : g_headless;
}

void ModalRunner::install(ModalRunner* runner)
{
    g_installed = runner;
}

void ModalRunner::setDefault(ModalRunner* runner)
{
    g_default = runner;
}

int runModal(QDialog& dialog)
{
    return ModalRunner::instance().run(dialog);
}
