#include "SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

const QLatin1Char kSeparator('/');

// A number in the store's text: an optional sign and digits, or a real number
// in C-locale form; blanks around it are allowed. Reals are rounded half to even.
std::optional<qint64> parseNumber(const QString& raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok, 10);
    if (ok)
        return qint64(whole);
    const double real = text.toDouble(&ok);
    if (!ok || !std::isfinite(real) || std::fabs(real) > 9.0e18)
        return std::nullopt;
    return qint64(std::nearbyint(real));
}

QString variantText(const QVariant& value)
{
    // An unquoted hand-written value with commas comes back split into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// Something other than a regular file at the path (a FIFO, a device node, a
// folder). Looked at without opening it: opening a FIFO waits for a writer.
bool isNoRegularFile(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(userFilePath())
{ }

SettingsStore::SettingsStore(const QString& filePath)
    : m_filePath(filePath)
{
    if (isNoRegularFile(filePath)) {
        m_refusal = QStringLiteral("The settings file %1 is not a regular file and is not used.").arg(filePath);
        return;
    }
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    // Never fall back to rewriting the file in place: a crash then would leave
    // a torn file behind.
    m_settings->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore()
{
    // Nothing is written here on purpose beyond what QSettings flushes itself:
    // callers sync at the moments the program saves.
}

QString SettingsStore::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/Tessaly/Tessaly.ini");
}

void SettingsStore::buildIndex() const
{
    m_pathIndex.clear();
    m_sectionIndex.clear();
    const QStringList keys = m_settings ? m_settings->allKeys() : QStringList(m_memory.keyBegin(), m_memory.keyEnd());
    for (const QString& path : keys) {
        m_pathIndex.insert(path.toCaseFolded(), path);
        const qsizetype cut = path.indexOf(kSeparator);
        if (cut > 0)
            m_sectionIndex.insert(path.left(cut).toCaseFolded(), path.left(cut));
    }
    m_indexed = true;
}

QString SettingsStore::storedPath(const QString& section, const QString& key) const
{
    if (!m_indexed)
        buildIndex();
    const QString wanted = section + kSeparator + key;
    const auto found = m_pathIndex.constFind(wanted.toCaseFolded());
    if (found != m_pathIndex.constEnd())
        return *found;
    return m_sectionIndex.value(section.toCaseFolded(), section) + kSeparator + key;
}

bool SettingsStore::has(const QString& path) const
{
    return m_settings ? m_settings->contains(path) : m_memory.contains(path);
}

QString SettingsStore::valueText(const QString& path) const
{
    return m_settings ? variantText(m_settings->value(path)) : m_memory.value(path);
}

bool SettingsStore::contains(const QString& section, const QString& key) const
{
    return has(storedPath(section, key));
}

QString SettingsStore::readText(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString path = storedPath(section, key);
    if (!has(path))
        return defaultValue;
    return valueText(path);
}

bool SettingsStore::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    const QString path = storedPath(section, key);
    if (!has(path))
        return defaultValue;
    const QString text = valueText(path).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && std::isfinite(number))
        return number != 0.0;
    return defaultValue;
}

int SettingsStore::readInt(const QString& section, const QString& key, int defaultValue, qint64 minValue,
                           qint64 maxValue) const
{
    const QString path = storedPath(section, key);
    if (!has(path))
        return defaultValue;
    const std::optional<qint64> number = parseNumber(valueText(path));
    if (!number || *number < minValue || *number > maxValue || *number < std::numeric_limits<qint32>::min() ||
        *number > std::numeric_limits<qint32>::max())
        return defaultValue;
    return int(*number);
}

quint32 SettingsStore::readUnsigned(const QString& section, const QString& key, quint32 defaultValue) const
{
    const QString path = storedPath(section, key);
    if (!has(path))
        return defaultValue;
    const std::optional<qint64> number = parseNumber(valueText(path));
    if (!number || *number < std::numeric_limits<qint32>::min() || *number > std::numeric_limits<quint32>::max())
        return defaultValue;
    return quint32(*number);
}

void SettingsStore::writeText(const QString& section, const QString& key, const QString& value)
{
    const QString path = storedPath(section, key);
    if (m_settings)
        m_settings->setValue(path, value);
    else
        m_memory.insert(path, value);
    m_pathIndex.insert(path.toCaseFolded(), path);
    const qsizetype cut = path.indexOf(kSeparator);
    m_sectionIndex.insert(path.left(cut).toCaseFolded(), path.left(cut));
}

void SettingsStore::writeBool(const QString& section, const QString& key, bool value)
{
    writeText(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void SettingsStore::writeInt(const QString& section, const QString& key, qint64 value)
{
    writeText(section, key, QString::number(value));
}

bool SettingsStore::sync()
{
    // Saving reads the file again first: a FIFO put there meanwhile would
    // hold the program up, and the save would replace it.
    if (!m_settings || isNoRegularFile(m_filePath))
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
