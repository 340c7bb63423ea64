#include "WidgetServices.h"

#include "ModalRunner.h"
#include "Prompter.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

class WidgetPrompter final : public Prompter {
public:
    PromptAnswer message(const QString& text, const QString& title, PromptIcon icon, PromptButtons buttons) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        switch (icon) {
        case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
        case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case PromptIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
        }
        using B = QMessageBox::StandardButton;
        switch (buttons) {
        case PromptButtons::Ok: box.setStandardButtons(B::Ok); break;
        case PromptButtons::OkCancel: box.setStandardButtons(B::Ok | B::Cancel); break;
        case PromptButtons::YesNo: box.setStandardButtons(B::Yes | B::No); break;
        case PromptButtons::YesNoCancel: box.setStandardButtons(B::Yes | B::No | B::Cancel); break;
        case PromptButtons::RetryCancel: box.setStandardButtons(B::Retry | B::Cancel); break;
        case PromptButtons::AbortRetryIgnore: box.setStandardButtons(B::Abort | B::Retry | B::Ignore); break;
        }
        switch (box.exec()) {
        case B::Ok: return PromptAnswer::Ok;
        case B::Yes: return PromptAnswer::Yes;
        case B::No: return PromptAnswer::No;
        case B::Retry: return PromptAnswer::Retry;
        case B::Abort: return PromptAnswer::Abort;
        case B::Ignore: return PromptAnswer::Ignore;
        default: return PromptAnswer::Cancel;
        }
    }

    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                 bool secret) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                   secret ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    QString openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    }

    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override
    {
        // Overwrite questions are the caller's, with the system's own texts.
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }

    QString existingDirectory(const QString& title, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, folder);
    }
};

class ExecRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace

void installWidgetServices()
{
    static WidgetPrompter prompter;
    static ExecRunner runner;
    Prompter::setDefault(&prompter);
    ModalRunner::setDefault(&runner);
}
