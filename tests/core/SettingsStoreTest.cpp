#include "DefaultSettings.h"
#include "SettingsStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QString storeFile()
{
    return TestEnvironment::configFolder() + QStringLiteral("/Tessaly/Tessaly.ini");
}

void writeRawFile(const QString& text)
{
    QDir().mkpath(QFileInfo(storeFile()).absolutePath());
    QFile f(storeFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

QString rawFile()
{
    QFile f(storeFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

ino_t inodeOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_ino;
}

} // namespace

TEST(SettingsStore, LivesInTheXdgConfigFolderAndFollowsItPerStore)
{
    SettingsStore store;
    EXPECT_EQ(store.filePath(), storeFile());
    store.writeInt(QStringLiteral("Device"), QStringLiteral("NumDevices"), 7);
    ASSERT_TRUE(store.sync());
    EXPECT_TRUE(QFile::exists(storeFile()));
    EXPECT_TRUE(rawFile().contains(QStringLiteral("NumDevices=7"))) << rawFile().toStdString();
}

TEST(SettingsStore, MissingKeysReadTheirDefaults)
{
    SettingsStore store;
    for (const DefaultSetting& d : defaultSettings()) {
        SCOPED_TRACE(d.section.toStdString() + " / " + d.key.toStdString());
        EXPECT_FALSE(store.contains(d.section, d.key));
        EXPECT_EQ(store.readText(d.section, d.key, d.text), d.text);
        if (d.text == QStringLiteral("True") || d.text == QStringLiteral("False")) {
            const bool on = d.text == QStringLiteral("True");
            EXPECT_EQ(store.readBool(d.section, d.key, on), on);
        }
        bool isNumber = false;
        const int number = d.text.toInt(&isNumber);
        if (isNumber)
            EXPECT_EQ(store.readInt(d.section, d.key, number), number);
    }
}

TEST(SettingsStore, SectionsAndKeysCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    writeRawFile(QStringLiteral("[data capture]\nreport file=/x/r.txt\n[CONFIGURATION]\nbbeepon=false\n"));
    SettingsStore store;
    EXPECT_EQ(store.readText(QStringLiteral("Data Capture"), QStringLiteral("Report File")),
              QStringLiteral("/x/r.txt"));
    EXPECT_FALSE(store.readBool(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), true));

    store.writeBool(QStringLiteral("Configuration"), QStringLiteral("bBeepOn"), true);
    store.writeInt(QStringLiteral("configuration"), QStringLiteral("lngSetWidth"), 4);
    ASSERT_TRUE(store.sync());

    const QString raw = rawFile();
    EXPECT_EQ(raw.count(QStringLiteral("bbeepon"), Qt::CaseInsensitive), 1) << raw.toStdString();
    EXPECT_TRUE(raw.contains(QStringLiteral("bbeepon=True"))) << raw.toStdString();
    // A new key of an existing section goes into that section, not a new one.
    EXPECT_EQ(raw.count(QStringLiteral("[CONFIGURATION]"), Qt::CaseInsensitive), 1) << raw.toStdString();

    SettingsStore again;
    EXPECT_TRUE(again.readBool(QStringLiteral("CONFIGURATION"), QStringLiteral("BBEEPON"), false));
    EXPECT_EQ(again.readInt(QStringLiteral("Configuration"), QStringLiteral("LNGSETWIDTH"), 1), 4);
}

TEST(SettingsStore, BooleansAreWrittenAsTrueFalseAndReadLeniently)
{
    SettingsStore store;
    store.writeBool(QStringLiteral("S"), QStringLiteral("on"), true);
    store.writeBool(QStringLiteral("S"), QStringLiteral("off"), false);
    ASSERT_TRUE(store.sync());
    EXPECT_TRUE(rawFile().contains(QStringLiteral("on=True")));
    EXPECT_TRUE(rawFile().contains(QStringLiteral("off=False")));

    struct Case {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"True", false, true},  {"TRUE", false, true}, {"true", false, true}, {"False", true, false},
        {"fALSE", true, false}, {"1", false, true},    {"-1", false, true},   {"0", true, false},
        {" 2.5 ", false, true}, {"yes", false, false}, {"yes", true, true},   {"", true, true},
    };
    for (const Case& c : cases) {
        store.writeText(QStringLiteral("S"), QStringLiteral("b"), QString::fromLatin1(c.stored));
        EXPECT_EQ(store.readBool(QStringLiteral("S"), QStringLiteral("b"), c.defaultValue), c.expected)
            << "stored \"" << c.stored << "\"";
    }
}

