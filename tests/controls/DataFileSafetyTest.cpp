// Data files that fail, vanish, are not regular files, are damaged or
// contradict themselves: the engine answers with an error, keeps the buffer
// and the old file, and never ends the process.

#include "EngineTestSupport.h"

#include "DataFileIo.h"
#include "EngineCli.h"
#include "FileFormats.h"
#include "TestEnvironment.h"
#include "VirtualChip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString temp(const QString& name)
{
    return TestEnvironment::tempRoot() + QLatin1Char('/') + name;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

// Clears a test hook of the data file code when the test ends, however it ends.
struct HookGuard {
    void (*&hook)(const QString& path);
    ~HookGuard() { hook = nullptr; }
};

// Intel HEX text for bytes at an address, one record per 16 bytes.
QByteArray intelHex(quint16 address, const QByteArray& bytes)
{
    QByteArray text;
    for (int at = 0; at < bytes.size(); at += 16) {
        const QByteArray chunk = bytes.mid(at, 16);
        const quint16 a = quint16(address + at);
        QByteArray record;
        record.append(char(chunk.size()));
        record.append(char(a >> 8));
        record.append(char(a & 0xFF));
        record.append('\0');
        record.append(chunk);
        unsigned sum = 0;
        for (char c : record)
            sum += static_cast<unsigned char>(c);
        record.append(char((0x100 - (sum & 0xFF)) & 0xFF));
        text += ':' + record.toHex().toUpper() + '\n';
    }
    return text;
}

// A small tmpfs, mounted for one test and unmounted after it.
struct TinyDisk {
    QString path;
    bool mounted = false;
    QString problem;
    explicit TinyDisk(const QString& dir)
        : path(dir)
    {
        QDir().mkpath(dir);
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir});
        mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        if (!mounted)
            problem = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~TinyDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
};

} // namespace

TEST(DataFileSafety, ASaveThatRunsOutOfSpaceFailsAndKeepsTheOldFile)
{
    TinyDisk disk(temp(QStringLiteral("tiny")));
    if (!disk.mounted)
        GTEST_SKIP() << "a 64 KiB tmpfs cannot be mounted here (" << disk.problem.toStdString()
                     << "); the refused saves in NonRegularFilesAreRefusedAtOnce cover the failure road";
    EngineFixture f;
    f.select(QStringLiteral("27C512")); // 64 KiB: no format of it fits beside the old file
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("all.bin"), randomBytes(65536, 5)), 0), 0);
    const QString target = disk.path + QStringLiteral("/old.dat");
    const QByteArray old = "the previous file\n";
    writeAll(target, old);

    for (int format : {int(FileFormats::IntelHex), int(FileFormats::Motorola), int(FileFormats::TiTxt),
                       int(FileFormats::Wilson), int(FileFormats::Binary), int(FileFormats::DeviceImage)}) {
        SCOPED_TRACE(FileFormats::name(format).toStdString());
        const int rc = f.engine->SaveFile(target, format);
        EXPECT_EQ(rc, 91);
        EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("No space left")))
            << f.engine->ErrorText(rc).toStdString();
        EXPECT_EQ(readAll(target), old);
        EXPECT_EQ(QDir(disk.path).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.dat")});
    }
    // A save that fits replaces the file whole.
    ASSERT_EQ(f.engine->SaveFileRange(target, FileFormats::IntelHex, false, 0x100, 0x1FF), 0);
    EngineFixture g;
    g.select(QStringLiteral("27C512"));
    ASSERT_EQ(g.engine->LoadFile(target, FileFormats::IntelHex), 0);
    EXPECT_EQ(g.buffer().mid(0x100, 0x100), f.buffer().mid(0x100, 0x100));
}

