#include "VirtualChip.h"

#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>

namespace {

constexpr QByteArrayView kMagic = "TESSALY-CHIP 1\n";

struct FaultName {
    ChipFault fault;
    const char* name;
};

constexpr FaultName kFaultNames[] = {
    {ChipFault::None, "none"},          {ChipFault::Missing, "missing"},       {ChipFault::WrongDevice, "wrong-device"},
    {ChipFault::StuckBit, "stuck-bit"}, {ChipFault::OpenPin, "open-pin"},      {ChipFault::WornOut, "worn-out"},
    {ChipFault::Shorted, "shorted"},    {ChipFault::Functional, "functional"},
};

} // namespace

QString chipFaultName(ChipFault fault)
{
    for (const auto& f : kFaultNames)
        if (f.fault == fault)
            return QString::fromLatin1(f.name);
    return QStringLiteral("none");
}

ChipFault chipFaultFromName(const QString& name, bool* ok)
{
    for (const auto& f : kFaultNames)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return f.fault;
        }
    if (ok)
        *ok = false;
    return ChipFault::None;
}

QString SocketStore::folder()
{
    return Paths::dataRoot() + QStringLiteral("/DemoEngine/sockets");
}

QString SocketStore::fileOf(int socket, int position, int bank)
{
    if (position == 0 && bank == 0)
        return folder() + QStringLiteral("/socket%1.chip").arg(socket);
    return folder() + QStringLiteral("/socket%1-p%2-b%3.chip").arg(socket).arg(position).arg(bank);
}

namespace {

// Opens a chip file and reads its header into chip, leaving the file at the
// start of the contents; the size of the contents, or -1 when it is no chip
// file (then chip is left empty).
qint64 readHeader(QFile& file, VirtualChip& chip)
{
    chip = VirtualChip();
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The header is short; the contents follow it.
    const QByteArray head = file.peek(4096);
    if (!head.startsWith(kMagic.toByteArray()))
        return -1;
    const int end = head.indexOf("\n\n");
    if (end < 0)
        return -1;
    qint64 size = -1;
    for (const QByteArray& line : head.mid(kMagic.size(), end - kMagic.size()).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "device")
            chip.device = QString::fromUtf8(value);
        else if (key == "fault")
            chip.fault = chipFaultFromName(QString::fromLatin1(value));
        else if (key == "secured")
            chip.secured = value == "1";
        else if (key == "security-option")
            chip.securityOption = value.toInt();
        else if (key == "encrypted")
            chip.encrypted = value == "1";
        else if (key == "program-cycles")
            chip.programCycles = value.toUInt();
        else if (key == "size")
            size = value.toLongLong();
    }
    const qint64 dataStart = end + 2;
    if (size < 0 || size != file.size() - dataStart || !file.seek(dataStart)) {
        chip = VirtualChip();
        return -1;
    }
    return size;
}

QByteArray headerOf(const VirtualChip& chip, qint64 size)
{
    QByteArray header = kMagic.toByteArray();
    header += "device=" + chip.device.toUtf8() + '\n';
    header += "fault=" + chipFaultName(chip.fault).toLatin1() + '\n';
    header += "secured=" + QByteArray(chip.secured ? "1" : "0") + '\n';
    header += "security-option=" + QByteArray::number(chip.securityOption) + '\n';
    header += "encrypted=" + QByteArray(chip.encrypted ? "1" : "0") + '\n';
    header += "program-cycles=" + QByteArray::number(chip.programCycles) + '\n';
    header += "size=" + QByteArray::number(size) + "\n\n";
    return header;
}

// Writes a chip beside its file and renames it over it, so a crash never
// leaves half a chip. Unlike a job file it is not forced to the disk first:
// that would cost a disk flush for every programmed device. writeContents
// writes the chip's memory after the header.
bool replaceChipFile(const QString& path, const QByteArray& header,
                     const std::function<bool(QFileDevice&)>& writeContents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    if (file.write(header) != header.size() || !writeContents(file) || !file.flush())
        return false; // the temporary file removes itself
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false); // it is the chip's file now
    return true;
}

} // namespace

bool SocketStore::load(const QString& path, VirtualChip& chip)
{
    QFile file(path);
    const qint64 size = readHeader(file, chip);
    if (size < 0)
        return false;
    // The contents are read straight into the chip.
    chip.data.resize(static_cast<std::size_t>(size));
    if (file.read(reinterpret_cast<char*>(chip.data.data()), size) != size) {
        chip = VirtualChip();
        return false;
    }
    return true;
}

bool SocketStore::loadHeader(const QString& path, VirtualChip& chip)
{
    QFile file(path);
    return readHeader(file, chip) >= 0;
}

bool SocketStore::save(const QString& path, const VirtualChip& chip)
{
    const qint64 size = static_cast<qint64>(chip.data.size());
    return replaceChipFile(path, headerOf(chip, size), [&](QFileDevice& file) {
        return file.write(reinterpret_cast<const char*>(chip.data.data()), size) == size;
    });
}

bool SocketStore::saveBlank(const QString& path, const VirtualChip& chip, qint64 size, std::uint8_t blankValue)
{
    size = qMax<qint64>(0, size);
    return replaceChipFile(path, headerOf(chip, size), [&](QFileDevice& file) {
        const QByteArray piece(int(qMin<qint64>(size, 1 << 16)), char(blankValue));
        for (qint64 left = size; left > 0;) {
            const qint64 n = qMin<qint64>(left, piece.size());
            if (file.write(piece.constData(), n) != n)
                return false;
            left -= n;
        }
        return true;
    });
}
