#include "QuantityRules.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

QuantityEntry ReadQuantity(const QString& text)
{
    if (text.isEmpty())
        return {QuantityEntry::Kind::Empty, 0};
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?)(\d+\.?\d*|\.\d+)(?:[eE]([+-]?)\d+)?\s*$)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return {QuantityEntry::Kind::Illegal, 0};
    // Compared as a double before it is stored, so no text overflows the quantity.
    bool ok = false;
    double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) // beyond the range of a double: huge, or tiny with a negative exponent
        value = match.captured(3) == QLatin1String("-") ? 0.0
            : match.captured(1) == QLatin1String("-")   ? -HUGE_VAL
                                                        : HUGE_VAL;
    if (value > 65535.0)
        return {QuantityEntry::Kind::TooLarge, 65535};
    // Only the upper bound is checked here; the run decides what below 1 means.
    const int quantity = value < -2147483648.0 ? std::numeric_limits<int>::min() : int(std::nearbyint(value));
    return {QuantityEntry::Kind::Accepted, quantity};
}

double NumericPrefix(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(0).trimmed(), &ok);
    return ok ? value : 0;
}