TEST(DataFileSafety, AFileThatChangesOrVanishesDuringALoadIsRefused)
{
    static QByteArray replacement;
    static int action = 0;
    const HookGuard guard{DataFileTesting::afterOpen};
    DataFileTesting::afterOpen = [](const QString& path) {
        if (action == 0)
            QFile::remove(path);
        else if (action == 1)
            QFile::resize(path, QFileInfo(path).size() / 2);
        else {
            QFile::remove(path);
            writeAll(path, replacement);
        }
    };
    const QByteArray data = randomBytes(4096, 3);
    const struct {
        const char* name;
        int format;
        QString file;
    } formats[] = {
        {"hex", FileFormats::IntelHex, QStringLiteral("v.hex")},
        {"tek", FileFormats::TektronixExtended, QStringLiteral("v.tex")},
        {"bin", FileFormats::Binary, QStringLiteral("v.bin")},
    };
    for (const auto& format : formats) {
        for (action = 0; action < 3; ++action) {
            SCOPED_TRACE(std::string(format.name) + " action " + std::to_string(action));
            EngineFixture f;
            f.select(QStringLiteral("27C64"));
            const QString source = f.writeFile(QStringLiteral("v.src"), data);
            const QString path = temp(format.file);
            QFile::remove(path);
            ASSERT_EQ(srecCat({source, "-binary", "-o", path,
                               format.format == FileFormats::Binary         ? "-binary"
                                   : format.format == FileFormats::IntelHex ? "-intel"
                                                                            : "-tektronix_extended"}),
                      0);
            replacement = readAll(path);
            const QByteArray before = f.buffer();
            const int rc = f.engine->LoadFile(path, format.format);
            EXPECT_EQ(rc, 82) << f.engine->ErrorText(rc).toStdString();
            EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("while it was read")));
            EXPECT_EQ(f.buffer(), before);
        }
    }
}

TEST(DataFileSafety, NonRegularFilesAreRefusedAtOnce)
{
    const QString fifo = temp(QStringLiteral("pipe.hex"));
    const QString folder = temp(QStringLiteral("folder.hex"));
    const QString device = temp(QStringLiteral("null.hex"));
    QFile::remove(fifo);
    QFile::remove(device);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(folder);
    const bool haveDevice = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    struct Case {
        QString path;
        const char* kind;
    };
    std::vector<Case> cases = {{fifo, "a FIFO"}, {folder, "a folder"}};
    if (haveDevice)
        cases.push_back({device, "a device"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EngineFixture f;
        f.select(QStringLiteral("27C64"));
        EXPECT_EQ(f.engine->DetectFileType(c.path), FileFormats::Binary); // answers without reading
        int rc = f.engine->LoadFile(c.path, FileFormats::IntelHex);
        EXPECT_EQ(rc, 82);
        EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String(c.kind))) << f.engine->ErrorText(rc).toStdString();
        for (int format : {int(FileFormats::IntelHex), int(FileFormats::Binary)}) {
            rc = f.engine->SaveFile(c.path, format);
            EXPECT_EQ(rc, 91);
            EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("not a regular file")));
        }
        const CliRun run = cli({"load", "--device", "27C64", c.path});
        EXPECT_EQ(run.rc, 1);
        EXPECT_TRUE(run.err.contains(QLatin1String(c.kind))) << run.err.toStdString();
    }
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    if (haveDevice) {
        ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced";
        QFile::remove(device);
    }
    QFile::remove(fifo);
}

