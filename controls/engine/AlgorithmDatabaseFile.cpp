#include "AlgorithmDatabaseFile.h"

#include <QFile>

#include <sqlite3.h>

namespace {

std::optional<int> readMetaInt(sqlite3* db, const char* key)
{
    sqlite3_stmt* stmt = nullptr;
    std::optional<int> value;
    if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
}

// The database opened read-only, closed when this goes.
class ReadOnlyDatabase {
public:
    explicit ReadOnlyDatabase(const QString& path)
    {
        if (!path.isEmpty() &&
            sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~ReadOnlyDatabase() { sqlite3_close(m_db); }
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

AlgorithmDatabaseRead readAlgorithmDatabase(const QString& path, int schemaVersion)
{
    AlgorithmDatabaseRead read;
    if (path.isEmpty())
        return read;
    const ReadOnlyDatabase db(path);
    const std::optional<int> schema = db.handle() ? readMetaInt(db.handle(), "schema_version") : std::nullopt;
    if (!schema) {
        read.result = kDatabaseUnreadable;
        return read;
    }
    if (*schema != schemaVersion) {
        read.result = kDatabaseVersionMismatch;
        return read;
    }
    read.revision = readMetaInt(db.handle(), "revision");
    read.result = read.devices.load(db.handle()) ? 0 : kDatabaseUnreadable;
    return read;
}

std::optional<int> readAlgorithmDatabaseRevision(const QString& path)
{
    const ReadOnlyDatabase db(path);
    return db.handle() ? readMetaInt(db.handle(), "revision") : std::nullopt;
}
