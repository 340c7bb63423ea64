#pragma once
// The per-user settings store: text values addressed by section and key, kept
// in an INI file under the XDG config folder (~/.config/Tessaly/Tessaly.ini).
//
// Rules every caller relies on:
// - section and key names compare without regard to case; an existing
//   spelling is kept when a value is written again;
// - booleans are written "True"/"False" and read back in any case, or as
//   numbers (non-zero is true); numbers are written as decimal text;
// - every read names its default, returned for a missing key and for a value
//   that cannot be converted to the type asked for;
// - keys are never deleted;
// - sync() replaces the file as a whole (temporary file and rename), so a
//   crash during a save leaves the previous file intact;
// - only a regular file (or none yet) is used: a FIFO, a device node or a
//   folder at the path is refused at once and never read, waited on or
//   replaced; the store then reads its defaults and keeps this session's
//   values in memory only, and refusal() says why.
//
// Several stores on the same file within one process see each other's values
// (QSettings shares the file's contents while any of them is alive).

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>

class QSettings;

class SettingsStore {
public:
    // The per-user store; the path is worked out now, so that a changed
    // XDG_CONFIG_HOME (tests) is honoured.
    SettingsStore();
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    static QString userFilePath();
    QString filePath() const { return m_filePath; }
    // Empty when the file is used; otherwise a text for the operator saying
    // why it is not.
    QString refusal() const { return m_refusal; }

    bool contains(const QString& section, const QString& key) const;

    QString readText(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    // A 32-bit number; text that is not a number, or a number outside
    // [minValue, maxValue], reads as the default. A number with a fraction is
    // rounded to the nearest integer (halves to even).
    int readInt(const QString& section, const QString& key, int defaultValue,
                qint64 minValue = std::numeric_limits<qint32>::min(),
                qint64 maxValue = std::numeric_limits<qint32>::max()) const;
    // A 32-bit number used as unsigned (addresses). Negative text down to
    // -2147483648 is taken as the same 32 bits, as older signed writes left it.
    quint32 readUnsigned(const QString& section, const QString& key, quint32 defaultValue) const;

    void writeText(const QString& section, const QString& key, const QString& value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeInt(const QString& section, const QString& key, qint64 value);

    // Writes pending changes to the file. False when the file could not be
    // written (the previous file is then unchanged) or is refused.
    bool sync();

private:
    // The QSettings path ("Section/Key") of the value, in the spelling the
    // file already uses when it has one.
    QString storedPath(const QString& section, const QString& key) const;
    // Case-folded paths and sections to their stored spelling, built from the
    // file once and kept up to date by our own writes.
    void buildIndex() const;
    // The values, from the file or, for a refused file, from memory.
    bool has(const QString& path) const;
    QString valueText(const QString& path) const;

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings; // none for a refused file
    QString m_refusal;
    QHash<QString, QString> m_memory; // a refused file's values of this session
    mutable bool m_indexed = false;
    mutable QHash<QString, QString> m_pathIndex;
    mutable QHash<QString, QString> m_sectionIndex;
};