TEST(DataFileSafety, ADamagedTextFileIsRefusedNotLoadedAsBinary)
{
    const QByteArray good = intelHex(0x100, randomBytes(64, 8)) + ":00000001FF\n";
    QByteArray damaged = good;
    damaged.insert(good.indexOf('\n') + 5, '\x01'); // inside the second record
    QByteArray garbageLine = good;
    garbageLine.insert(good.indexOf('\n') + 1, '\x01'); // before the second record's ':'
    QByteArray garbageFirst = good;
    garbageFirst.prepend("\x7F\x01\x02");
    const struct {
        const char* name;
        QByteArray content;
        int detected;
        const char* reason; // in the refusal; null: loads
    } cases[] = {
        {"good.hex", good, FileFormats::IntelHex, nullptr},
        {"damaged.hex", damaged, FileFormats::IntelHex, "line 2"},
        {"damaged.dat", damaged, FileFormats::IntelHex, "line 2"}, // its first record decides
        {"garbage-line.hex", garbageLine, FileFormats::IntelHex, "line 2: not a record"},
        {"garbage.hex", randomBytes(512, 4), FileFormats::IntelHex, "not a valid Intel HEX"}, // its extension decides
        {"garbage.bin", garbageFirst, FileFormats::Binary, nullptr},
        {"random.bin", randomBytes(512, 4), FileFormats::Binary, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.select(QStringLiteral("27C64"));
        const QString path = f.writeFile(QString::fromLatin1(c.name), c.content);
        const int format = f.engine->DetectFileType(path);
        EXPECT_EQ(format, c.detected);
        const QByteArray before = f.buffer();
        const int rc = f.engine->LoadFile(path, format);
        if (!c.reason) {
            EXPECT_EQ(rc, 0) << f.engine->ErrorText(rc).toStdString();
            continue;
        }
        EXPECT_EQ(rc, 83);
        EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String(c.reason))) << f.engine->ErrorText(rc).toStdString();
        EXPECT_EQ(f.buffer(), before);
    }
}

TEST(DataFileSafety, OverlappingRecordsMustAgree)
{
    const QByteArray a = randomBytes(48, 1);
    QByteArray b = a.mid(16, 16);
    EngineFixture f;
    f.select(QStringLiteral("27C64"));

    // The same 16 bytes twice: loaded once, counted once, said once.
    const QString repeat =
        f.writeFile(QStringLiteral("repeat.hex"), intelHex(0x200, a) + intelHex(0x210, b) + ":00000001FF\n");
    ASSERT_EQ(f.engine->LoadFile(repeat, FileFormats::IntelHex), 0);
    EXPECT_EQ(f.engine->lastLoadedBytes(), 48u);
    EXPECT_EQ(f.buffer().mid(0x200, 48), a);
    EXPECT_EQ(f.sink.status.filter(QStringLiteral("16 bytes of repeat.hex repeat earlier records")).size(), 1);
    EXPECT_EQ(f.engine->BufferChecksum(), f.engine->BufferChecksum()); // stable

    // One byte differs: refused with its address, the buffer untouched.
    b[5] = char(b[5] ^ 0x40);
    const QByteArray before = f.buffer();
    const QString clash =
        f.writeFile(QStringLiteral("clash.hex"), intelHex(0x210, b) + intelHex(0x200, a) + ":00000001FF\n");
    const int rc = f.engine->LoadFile(clash, FileFormats::IntelHex);
    EXPECT_EQ(rc, 83);
    EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("address 215")))
        << f.engine->ErrorText(rc).toStdString();
    EXPECT_EQ(f.buffer(), before);
}

// Intel HEX and S-record files are read in two passes, the first to check
// them and the second to place their data; records in any order, with gaps,
// land where a whole read puts them.
TEST(DataFileSafety, RecordsInAnyOrderLandWhereTheyBelong)
{
    const QByteArray a = randomBytes(64, 5), b = randomBytes(32, 6), c = randomBytes(16, 7);
    EngineFixture f;
    f.select(QStringLiteral("27C64"));
    const QString file = f.writeFile(QStringLiteral("order.hex"),
                                     intelHex(0x400, b) + intelHex(0x100, a) + intelHex(0x140, c) +
                                         intelHex(0x1000, c) + ":00000001FF\n");
    ASSERT_EQ(f.engine->LoadFile(file, FileFormats::IntelHex), 0);
    EXPECT_EQ(f.engine->lastLoadedBytes(), 128u);
    QByteArray expected(8192, '\xFF');
    expected.replace(0x100, 64, a);
    expected.replace(0x140, 16, c);
    expected.replace(0x400, 32, b);
    expected.replace(0x1000, 16, c);
    EXPECT_EQ(f.buffer(), expected);
}

