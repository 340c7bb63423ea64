#include "NumberFields.h"

#include "ModuleHelpers.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

#include <QLineEdit>

std::optional<qint64> checkTypedNumber(ProgrammerEngine& engine, const QString& text, bool hex,
                                       const TypedNumberRule& rule, const std::function<void()>& restore)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    auto refuse = [&](const QString& message, const QString& title) {
        restore();
        showMessage(message, title, PromptIcon::Error);
        return std::nullopt;
    };
    if (!hex) {
        qint64 value = 0;
        switch (rule.judgeDecimal(text, value)) {
        case DecimalEntry::Accepted: return value;
        case DecimalEntry::OutOfRange: return refuse(rule.decimalRangeText, QStringLiteral("Out of Range Error"));
        case DecimalEntry::NotDecimal: break;
        }
        return refuse(QStringLiteral("You must enter a valid decimal number!"), QStringLiteral("Input Error"));
    }
    if (engine.IsHexText(text)) {
        const qint64 value = HexTextToLong(QStringLiteral("&H") + text.trimmed());
        if (rule.hexLimit >= 0 && value > rule.hexLimit)
            return refuse(rule.hexRangeText, QStringLiteral("Out of Range Error"));
        return value;
    }
    return refuse(QStringLiteral("You must enter a valid hexadecimal number!"), QStringLiteral("Input Error"));
}

void watchNumberField(QLineEdit* field, QObject* context, std::function<void()> check,
                      std::function<QString()> lastText)
{
    QObject::connect(field, &QLineEdit::textEdited, context, std::move(check));
    QObject::connect(field, &QLineEdit::editingFinished, context, [field, lastText = std::move(lastText)] {
        if (field->text().trimmed().isEmpty())
            field->setText(lastText());
    });
}
