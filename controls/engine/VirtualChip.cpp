#include "VirtualChip.h"

#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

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

bool SocketStore::load(const QString& path, VirtualChip& chip)
{
    chip = VirtualChip();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header is short; the contents are read straight into the chip.
    const QByteArray head = file.peek(4096);
    if (!head.startsWith(kMagic.toByteArray()))
        return false;
    const int end = head.indexOf("\n\n");
    if (end < 0)
        return false;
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
        return false;
    }
    chip.data.resize(static_cast<std::size_t>(size));
    if (file.read(reinterpret_cast<char*>(chip.data.data()), size) != size) {
        chip = VirtualChip();
        return false;
    }
    return true;
}

bool SocketStore::save(const QString& path, const VirtualChip& chip)
{
    // The chip is written beside its file and renamed over it, so a crash
    // never leaves half a chip. Unlike a job file it is not forced to the disk
    // first: that would cost a disk flush for every programmed device.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    QByteArray header = kMagic.toByteArray();
    header += "device=" + chip.device.toUtf8() + '\n';
    header += "fault=" + chipFaultName(chip.fault).toLatin1() + '\n';
    header += "secured=" + QByteArray(chip.secured ? "1" : "0") + '\n';
    header += "security-option=" + QByteArray::number(chip.securityOption) + '\n';
    header += "encrypted=" + QByteArray(chip.encrypted ? "1" : "0") + '\n';
    header += "program-cycles=" + QByteArray::number(chip.programCycles) + '\n';
    header += "size=" + QByteArray::number(static_cast<qint64>(chip.data.size())) + "\n\n";
    const qint64 size = static_cast<qint64>(chip.data.size());
    if (file.write(header) != header.size() ||
        file.write(reinterpret_cast<const char*>(chip.data.data()), size) != size || !file.flush())
        return false; // the temporary file removes itself
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false); // it is the chip's file now
    return true;
}