TEST(SettingsStore, NumbersReadAsDecimalTextAndUnconvertibleTextReadsTheDefault)
{
    SettingsStore store;
    struct Case {
        const char* stored;
        int expected; // default is 9
    };
    const Case cases[] = {
        {"42", 42},
        {" 7 ", 7},
        {"-3", -3},
        {"abc", 9},
        {"12abc", 9},
        {"", 9},
        {"1.5", 2},
        {"2.5", 2},
        {"99999999999", 9},
        {"TRUE", 9},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        store.writeText(QStringLiteral("S"), QStringLiteral("n"), QString::fromLatin1(c.stored));
        EXPECT_EQ(store.readInt(QStringLiteral("S"), QStringLiteral("n"), 9), c.expected)
            << "stored \"" << c.stored << "\"";
    }
    // A number outside the range the caller allows is as unusable as letters.
    store.writeText(QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("40000"));
    EXPECT_EQ(store.readInt(QStringLiteral("S"), QStringLiteral("n"), 1, -32768, 32767), 1);

    store.writeInt(QStringLiteral("S"), QStringLiteral("n"), -12);
    ASSERT_TRUE(store.sync());
    EXPECT_TRUE(rawFile().contains(QStringLiteral("n=-12")));

    store.writeText(QStringLiteral("S"), QStringLiteral("u"), QStringLiteral("4294967295"));
    EXPECT_EQ(store.readUnsigned(QStringLiteral("S"), QStringLiteral("u"), 5), 4294967295u);
    store.writeText(QStringLiteral("S"), QStringLiteral("u"), QStringLiteral("-1"));
    EXPECT_EQ(store.readUnsigned(QStringLiteral("S"), QStringLiteral("u"), 5), 4294967295u);
    store.writeText(QStringLiteral("S"), QStringLiteral("u"), QStringLiteral("4294967296"));
    EXPECT_EQ(store.readUnsigned(QStringLiteral("S"), QStringLiteral("u"), 5), 5u);
}

TEST(SettingsStore, NamesAndValuesWithSpecialCharactersSurviveExactly)
{
    const QStringList keys = {QStringLiteral("Matching ChipPin and Socket"), QStringLiteral("Operator Parameter1"),
                              QStringLiteral("a/b"), QStringLiteral("x=y;z,%"), QStringLiteral("Ümlaut key")};
    const QStringList values = {QStringLiteral("\\"),         QStringLiteral("C:\\Corvane\\DataCaptureReport.Txt"),
                                QStringLiteral("a, b,c"),     QStringLiteral("@Variant(x)"),
                                QStringLiteral("  padded  "), QStringLiteral("k=v; comment"),
                                QStringLiteral("\"quoted\""), QString()};
    {
        SettingsStore store;
        for (int i = 0; i < keys.size(); ++i)
            store.writeText(QStringLiteral("Data Capture"), keys[i], values[i % values.size()]);
        for (int i = 0; i < values.size(); ++i)
            store.writeText(QStringLiteral("Values"), QStringLiteral("v%1").arg(i), values[i]);
        ASSERT_TRUE(store.sync());
    }
    SettingsStore store;
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(store.contains(QStringLiteral("data capture"), keys[i])) << keys[i].toStdString();
        EXPECT_EQ(store.readText(QStringLiteral("Data Capture"), keys[i], QStringLiteral("?")),
                  values[i % values.size()])
            << keys[i].toStdString();
    }
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(store.readText(QStringLiteral("Values"), QStringLiteral("v%1").arg(i), QStringLiteral("?")),
                  values[i])
            << values[i].toStdString();
    // "a/b" stays one key of the section, not a key of a sub-section.
    EXPECT_FALSE(store.contains(QStringLiteral("a"), QStringLiteral("b")));
}

