#pragma once

#include "QtPrinters.h"
// A prompter for tests: records every box and prompt, answers from queues.
// A box with nothing queued gets its first button (OK / Yes / Retry / Abort).

#include "Prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

struct PromptRecord {
    QString kind; // "message", "input", "open", "save", "directory"
    QString title;
    QString text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
};

class ScriptedPrompter : public Prompter {
public:
    PromptAnswer message(const QString& text, const QString& title, PromptIcon icon, PromptButtons buttons) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                 bool secret) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    QString existingDirectory(const QString& title, const QString& folder) override;

    void queueAnswer(PromptAnswer a) { m_answers.enqueue(a); }
    void queueInput(std::optional<QString> text) { m_inputs.enqueue(std::move(text)); }
    void queueFileName(const QString& path) { m_files.enqueue(path); }

    const QList<PromptRecord>& records() const { return m_records; }
    QList<PromptRecord> messages() const;
    // The texts of the message boxes, in order.
    QStringList messageTexts() const;
    void reset();

private:
    QList<PromptRecord> m_records;
    QQueue<PromptAnswer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
};

// The prompter installed by the test main.
ScriptedPrompter& testPrompter();
