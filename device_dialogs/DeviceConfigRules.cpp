#include "DeviceConfigRules.h"

#include "ModuleHelpers.h"

bool SpecialSettingGetsButton(const QString& name)
{
    const QString upper = name.toUpper();
    return !name.isEmpty() && upper != QLatin1String("E-FIELD") && upper != QLatin1String("EFIELD");
}

ButtonRowLayout LayoutButtonRow(const DeviceConfigureOffer& offer)
{
    using namespace RowGeometry;
    ButtonRowLayout layout;
    int left = kMargin;
    const auto add = [&](const QString& name, const QString& caption, int index = -1) {
        layout.buttons.append(RowButton{name, caption, index, left});
        left += kButtonWidth + kSpacing;
    };
    for (int i = 0; i < offer.specialNames.size(); ++i)
        if (SpecialSettingGetsButton(offer.specialNames.at(i)))
            add(QStringLiteral("btnSpecial"), offer.specialNames.at(i), i);
    if (offer.vectors)
        add(QStringLiteral("btnVector"), QStringLiteral("&Vector"));
    if (offer.byteOrder)
        add(QStringLiteral("btnByteOrder"), QStringLiteral("&Byte Order"));
    if (offer.range)
        add(QStringLiteral("btnRange"), QStringLiteral("&Range"));
    if (offer.sets)
        add(QStringLiteral("btnArray"), QStringLiteral("&Set"));
    if (offer.bufferSettings)
        add(QStringLiteral("cmdBufferSettings"), QStringLiteral("B&uffer Settings"));
    add(QStringLiteral("btnDone"), QStringLiteral("&OK"));
    layout.width = layout.buttons.last().left + kButtonWidth + kRightMargin;
    return layout;
}

QString NumberText(qint64 value, bool hex)
{
    if (!hex)
        return QString::number(value);
    const QString digits = QString::number(qAbs(value), 16).toUpper();
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

qint64 FieldNumber(const QString& text, bool hex, qint64 last, const QString& prefix)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return last;
    if (hex) {
        if (t.startsWith(QLatin1Char('-')))
            return -HexTextToLong(prefix + t.mid(1));
        return HexTextToLong(prefix + t);
    }
    bool ok = false;
    const qint64 value = t.toLongLong(&ok);
    return ok ? value : last;
}

std::optional<QString> ConvertFieldText(const QString& text, bool toHex, qint64 limit)
{
    QString t = text.trimmed();
    // A negative offset keeps its sign in both formats.
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t = t.mid(1);
    bool ok = false;
    // The text is shown in the other format than the one asked for.
    const qint64 value = t.toLongLong(&ok, toHex ? 10 : 16);
    if (!ok || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) || value < 0 || value > limit)
        return std::nullopt;
    return NumberText(negative ? -value : value, toHex);
}
