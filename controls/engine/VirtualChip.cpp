#include "VirtualChip.h"

#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Once this file is the spare, a save waits until it is read.
    while (::flock(file.handle(), LOCK_SH) != 0 && errno == EINTR) { }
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

// The spare of a chip's file: a hidden file beside it that takes the next
// save and is then swapped with it.
QByteArray spareOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + '.' + path.mid(slash + 1) + ".spare";
}

// Opens the spare and holds it alone: a save of another program waits, and so
// does one while a program still reads the chip this file held before it became
// the spare. The file locked must still be the spare: another save may have
// swapped it in as the chip while this one waited. size is the spare's size.
// Something other than a file in the spare's place (a link, a pipe) fails with
// ELOOP.
int openLockedSpare(const QByteArray& spare, qint64& size)
{
    for (;;) {
        int fd;
        do
            fd = ::open(spare.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return -1;
        // A file system without locks (some network shares) saves unlocked.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
        struct stat held { };
        struct stat named { };
        const bool isFile = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode);
        if (isFile && ::lstat(spare.constData(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            size = held.st_size;
            return fd;
        }
        ::close(fd);
        if (!isFile) {
            errno = ELOOP;
            return -1;
        }
    }
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Writes a chip into the spare beside its file and swaps the two in one step,
// so a crash never leaves half a chip and a reader finds the old chip or the
// new one. The old chip's file becomes the spare that the next save writes
// over: a programmed device costs no new file and frees none (which would
// cost a discard on many disks), and, unlike a job file, the chip is not
// forced to the disk. Where the file system cannot swap, the spare is renamed
// over the chip. writeContents writes the chip's memory, contentSize bytes,
// after the header into the file it is given.
bool replaceChipFile(const QString& path, const QByteArray& header, qint64 contentSize,
                     const std::function<bool(int fd)>& writeContents)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray spare = spareOf(target);
    qint64 spareSize = 0;
    int fd = openLockedSpare(spare, spareSize);
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(path).absolutePath()))
        fd = openLockedSpare(spare, spareSize);
    // A link or a pipe put in the spare's place (it would have been swapped in
    // as the chip) makes way for a file of our own.
    if (fd < 0 && errno == ELOOP && ::unlink(spare.constData()) == 0)
        fd = openLockedSpare(spare, spareSize);
    if (fd < 0)
        return false;
    const qint64 fileSize = header.size() + contentSize;
    bool ok = writeAll(fd, header.constData(), header.size()) && writeContents(fd);
    // A smaller chip than the one the spare held leaves no tail behind it.
    if (ok && spareSize > fileSize)
        ok = ::ftruncate(fd, fileSize) == 0;
    if (ok && ::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
        ok = ::rename(spare.constData(), target.constData()) == 0;
    ::close(fd);
    return ok;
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
    return replaceChipFile(path, headerOf(chip, size), size,
                           [&](int fd) { return writeAll(fd, reinterpret_cast<const char*>(chip.data.data()), size); });
}

bool SocketStore::saveBlank(const QString& path, const VirtualChip& chip, qint64 size, std::uint8_t blankValue)
{
    size = qMax<qint64>(0, size);
    return replaceChipFile(path, headerOf(chip, size), size, [&](int fd) {
        const QByteArray piece(int(qMin<qint64>(size, 1 << 16)), char(blankValue));
        for (qint64 left = size; left > 0;) {
            const qint64 n = qMin<qint64>(left, piece.size());
            if (!writeAll(fd, piece.constData(), n))
                return false;
            left -= n;
        }
        return true;
    });
}