// A file that changes between the two passes: the part of it placed before
// that shows goes again, and the buffer is left cleared, not a mix. Records
// that moved beyond the device are not placed at all.
TEST(DataFileSafety, AFileThatChangesBetweenThePassesLeavesTheBufferCleared)
{
    static QByteArray changed;
    static bool replace = false, armed = false;
    const HookGuard guard{DataFileTesting::beforeSecondPass};
    DataFileTesting::beforeSecondPass = [](const QString& path) {
        if (!armed)
            return;
        if (replace)
            QFile::remove(path);
        writeAll(path, changed);
    };
    const QByteArray data = randomBytes(4096, 8);
    const QByteArray hex = intelHex(0, data) + ":00000001FF\n";
    const struct {
        const char* name;
        int format;
        QByteArray content, changed;
        bool replace;
    } cases[] = {
        {"other values", FileFormats::IntelHex, hex, intelHex(0, randomBytes(4096, 9)) + ":00000001FF\n", false},
        {"records beyond the device", FileFormats::IntelHex, hex, intelHex(0xF000, data) + ":00000001FF\n", false},
        {"a new file", FileFormats::IntelHex, hex, hex, true},
        {"binary, other values", FileFormats::Binary, data, randomBytes(4096, 9), false},
        {"binary, cut short", FileFormats::Binary, data, data.left(1000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.select(QStringLiteral("27C64"));
        ASSERT_EQ(
            f.engine->LoadFile(f.writeFile(QStringLiteral("first.bin"), randomBytes(8192, 10)), FileFormats::Binary),
            0);
        changed = c.changed;
        replace = c.replace;
        const QString path = f.writeFile(QStringLiteral("second.dat"), c.content);
        armed = true;
        const int rc = f.engine->LoadFile(path, c.format);
        armed = false;
        EXPECT_EQ(rc, 82) << f.engine->ErrorText(rc).toStdString();
        EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("while it was read")));
        EXPECT_TRUE(f.engine->ErrorText(rc).endsWith(QLatin1String("The buffer was cleared.")));
        EXPECT_EQ(f.buffer(), QByteArray(8192, '\xFF'));
    }
}

TEST(DataFileSafety, WordAddressedFilesLoadBackOnA16BitDevice)
{
    EngineFixture f;
    f.select(QStringLiteral("M27C1024"));
    f.engine->IntelWordAddress(true);
    ASSERT_EQ(f.engine->LoadFile(f.writeFile(QStringLiteral("w.bin"), randomBytes(131072, 77)), 0), 0);
    const QByteArray data = f.buffer();
    // 32 KiB from 0x4000: within the 16-bit addresses of the smaller formats.
    constexpr quint32 kLow = 0x4000, kHigh = 0xBFFF;
    for (int format = 0; format < FileFormats::Count; ++format) {
        if (!FileFormats::canSave(format) || format == FileFormats::Jedec || format == FileFormats::JedecFullMap)
            continue; // fuse maps belong to fuse-map devices
        SCOPED_TRACE(FileFormats::name(format).toStdString());
        const bool addressed = FileFormats::hasAddresses(format);
        const QString path = temp(QStringLiteral("round.%1").arg(format));
        const int saved =
            addressed ? f.engine->SaveFileRange(path, format, false, kLow, kHigh) : f.engine->SaveFile(path, format);
        ASSERT_EQ(saved, 0) << f.engine->ErrorText(saved).toStdString();
        EngineFixture g;
        g.select(QStringLiteral("M27C1024"));
        g.engine->IntelWordAddress(true);
        const int rc = addressed ? g.engine->LoadFileRange(path, format, true, false, 0, 0xFFFFFFFFu, 0)
                                 : g.engine->LoadFile(path, format);
        ASSERT_EQ(rc, 0) << g.engine->ErrorText(rc).toStdString();
        if (addressed)
            EXPECT_EQ(g.buffer().mid(kLow, kHigh - kLow + 1), data.mid(kLow, kHigh - kLow + 1));
        else
            EXPECT_EQ(g.buffer(), data);
        EXPECT_EQ(g.engine->lastLoadedBytes(), addressed ? kHigh - kLow + 1 : 131072u);
    }
    // Beyond 16-bit addresses such a format refuses the save; the program goes on.
    const int rc = f.engine->SaveFile(temp(QStringLiteral("wide.tek")), FileFormats::Tektronix);
    EXPECT_EQ(rc, 91);
    EXPECT_TRUE(f.engine->ErrorText(rc).startsWith(QLatin1String("Cannot write")))
        << f.engine->ErrorText(rc).toStdString();
    EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("wide.tek"))));
}

