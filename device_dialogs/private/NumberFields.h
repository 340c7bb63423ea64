#pragma once
// The address and value fields of the load and save dialogs: what the
// operator types is checked as it is typed, a refused entry gets the last
// accepted value back before the message, and a field emptied to type afresh
// gets its last value back when the operator leaves it.

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class ProgrammerEngine;
class QLineEdit;
class QObject;

// How a dialog judged a typed decimal entry.
enum class DecimalEntry { Accepted, OutOfRange, NotDecimal };

struct TypedNumberRule {
    // Judges a decimal entry and, when it is accepted, sets value. Each dialog asks the engine
    // its own way.
    std::function<DecimalEntry(const QString& text, qint64& value)> judgeDecimal;
    QString decimalRangeText; // shown for a decimal entry out of range
    qint64 hexLimit = -1;     // hex entries above it are out of range; -1: the field's length bounds them
    QString hexRangeText;
};

// Checks the text of a number field as the operator typed it in the shown radix. Empty text is
// let be. A refused entry gets restore() and then a message. Returns the accepted value.
std::optional<qint64> checkTypedNumber(ProgrammerEngine& engine, const QString& text, bool hex,
                                       const TypedNumberRule& rule, const std::function<void()>& restore);

// Checks field on every edit, and puts lastText() back into it when the operator leaves it empty.
void watchNumberField(QLineEdit* field, QObject* context, std::function<void()> check,
                      std::function<QString()> lastText);
