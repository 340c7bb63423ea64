#include "DeviceDatabase.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return Statement(nullptr, &sqlite3_finalize);
    return Statement(stmt, &sqlite3_finalize);
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text) : QString();
}

// The rows of a table about devices (device_id first), read alongside the
// devices in the order of their ids: one pass over each table rather than a
// query per device.
class DeviceRows {
public:
    DeviceRows(sqlite3* db, const char* sql)
        : m_stmt(prepare(db, sql))
    {
        next();
    }
    explicit operator bool() const { return bool(m_stmt); }

    // Calls row with each row of the device id, in the table's order; rows of
    // ids before it (of no device) are passed over.
    template <typename Row>
    void forDevice(sqlite3_int64 id, const Row& row)
    {
        while (m_hasRow && sqlite3_column_int64(m_stmt.get(), 0) < id)
            next();
        while (m_hasRow && sqlite3_column_int64(m_stmt.get(), 0) == id) {
            row(m_stmt.get());
            next();
        }
    }

private:
    void next() { m_hasRow = m_stmt && sqlite3_step(m_stmt.get()) == SQLITE_ROW; }

    Statement m_stmt;
    bool m_hasRow = false;
};

// One setter per families column, so that overrides use the same names.
using Setter = std::function<void(DeviceInfo&, int)>;

const QMap<QString, Setter>& capabilitySetters()
{
    static const QMap<QString, Setter> setters = {
        {QStringLiteral("blank_value"), [](DeviceInfo& d, int v) { d.blankValue = v & 0xFF; }},
        {QStringLiteral("fuse_map"), [](DeviceInfo& d, int v) { d.fuseMap = v != 0; }},
        {QStringLiteral("program_ns_per_byte"), [](DeviceInfo& d, int v) { d.programNsPerByte = v; }},
        {QStringLiteral("erase_ms"), [](DeviceInfo& d, int v) { d.eraseMs = v; }},
        {QStringLiteral("has_range"), [](DeviceInfo& d, int v) { d.hasRange = v != 0; }},
        {QStringLiteral("has_byte_order"), [](DeviceInfo& d, int v) { d.hasByteOrder = v != 0; }},
        {QStringLiteral("has_sets"), [](DeviceInfo& d, int v) { d.hasSets = v != 0; }},
        {QStringLiteral("has_vectors"), [](DeviceInfo& d, int v) { d.hasVectors = v != 0; }},
        {QStringLiteral("can_blank_check"), [](DeviceInfo& d, int v) { d.canBlankCheck = v != 0; }},
        {QStringLiteral("can_erase"), [](DeviceInfo& d, int v) { d.canErase = v != 0; }},
        {QStringLiteral("can_secure"), [](DeviceInfo& d, int v) { d.canSecure = v != 0; }},
        {QStringLiteral("has_continuity"), [](DeviceInfo& d, int v) { d.hasContinuity = v != 0; }},
        {QStringLiteral("has_auto_continuity"), [](DeviceInfo& d, int v) { d.hasAutoContinuity = v != 0; }},
        {QStringLiteral("has_id_check"), [](DeviceInfo& d, int v) { d.hasIdCheck = v != 0; }},
        {QStringLiteral("can_read"), [](DeviceInfo& d, int v) { d.canRead = v != 0; }},
        {QStringLiteral("can_program"), [](DeviceInfo& d, int v) { d.canProgram = v != 0; }},
        {QStringLiteral("can_compare"), [](DeviceInfo& d, int v) { d.canCompare = v != 0; }},
        {QStringLiteral("no_plain_continuity"), [](DeviceInfo& d, int v) { d.noPlainContinuity = v != 0; }},
        {QStringLiteral("can_sum"), [](DeviceInfo& d, int v) { d.canSum = v != 0; }},
        {QStringLiteral("can_erase_and_blank"), [](DeviceInfo& d, int v) { d.canEraseAndBlank = v != 0; }},
        {QStringLiteral("main_operation_is_test"), [](DeviceInfo& d, int v) { d.mainOperationIsTest = v != 0; }},
        {QStringLiteral("verify_kind"), [](DeviceInfo& d, int v) { d.verifyKind = v; }},
        {QStringLiteral("can_verify_twice"), [](DeviceInfo& d, int v) { d.canVerifyTwice = v != 0; }},
        {QStringLiteral("can_test_twice"), [](DeviceInfo& d, int v) { d.canTestTwice = v != 0; }},
        {QStringLiteral("has_buffer_settings"), [](DeviceInfo& d, int v) { d.hasBufferSettings = v != 0; }},
        {QStringLiteral("secure_in_verify"), [](DeviceInfo& d, int v) { d.secureInVerify = v; }},
        {QStringLiteral("has_auto_range"), [](DeviceInfo& d, int v) { d.hasAutoRange = v != 0; }},
        {QStringLiteral("has_encryption"), [](DeviceInfo& d, int v) { d.hasEncryption = v != 0; }},
        {QStringLiteral("lock_blank_erase_row"), [](DeviceInfo& d, int v) { d.lockBlankEraseRow = v != 0; }},
        {QStringLiteral("stapl_mode"), [](DeviceInfo& d, int v) { d.staplMode = v != 0; }},
        {QStringLiteral("keep_file_type_after_edit"), [](DeviceInfo& d, int v) { d.keepFileTypeAfterEdit = v != 0; }},
        {QStringLiteral("vector_count"), [](DeviceInfo& d, int v) { d.vectorCount = v; }},
    };
    return setters;
}

} // namespace