TEST(DataFileSafety, AFileFarLargerThanTheBufferIsRefusedUnread)
{
    for (const char* name : {"huge.bin", "huge.hex"}) {
        SCOPED_TRACE(name);
        EngineFixture f;
        f.select(QStringLiteral("27C256"));
        const QString path = temp(QString::fromLatin1(name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(file.resize(qint64(1) << 30)); // sparse: takes no disk space
        }
        const int format = QByteArray(name).endsWith("hex") ? int(FileFormats::IntelHex) : int(FileFormats::Binary);
        const int rc = f.engine->LoadFile(path, format);
        EXPECT_EQ(rc, 85);
        EXPECT_TRUE(f.engine->ErrorText(rc).contains(QLatin1String("Nothing was loaded")));
        QFile::remove(path);
    }
}

TEST(DataFileSafety, OurIntelAndMotorolaReadersAgreeWithLibsrecord)
{
    const struct {
        const char* name;
        int format;
        QByteArray text;
    } cases[] = {
        {"segments.hex", FileFormats::IntelHex,
         ":020000021000EC\n:04FFF00001020304F2\n:020000040002F8\n:0400100001020304E2\n:00000001FF\n"},
        {"lower-crlf.hex", FileFormats::IntelHex, ":0400000001020304f2\r\n\n:00000001ff\r\n"},
        {"after-end.hex", FileFormats::IntelHex, ":0400000001020304F2\n:00000001FF\nnot a record\n"},
        {"no-end.hex", FileFormats::IntelHex, ":0400000001020304F2"},
        {"garbage-line.hex", FileFormats::IntelHex, ":0400000001020304F2\nzz\n:0400100001020304E2\n:00000001FF\n"},
        {"wrap.hex", FileFormats::IntelHex, ":020000021000EC\n:04FFFE0001020304F5\n:00000001FF\n"},
        {"bad-sum.hex", FileFormats::IntelHex, ":0400000001020304F3\n:00000001FF\n"},
        {"nodata.hex", FileFormats::IntelHex, ":00000001FF\n"},
        {"counted.s19", FileFormats::Motorola, "S0060000686472BB\nS107000001020304EE\nS5030001FB\nS9030000FC\n"},
        {"after-end.s19", FileFormats::Motorola, "S107000001020304EE\nS9030000FC\nS107001005060708CE\n"},
        {"miscounted.s19", FileFormats::Motorola, "S107000001020304EE\nS5030002FA\n"},
        {"top.s37", FileFormats::Motorola, "S309FFFFFFFE01020304F1\n"},
        {"wide.s28", FileFormats::Motorola, "S20801000001020304EC\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = temp(QString::fromLatin1(c.name));
        writeAll(path, c.text);
        FileImage ours, library;
        QString ourError, libraryError;
        const bool ourVerdict = FileFormats::read(path, c.format, false, ours, ourError);
        ASSERT_EQ(ourVerdict, FileFormats::readWithLibrary(path, c.format, library, libraryError))
            << ourError.toStdString();
        ASSERT_EQ(ours.segments.size(), library.segments.size());
        for (std::size_t i = 0; i < ours.segments.size(); ++i) {
            EXPECT_EQ(ours.segments[i].address, library.segments[i].address);
            EXPECT_EQ(ours.segments[i].bytes, library.segments[i].bytes);
        }
    }
}

namespace {

// A chip file's path in a folder of its own that holds nothing yet.
QString freshChipPath(const QString& folderName, const QString& fileName)
{
    const QString folder = temp(folderName);
    QDir(folder).removeRecursively();
    return folder + QLatin1Char('/') + fileName;
}

VirtualChip chipOf(const QString& device, std::size_t size, std::uint8_t value)
{
    VirtualChip chip;
    chip.device = device;
    chip.data.assign(size, value);
    return chip;
}

} // namespace

// A chip is replaced in one step: the new content or the old, never a mix.
// The old chip's file is kept as the hidden spare that the next save writes
// over; nothing else is left beside it, also when the new one cannot be written.
TEST(ChipStore, ASaveReplacesTheChipInOneStepAndKeepsOnlyItsSpareBeside)
{
    const QString path = freshChipPath(QStringLiteral("chips"), QStringLiteral("socket-0-0.chip"));
    const QString folder = QFileInfo(path).path();
    const VirtualChip first = chipOf(QStringLiteral("27C256"), 32768, 0x11);
    ASSERT_TRUE(SocketStore::save(path, first));
    VirtualChip second = first;
    second.data.assign(32768, 0x22);
    second.fault = ChipFault::StuckBit;
    ASSERT_TRUE(SocketStore::save(path, second));

    VirtualChip read;
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.data, second.data);
    EXPECT_EQ(read.fault, ChipFault::StuckBit);
    const QStringList beside{QStringLiteral(".socket-0-0.chip.spare"), QStringLiteral("socket-0-0.chip")};
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), beside);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("socket-0-0.chip")});

    // A smaller chip written over a larger one's spare leaves no tail behind it.
    const VirtualChip small = chipOf(QStringLiteral("28C16"), 16, 0x33);
    ASSERT_TRUE(SocketStore::save(path, small));
    ASSERT_TRUE(SocketStore::save(path, small));
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.device, QStringLiteral("28C16"));
    EXPECT_EQ(read.data, small.data);

    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(SocketStore::save(path, first));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.data, small.data);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), beside);
}

