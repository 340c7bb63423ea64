#include "MarkerTransfer.h"

#include "HandlerMarker.h"
#include "ProgrammerEngine.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using Get = QString (ProgrammerEngine::*)();
using Set = void (ProgrammerEngine::*)(const QString&);
using LineGet = QString (ProgrammerEngine::*)(int);
using LineSet = void (ProgrammerEngine::*)(int, const QString&);
using Pass = void (HandlerMarkerTarget::*)(double);
using LinePass = void (HandlerMarkerTarget::*)(int, double);

const QString kZero = QStringLiteral("0");

// The engine's text of a setting; an empty one is given fallback first.
QString filled(ProgrammerEngine& engine, Get get, Set set, const QString& fallback)
{
    QString value = (engine.*get)();
    if (value.isEmpty()) {
        value = fallback;
        (engine.*set)(value);
    }
    return value;
}

QString filled(ProgrammerEngine& engine, int line, LineGet get, LineSet set)
{
    QString value = (engine.*get)(line);
    if (value.isEmpty()) {
        value = kZero;
        (engine.*set)(line, value);
    }
    return value;
}

// A setting's text as a number, read the same way on every machine: decimal
// point, no group separators. Infinities and NaN are no marker setting.
std::optional<double> markerNumber(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// As a 32-bit integer: rounded to the nearest, halves to the even one (the
// default rounding mode), and only inside the 32-bit range.
std::optional<qint32> markerInteger(const QString& text)
{
    const std::optional<double> number = markerNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

void pass(HandlerMarkerTarget& target, Pass member, const QString& text)
{
    if (const std::optional<double> number = markerNumber(text))
        (target.*member)(*number);
}

void pass(HandlerMarkerTarget& target, LinePass member, int line, const QString& text)
{
    if (const std::optional<double> number = markerNumber(text))
        (target.*member)(line, *number);
}

} // namespace

void PassMarkerSettings(ProgrammerEngine& engine, HandlerMarkerTarget& target)
{
    using E = ProgrammerEngine;
    const QString value87 = filled(engine, &E::MarkerValue87, &E::MarkerValue87, kZero);
    const QString value88 = filled(engine, &E::MarkerValue88, &E::MarkerValue88, kZero);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue24, value87);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue23, value88);

    for (int line = 0; line < 3; ++line) {
        const QString value291 = filled(engine, line, &E::MarkerLineValue291, &E::MarkerLineValue291);
        const QString value289 = filled(engine, line, &E::MarkerLineValue289, &E::MarkerLineValue289);
        const QString value290 = filled(engine, line, &E::MarkerLineValue290, &E::MarkerLineValue290);
        const QString value292 = filled(engine, line, &E::MarkerLineValue292, &E::MarkerLineValue292);
        if (const std::optional<qint32> angle = markerInteger(value291))
            target.SkuaMarkerLineValue72(line, *angle);
        pass(target, &HandlerMarkerTarget::SkuaMarkerLineValue71, line, value289);
        pass(target, &HandlerMarkerTarget::SkuaMarkerLineValue74, line, value290);
        pass(target, &HandlerMarkerTarget::SkuaMarkerLineValue73, line, value292);
    }
}

void PassMarkerDefaults(ProgrammerEngine& engine, HandlerMarkerTarget& target)
{
    using E = ProgrammerEngine;
    const QString editFlag = filled(engine, &E::MarkerEditFlag, &E::MarkerEditFlag, QStringLiteral("N"));
    const QString value123 = filled(engine, &E::MarkerValue123, &E::MarkerValue123, QStringLiteral("4"));
    const QString value124 = filled(engine, &E::MarkerValue124, &E::MarkerValue124, QStringLiteral("15"));
    const QString value125 = filled(engine, &E::MarkerValue125, &E::MarkerValue125, QStringLiteral("0.0"));
    const QString value129 = filled(engine, &E::MarkerValue129, &E::MarkerValue129, QStringLiteral("0.0"));
    const QString value126 = filled(engine, &E::MarkerValue126, &E::MarkerValue126, QStringLiteral("0.001"));
    const QString value127 = filled(engine, &E::MarkerValue127, &E::MarkerValue127, QStringLiteral("0.001"));
    // The marker keeps this one for itself; it only needs its default.
    filled(engine, &E::MarkerValue128, &E::MarkerValue128, kZero);

    target.SkuaEraseBeforeMark(editFlag == QLatin1String("Y"));
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue30, value124);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue29, value123);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue31, value125);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue32, value129);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue33, value126);
    pass(target, &HandlerMarkerTarget::SkuaMarkerValue34, value127);
}
