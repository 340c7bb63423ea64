#include "Prompter.h"

#include <cstdio>

namespace {

// Without windows (a program that set no default of its own) a box is written to standard
// error and answered as the operator's refusal would be: OK for a box with only OK, otherwise
// the cancelling choice.
class HeadlessPrompter final : public Prompter {
public:
    PromptAnswer message(const QString& text, const QString& title, PromptIcon, PromptButtons buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::YesNo: return PromptAnswer::No;
        case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
        default: return PromptAnswer::Cancel;
        }
    }
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override { return std::nullopt; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
};

HeadlessPrompter g_headless;
Prompter* g_default = nullptr;
Prompter* g_installed = nullptr;

} // namespace

Prompter& Prompter::instance()
{
    if (g_installed)
        return *g_installed;
    return g_default ? *g_default : g_headless;
}

void Prompter::install(Prompter* p)
{
    g_installed = p;
}

void Prompter::setDefault(Prompter* p)
{
    g_default = p;
}