TEST(SettingsStore, ASaveReplacesTheFileInsteadOfRewritingIt)
{
    SettingsStore store;
    store.writeText(QStringLiteral("buffer"), QStringLiteral("filename"), QStringLiteral("first.hex"));
    ASSERT_TRUE(store.sync());
    const ino_t before = inodeOf(storeFile());
    ASSERT_NE(before, ino_t(0));

    store.writeText(QStringLiteral("buffer"), QStringLiteral("filename"), QStringLiteral("second.hex"));
    ASSERT_TRUE(store.sync());
    // A new inode means the new contents went to a fresh file that was then
    // renamed over the old one: an interrupted save cannot leave a torn file.
    EXPECT_NE(inodeOf(storeFile()), before);
    EXPECT_TRUE(rawFile().contains(QStringLiteral("filename=second.hex")));
    const QStringList left = QDir(QFileInfo(storeFile()).absolutePath()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("Tessaly.ini")}) << left.join(QLatin1Char(' ')).toStdString();
}

TEST(SettingsStore, AFailedSaveReportsFailure)
{
    // The folder cannot be made: its parent is a plain file.
    writeRawFile(QStringLiteral("[a]\nb=c\n"));
    SettingsStore store(storeFile() + QStringLiteral("/sub/Tessaly.ini"));
    store.writeText(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d"));
    EXPECT_FALSE(store.sync());
}

TEST(SettingsStore, AFailedSaveLeavesThePreviousFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    SettingsStore store;
    store.writeText(QStringLiteral("buffer"), QStringLiteral("filename"), QStringLiteral("kept.hex"));
    ASSERT_TRUE(store.sync());
    const QString folder = QFileInfo(storeFile()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    store.writeText(QStringLiteral("buffer"), QStringLiteral("filename"), QStringLiteral("lost.hex"));
    EXPECT_FALSE(store.sync());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(rawFile().contains(QStringLiteral("filename=kept.hex"))) << rawFile().toStdString();
}

TEST(SettingsStore, AFileThatIsNoRegularFileIsRefusedAtOnceAndNeverReplaced)
{
    const QString folder = QFileInfo(storeFile()).absolutePath();
    QDir().mkpath(folder);
    const QByteArray fifo = QFile::encodeName(folder + QStringLiteral("/fifo.ini"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/folder.ini")));
    QStringList paths = {QString::fromUtf8(fifo), folder + QStringLiteral("/folder.ini")};
    // A device node of our own (the null device), where the system lets us make one.
    const QByteArray device = QFile::encodeName(folder + QStringLiteral("/device.ini"));
    if (::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        paths << QString::fromUtf8(device);

    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        struct stat before { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        // A store that waited for a writer to the FIFO would hang here: the
        // test lets it go by opening the FIFO itself.
        auto opened = std::async(std::launch::async, [&] {
            auto store = std::make_unique<SettingsStore>(path);
            store->readText(QStringLiteral("buffer"), QStringLiteral("filename"));
            return store;
        });
        if (opened.wait_for(std::chrono::seconds(3)) == std::future_status::timeout) {
            const int unblock = ::open(fifo.constData(), O_WRONLY);
            ::close(unblock);
            ADD_FAILURE() << "the store waited on the file";
        }
        std::unique_ptr<SettingsStore> store = opened.get();
        EXPECT_EQ(store->refusal(),
                  QStringLiteral("The settings file %1 is not a regular file and is not used.").arg(path));
        EXPECT_EQ(store->readInt(QStringLiteral("Device"), QStringLiteral("NumDevices"), 3), 3);
        // Values set in this session still read back; they are never saved.
        store->writeInt(QStringLiteral("Device"), QStringLiteral("NumDevices"), 7);
        EXPECT_EQ(store->readInt(QStringLiteral("device"), QStringLiteral("numdevices"), 3), 7);
        EXPECT_FALSE(store->sync());
        store.reset();
        struct stat after { };
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    EXPECT_EQ(SettingsStore().refusal(), QString()) << "a missing file is fine";
}