bool DeviceDatabase::load(sqlite3* db, QString* error)
{
    m_devices.clear();
    auto fail = [&](const char* what) {
        if (error)
            *error = QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
        m_devices.clear();
        return false;
    };

    const auto& setters = capabilitySetters();
    // Family profiles: the setter of each column that has one, with the
    // family's value, found once rather than for every device.
    QMap<QString, std::vector<std::pair<const Setter*, int>>> families;
    {
        Statement stmt = prepare(db, "SELECT * FROM families");
        if (!stmt)
            return fail("families");
        const int columns = sqlite3_column_count(stmt.get());
        std::vector<const Setter*> columnSetters(std::size_t(columns), nullptr);
        for (int c = 0; c < columns; ++c)
            if (const auto setter = setters.constFind(QString::fromUtf8(sqlite3_column_name(stmt.get(), c)));
                setter != setters.constEnd())
                columnSetters[std::size_t(c)] = &*setter;
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            std::vector<std::pair<const Setter*, int>> profile;
            for (int c = 0; c < columns; ++c)
                if (columnSetters[std::size_t(c)])
                    profile.emplace_back(columnSetters[std::size_t(c)], sqlite3_column_int(stmt.get(), c));
            families.insert(columnText(stmt.get(), 0), std::move(profile));
        }
    }

    Statement devices = prepare(db,
                                "SELECT id, name, maker, package, family, size_bytes, width_bits, chip_id, pin_count "
                                "FROM devices ORDER BY id");
    // Each device's rows in the order of each table's key.
    DeviceRows overrides(db, "SELECT device_id, key, value FROM device_overrides ORDER BY device_id, key");
    DeviceRows security(db, "SELECT device_id, name FROM security_options ORDER BY device_id, n");
    DeviceRows entries(db, "SELECT device_id, name FROM execute_entries ORDER BY device_id, n");
    DeviceRows specials(db, "SELECT device_id, name, value FROM special_settings ORDER BY device_id, idx");
    DeviceRows values(db, "SELECT device_id, key, value FROM device_values ORDER BY device_id, key");
    if (!devices || !overrides || !security || !entries || !specials || !values)
        return fail("devices");

    while (sqlite3_step(devices.get()) == SQLITE_ROW) {
        const sqlite3_int64 id = sqlite3_column_int64(devices.get(), 0);
        DeviceInfo d;
        d.name = columnText(devices.get(), 1);
        d.maker = columnText(devices.get(), 2);
        d.package = columnText(devices.get(), 3);
        d.family = columnText(devices.get(), 4);
        d.size = sqlite3_column_int64(devices.get(), 5);
        d.widthBits = sqlite3_column_int(devices.get(), 6);
        d.chipId = QByteArray::fromHex(columnText(devices.get(), 7).toLatin1());
        d.pinCount = sqlite3_column_int(devices.get(), 8);

        const auto family = families.constFind(d.family);
        if (family == families.constEnd())
            return fail("unknown family");
        for (const auto& [setter, value] : *family)
            (*setter)(d, value);

        overrides.forDevice(id, [&](sqlite3_stmt* s) {
            if (const auto setter = setters.constFind(columnText(s, 1)); setter != setters.constEnd())
                (*setter)(d, columnText(s, 2).toInt());
        });
        security.forDevice(id, [&](sqlite3_stmt* s) { d.securityOptions << columnText(s, 1); });
        entries.forDevice(id, [&](sqlite3_stmt* s) { d.executeEntries << columnText(s, 1); });
        specials.forDevice(id, [&](sqlite3_stmt* s) {
            d.specialSettingNames << columnText(s, 1);
            d.specialSettingValues << columnText(s, 2);
        });
        values.forDevice(id, [&](sqlite3_stmt* s) { d.values.insert(columnText(s, 1), columnText(s, 2)); });
        m_devices.push_back(std::move(d));
    }
    return !m_devices.empty() || fail("no devices");
}

const DeviceInfo* DeviceDatabase::find(const QString& name) const
{
    const QString wanted = name.trimmed();
    for (const DeviceInfo& d : m_devices)
        if (d.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

std::vector<int> DeviceDatabase::search(const QString& text) const
{
    const QStringList terms = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(m_devices.size()); ++i) {
        const DeviceInfo& d = m_devices[i];
        const QString haystack = d.name + QLatin1Char(' ') + d.maker + QLatin1Char(' ') + d.package;
        bool all = true;
        for (const QString& term : terms)
            all = all && haystack.contains(term, Qt::CaseInsensitive);
        if (all)
            found.push_back(i);
    }
    return found;
}

QString deviceOrganization(const DeviceInfo& device, bool hex)
{
    if (!device.storesData())
        return QString();
    if (device.fuseMap)
        return (hex ? QString::number(device.size, 16).toUpper() : QString::number(device.size)) +
            QStringLiteral(" fuses");
    const qint64 units = device.size / device.unitBytes();
    QString count;
    if (hex)
        count = QString::number(units, 16).toUpper();
    else if (units >= 1024 * 1024 && units % (1024 * 1024) == 0)
        count = QString::number(units / (1024 * 1024)) + QLatin1Char('M');
    else if (units >= 1024 && units % 1024 == 0)
        count = QString::number(units / 1024) + QLatin1Char('K');
    else
        count = QString::number(units);
    return count + QStringLiteral(" x ") + QString::number(device.widthBits);
}