// The first save of a chip leaves no spare; a link put where the spare goes is
// not written through, a pipe there does not hold the save up, and the save
// still replaces the chip.
TEST(ChipStore, AFirstSaveLeavesNoSpareAndALinkOrPipeInItsPlaceIsNotWrittenTo)
{
    const QString path = freshChipPath(QStringLiteral("chips-link"), QStringLiteral("socket1.chip"));
    const QString folder = QFileInfo(path).path();
    VirtualChip chip = chipOf(QStringLiteral("27C64"), 8192, 0x5A);
    ASSERT_TRUE(SocketStore::save(path, chip)) << "the folder is made";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("socket1.chip")});

    const QString elsewhere = temp(QStringLiteral("chips-link-target"));
    QFile target(elsewhere);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    target.write("not a chip");
    target.close();
    ASSERT_TRUE(QFile::link(elsewhere, folder + QStringLiteral("/.socket1.chip.spare")));
    chip.data.assign(8192, 0xA5);
    ASSERT_TRUE(SocketStore::save(path, chip));
    VirtualChip read;
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.data, chip.data);
    EXPECT_EQ(readAll(elsewhere), "not a chip");
    EXPECT_FALSE(QFileInfo(path).isSymLink());

    const QByteArray spare = QFile::encodeName(folder + QStringLiteral("/.socket1.chip.spare"));
    ASSERT_TRUE(QFile::remove(QFile::decodeName(spare)));
    ASSERT_EQ(::mkfifo(spare.constData(), 0600), 0);
    chip.data.assign(8192, 0x3C);
    ASSERT_TRUE(SocketStore::save(path, chip));
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.data, chip.data);
}

