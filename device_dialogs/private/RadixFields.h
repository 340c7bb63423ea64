#pragma once
// The number fields of a device configuration dialog that shows numbers in
// decimal or hexadecimal: each keeps its last accepted value, every edit is
// checked as it is typed (a refused entry gets the last accepted value back
// before the message), and a change of the display format converts them all.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class ProgrammerEngine;
class QLineEdit;

class RadixFields : public QObject {
    Q_OBJECT
public:
    struct Rule {
        qint64 decimalLimit = 0; // highest decimal entry
        int decimalLength = 9;   // field lengths in each format
        int hexLength = 7;
        bool allowNegative = false; // a "-" in front of a decimal entry
    };

    RadixFields(ProgrammerEngine& engine, const Rule& rule, QObject* parent);

    // Adds a field; its value is shown once the format is set.
    void add(QLineEdit* field, qint64 value);
    bool hex() const { return m_hex; }
    // Sets the format and shows every field's last accepted value in it.
    void showIn(bool hex);
    // Shows value in the field and makes it the last accepted one.
    void set(QLineEdit* field, qint64 value);
    qint64 last(QLineEdit* field) const { return m_last.value(field); }
    // The number the field holds now (prefix in front of hexadecimal text for HexTextToLong).
    qint64 value(QLineEdit* field, const QString& prefix = QStringLiteral("&H")) const;
    // Converts every field to the other format. A field that cannot be converted shows its last
    // accepted value and calls failed (once per switch). Returns false when one failed.
    bool switchTo(bool hex, const std::function<void()>& failed);

    // While true, edits are not checked (the dialog fills its own fields).
    bool loading = false;

private:
    void check(QLineEdit* field);

    ProgrammerEngine& m_engine;
    Rule m_rule;
    bool m_hex = false;
    QList<QLineEdit*> m_fields;
    QHash<QLineEdit*, qint64> m_last;
};
