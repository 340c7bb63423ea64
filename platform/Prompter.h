#pragma once
// Every message box, question, input prompt and file chooser of the program goes
// through the installed Prompter, so that tests can script the answers.

#include <QString>
#include <optional>

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message box with the exact title and text; the text is shown as plain text.
    virtual PromptAnswer message(const QString& text, const QString& title, PromptIcon icon,
                                 PromptButtons buttons = PromptButtons::Ok) = 0;
    // A one-line input prompt; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial = {},
                                         bool secret = false) = 0;
    // File and folder choosers; empty text when cancelled. Filters use Qt's form
    // ("Text Files (*.txt);;All Files (*)").
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& title, const QString& suggested, const QString& filter) = 0;
    virtual QString existingDirectory(const QString& title, const QString& folder) = 0;

    // The installed prompter, else the program's default (message boxes and file dialogs once
    // the widget services are installed), else one that writes to standard error and cancels.
    static Prompter& instance();
    // Installs p (not owned) over the default; nullptr restores the default.
    static void install(Prompter* p);
    // The program's own prompter (not owned), used whenever none is installed.
    static void setDefault(Prompter* p);
};

// Shorthand for the common one-button box.
inline void showMessage(const QString& text, const QString& title, PromptIcon icon)
{
    Prompter::instance().message(text, title, icon, PromptButtons::Ok);
}
