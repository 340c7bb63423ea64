#include "ScriptedPrompter.h"

PromptAnswer ScriptedPrompter::message(const QString& text, const QString& title, PromptIcon icon,
                                       PromptButtons buttons)
{
    m_records.append({QStringLiteral("message"), title, text, icon, buttons});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Retry;
    case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
    default: return PromptAnswer::Ok;
    }
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title, const QString& initial,
                                               bool)
{
    m_records.append({QStringLiteral("input"), title, prompt, PromptIcon::None, PromptButtons::OkCancel});
    if (!m_inputs.isEmpty())
        return m_inputs.dequeue();
    return initial;
}

QString ScriptedPrompter::openFileName(const QString& title, const QString& folder, const QString&)
{
    m_records.append({QStringLiteral("open"), title, folder, PromptIcon::None, PromptButtons::OkCancel});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedPrompter::saveFileName(const QString& title, const QString& suggested, const QString&)
{
    m_records.append({QStringLiteral("save"), title, suggested, PromptIcon::None, PromptButtons::OkCancel});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedPrompter::existingDirectory(const QString& title, const QString& folder)
{
    m_records.append({QStringLiteral("directory"), title, folder, PromptIcon::None, PromptButtons::OkCancel});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QList<PromptRecord> ScriptedPrompter::messages() const
{
    QList<PromptRecord> out;
    for (const PromptRecord& r : m_records)
        if (r.kind == QLatin1String("message"))
            out << r;
    return out;
}

QStringList ScriptedPrompter::messageTexts() const
{
    QStringList out;
    for (const PromptRecord& r : messages())
        out << r.text;
    return out;
}

void ScriptedPrompter::reset()
{
    m_records.clear();
    m_answers.clear();
    m_inputs.clear();
    m_files.clear();
}
