#include "RadixFields.h"

#include "DeviceConfigRules.h"
#include "NumberFields.h"
#include "ProgrammerEngine.h"

#include <QLineEdit>

RadixFields::RadixFields(ProgrammerEngine& engine, const Rule& rule, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_rule(rule)
{ }

void RadixFields::add(QLineEdit* field, qint64 value)
{
    m_fields.append(field);
    m_last.insert(field, value);
    watchNumberField(
        field, this, [this, field] { check(field); }, [this, field] { return NumberText(m_last.value(field), m_hex); });
}

void RadixFields::showIn(bool hex)
{
    m_hex = hex;
    const bool wasLoading = loading;
    loading = true;
    for (QLineEdit* field : m_fields) {
        field->setMaxLength(hex ? m_rule.hexLength : m_rule.decimalLength);
        field->setText(NumberText(m_last.value(field), hex));
    }
    loading = wasLoading;
}

void RadixFields::set(QLineEdit* field, qint64 value)
{
    m_last.insert(field, value);
    const bool wasLoading = loading;
    loading = true;
    field->setText(NumberText(value, m_hex));
    loading = wasLoading;
}

qint64 RadixFields::value(QLineEdit* field, const QString& prefix) const
{
    return FieldNumber(field->text(), m_hex, m_last.value(field), prefix);
}

bool RadixFields::switchTo(bool hex, const std::function<void()>& failed)
{
    if (hex == m_hex)
        return true;
    bool allConverted = true;
    QHash<QLineEdit*, QString> texts;
    for (QLineEdit* field : m_fields) {
        const std::optional<QString> text = ConvertFieldText(field->text(), hex, kMaxDeviceAddress);
        if (text) {
            texts.insert(field, *text);
            m_last.insert(field, FieldNumber(*text, hex, m_last.value(field)));
        } else {
            texts.insert(field, NumberText(m_last.value(field), hex));
            allConverted = false;
        }
    }
    m_hex = hex;
    loading = true;
    for (QLineEdit* field : m_fields) {
        field->setMaxLength(hex ? m_rule.hexLength : m_rule.decimalLength);
        field->setText(texts.value(field));
    }
    loading = false;
    if (!allConverted && failed)
        failed();
    return allConverted;
}

void RadixFields::check(QLineEdit* field)
{
    if (loading)
        return;
    QString text = field->text().trimmed();
    const bool negative = m_rule.allowNegative && !m_hex && text.startsWith(QLatin1Char('-'));
    if (negative) {
        text = text.mid(1);
        if (text.isEmpty())
            return; // the sign typed first
    }
    TypedNumberRule rule;
    rule.judgeDecimal = [this](const QString& t, qint64& value) {
        if (!m_engine.IsDecimalText(t))
            return DecimalEntry::NotDecimal;
        value = t.trimmed().toLongLong();
        return value > m_rule.decimalLimit ? DecimalEntry::OutOfRange : DecimalEntry::Accepted;
    };
    rule.decimalRangeText = QStringLiteral("You must enter a value between 0 and %1").arg(m_rule.decimalLimit);
    // The field's length bounds a hexadecimal entry.
    const auto value = checkTypedNumber(m_engine, text, m_hex, rule, [this, field] {
        loading = true;
        field->setText(NumberText(m_last.value(field), m_hex));
        loading = false;
    });
    if (value)
        m_last.insert(field, negative ? -*value : *value);
}