// A save does not write over a file that another program still reads: the
// chip it read before two saves swapped it out as the spare stays whole until
// that program lets go of it.
TEST(ChipStore, ASaveWaitsForAProgramStillReadingTheFileItWritesOver)
{
    const QString path = freshChipPath(QStringLiteral("chips-reader"), QStringLiteral("socket1.chip"));
    const QString folder = QFileInfo(path).path();
    VirtualChip chip = chipOf(QStringLiteral("27C256"), 32768, 0x01);
    ASSERT_TRUE(SocketStore::save(path, chip));
    chip.data.assign(32768, 0x02);
    ASSERT_TRUE(SocketStore::save(path, chip)); // the first chip's file is the spare now

    // Another program holds the spare as a reader does while it reads.
    const QByteArray spare = QFile::encodeName(folder + QStringLiteral("/.socket1.chip.spare"));
    const int reader = ::open(spare.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::flock(reader, LOCK_SH), 0);
    const QByteArray before = readAll(QFile::decodeName(spare));

    chip.data.assign(32768, 0x03);
    auto save = std::async(std::launch::async, [&] { return SocketStore::save(path, chip); });
    EXPECT_EQ(save.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_EQ(readAll(QFile::decodeName(spare)), before) << "the file being read was written over";
    ::close(reader);
    EXPECT_TRUE(save.get());
    VirtualChip read;
    ASSERT_TRUE(SocketStore::load(path, read));
    EXPECT_EQ(read.data, chip.data);
}

// A blank chip written in pieces is the file a saved blank chip is, and a look
// at what a chip is reads its header alone, with the same verdict as a load.
TEST(ChipStore, ABlankChipIsTheFileOfASavedOneAndItsHeaderReadsAlone)
{
    const QString folder = temp(QStringLiteral("blank-chips"));
    QDir(folder).removeRecursively();
    VirtualChip chip;
    chip.device = QStringLiteral("W25Q128JV");
    chip.fault = ChipFault::WornOut;
    chip.programCycles = 7;
    // Not a whole number of the pieces a blank chip is written in.
    constexpr qint64 kSize = 200001;
    const QString blank = folder + QStringLiteral("/blank.chip");
    const QString saved = folder + QStringLiteral("/saved.chip");
    ASSERT_TRUE(SocketStore::saveBlank(blank, chip, kSize, 0xFF));
    VirtualChip full = chip;
    full.data.assign(std::size_t(kSize), 0xFF);
    ASSERT_TRUE(SocketStore::save(saved, full));
    QFile a(blank), b(saved);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    VirtualChip header;
    ASSERT_TRUE(SocketStore::loadHeader(blank, header));
    EXPECT_EQ(header.device, chip.device);
    EXPECT_EQ(header.fault, ChipFault::WornOut);
    EXPECT_EQ(header.programCycles, 7u);
    EXPECT_TRUE(header.data.empty());

    // A chip file cut short, and a file that is no chip, are none to either.
    ASSERT_TRUE(QFile::resize(blank, QFileInfo(blank).size() - 1));
    QFile other(folder + QStringLiteral("/other.chip"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("device=W25Q128JV\n\n");
    other.close();
    for (const QString& path : {blank, other.fileName(), folder + QStringLiteral("/missing.chip")}) {
        VirtualChip read;
        EXPECT_FALSE(SocketStore::loadHeader(path, read)) << qPrintable(path);
        EXPECT_TRUE(read.device.isEmpty()) << qPrintable(path);
        EXPECT_FALSE(SocketStore::load(path, read)) << qPrintable(path);
    }
}
