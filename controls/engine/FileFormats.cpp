#include "FileFormats.h"

#include "DataFileIo.h"
#include "FastRecords.h"

#include <QFile>
#include <QFileInfo>

#include <srecord/input.h>
#include <srecord/input/file/ascii_hex.h>
#include <srecord/input/file/atmel_generic.h>
#include <srecord/input/file/four_packed_code.h>
#include <srecord/input/file/intel.h>
#include <srecord/input/file/mos_tech.h>
#include <srecord/input/file/signetics.h>
#include <srecord/input/file/spectrum.h>
#include <srecord/input/file/tektronix.h>
#include <srecord/input/file/tektronix_extended.h>
#include <srecord/input/file/ti_tagged.h>
#include <srecord/input/file/ti_txt.h>
#include <srecord/input/file/wilson.h>
#include <srecord/output.h>
#include <srecord/output/file/ascii_hex.h>
#include <srecord/output/file/atmel_generic.h>
#include <srecord/output/file/four_packed_code.h>
#include <srecord/output/file/intel.h>
#include <srecord/output/file/intel16.h>
#include <srecord/output/file/mos_tech.h>
#include <srecord/output/file/signetics.h>
#include <srecord/output/file/spectrum.h>
#include <srecord/output/file/tektronix.h>
#include <srecord/output/file/tektronix_extended.h>
#include <srecord/output/file/ti_tagged.h>
#include <srecord/output/file/ti_txt.h>
#include <srecord/output/file/wilson.h>
#include <srecord/quit.h>
#include <srecord/record.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>

// The packaged headers leave out the Motorola classes although the library
// exports them; this is all of their interface we use.
namespace srecord {
class input_file_motorola {
public:
    static input::pointer create(const std::string& file_name);
};
class input_file_intel16 {
public:
    static input::pointer create(const std::string& file_name);
};
class output_file_motorola {
public:
    static output::pointer create(const std::string& file_name);
};
} // namespace srecord

namespace {

struct FormatRow {
    const char* name;
    bool addresses;
    bool save;
};

// The order is the format numbering the program stores (CurrentFileType).
constexpr FormatRow kFormats[FileFormats::Count] = {
    {"Binary", false, true},
    {"Intel HEX", true, true},
    {"JEDEC", false, true},
    {"Motorola S-Record", true, true},
    {"Corvane Device Image", false, true},
    {"Tektronix Hex", true, true},
    {"Extended Tektronix", true, true},
    {"TI-TXT", true, true},
    {"ASCII Hex", true, true},
    {"MOS Technology", true, true},
    {"TI-Tagged", true, true},
    {"Signetics", true, true},
    {"Atmel Generic", true, true},
    {"JEDEC Full Fuse Map", false, true},
    {"Four Packed Code", true, true},
    {"Spectrum", true, true},
    {"STAPL", false, false},
    {"Wilson", true, true},
};

constexpr QByteArrayView kImageMagic = "CVIMG1\n";
constexpr qint64 kMaxFileBytes = qint64(1) << 30;

// libsrecord reports faults through a quit object whose exit() ends the
// process. Ours throws the message instead, except while an exception is
// already unwinding or inside a QuietQuit scope (libsrecord's destructors
// report there): then it only notes the fault and returns, since no exception
// may leave a destructor.
thread_local std::string t_lastFault;
thread_local std::string t_garbage; // libsrecord's warning about the first line it skipped
thread_local int t_quietDepth = 0;
thread_local bool t_quietFault = false;

class ThrowingQuit final : public srecord::quit {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

protected:
    void message_v(const char* fmt, va_list ap) override
    {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, ap);
        t_lastFault = text;
        if (t_garbage.empty() && std::strstr(text, "ignoring garbage lines"))
            t_garbage = text;
    }
    void exit(int) override
    {
        if (t_quietDepth > 0 || std::uncaught_exceptions() > 0) {
            t_quietFault = true;
            return;
        }
        throw Fault(t_lastFault);
    }
};

struct QuietQuit {
    QuietQuit()
    {
        ++t_quietDepth;
        t_quietFault = false;
    }
    ~QuietQuit() { --t_quietDepth; }
    bool faulted() const { return t_quietFault; }
};

// The writers and the file opening have no quit of their own: they use the
// library's process-wide default, whose handler ends the program. It is
// replaced in place, once, by ours (both are a bare virtual table, the
// default holds no state).
void installThrowingQuit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static_assert(sizeof(ThrowingQuit) == sizeof(srecord::quit));
        srecord::quit* target = &srecord::quit_default;
        target->~quit();
        new (target) ThrowingQuit;
    });
}

// libsrecord names the file it reads in its messages ("NAME: LINE: text");
// ours read through a /proc name, so the message keeps the line and the text.
QString faultText(const std::string& message, const QByteArray& fileName)
{
    QByteArray text = QByteArray::fromStdString(message);
    if (text.startsWith(fileName + ": ")) {
        text = text.mid(fileName.size() + 2);
        int digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (digits > 0 && text.mid(digits).startsWith(": "))
            text = "line " + text.left(digits) + text.mid(digits);
    }
    return QString::fromLocal8Bit(text);
}

QString hexAddress(quint64 value)
{
    return QString::number(value, 16).toUpper();
}

// Sorts the segments by address and merges records that cover the same
// addresses: repeats with the same values count in repeatedBytes, different
// values refuse the file, naming the lowest address where they differ.
bool mergeOverlaps(FileImage& image, QString& error)
{
    std::vector<FileSegment>& segments = image.segments;
    bool ordered = true;
    for (std::size_t i = 1; i < segments.size() && ordered; ++i)
        ordered = segments[i].address >= segments[i - 1].address + segments[i - 1].bytes.size();
    if (ordered)
        return true;
    std::stable_sort(segments.begin(), segments.end(),
                     [](const FileSegment& a, const FileSegment& b) { return a.address < b.address; });
    std::vector<FileSegment> merged;
    quint64 conflict = ~quint64(0);
    for (FileSegment& segment : segments) {
        if (segment.bytes.empty())
            continue;
        const quint64 first = segment.address;
        const quint64 end = first + segment.bytes.size(); // one past the last
        quint64 covered = first;                          // addresses below this are compared
        // Merged segments are sorted and disjoint: those that reach past
        // first are a run at the back.
        std::size_t k = merged.size();
        while (k > 0 && merged[k - 1].address + merged[k - 1].bytes.size() > first)
            --k;
        for (; k < merged.size(); ++k) {
            const FileSegment& old = merged[k];
            const quint64 from = std::max(first, old.address);
            const quint64 to = std::min(end, old.address + old.bytes.size());
            for (quint64 a = from; a < to; ++a) {
                if (old.bytes[a - old.address] != segment.bytes[a - first]) {
                    conflict = std::min(conflict, a);
                    break;
                }
            }
            if (to > from)
                image.repeatedBytes += to - from;
            covered = std::max(covered, to);
        }
        if (covered < end)
            FileFormats::appendData(merged, covered, segment.bytes.data() + (covered - first), end - covered);
        segment.bytes = {};
    }
    segments = std::move(merged);
    if (conflict != ~quint64(0)) {
        error = QStringLiteral("records give address %1 different values").arg(hexAddress(conflict));
        return false;
    }
    return true;
}

srecord::input::pointer createInput(int format, const std::string& file, bool intelWords)
{
    using namespace srecord;
    switch (format) {
    case FileFormats::IntelHex: return intelWords ? input_file_intel16::create(file) : input_file_intel::create(file);
    case FileFormats::Motorola: return input_file_motorola::create(file);
    case FileFormats::Tektronix: return input_file_tektronix::create(file);
    case FileFormats::TektronixExtended: return input_file_tektronix_extended::create(file);
    case FileFormats::TiTxt: return input_file_ti_txt::create(file);
    case FileFormats::AsciiHex: return input_file_ascii_hex::create(file);
    case FileFormats::MosTechnology: return input_file_mos_tech::create(file);
    case FileFormats::TiTagged: return input_file_ti_tagged::create(file);
    case FileFormats::Signetics: return input_file_signetics::create(file);
    case FileFormats::AtmelGeneric: return input_file_atmel_generic::create(file, endian_little);
    case FileFormats::FourPackedCode: return input_file_four_packed_code::create(file);
    case FileFormats::Spectrum: return input_file_spectrum::create(file);
    case FileFormats::Wilson: return input_file_wilson::create(file);
    default: return {};
    }
}

srecord::output::pointer createOutput(int format, const std::string& file, bool intelWords)
{
    using namespace srecord;
    switch (format) {
    case FileFormats::IntelHex: return intelWords ? output_file_intel16::create(file) : output_file_intel::create(file);
    case FileFormats::Motorola: return output_file_motorola::create(file);
    case FileFormats::Tektronix: return output_file_tektronix::create(file);
    case FileFormats::TektronixExtended: return output_file_tektronix_extended::create(file);
    case FileFormats::TiTxt: return output_file_ti_txt::create(file);
    case FileFormats::AsciiHex: return output_file_ascii_hex::create(file);
    case FileFormats::MosTechnology: return output_file_mos_tech::create(file);
    case FileFormats::TiTagged: return output_file_ti_tagged::create(file);
    case FileFormats::Signetics: return output_file_signetics::create(file);
    case FileFormats::AtmelGeneric: return output_file_atmel_generic::create(file, endian_little);
    case FileFormats::FourPackedCode: return output_file_four_packed_code::create(file);
    case FileFormats::Spectrum: return output_file_spectrum::create(file);
    case FileFormats::Wilson: return output_file_wilson::create(file);
    default: return {};
    }
}

// Reads a record format through libsrecord from the opened file. The 16-bit
// Intel reader yields byte addresses itself.
bool readRecords(const OpenedFile& file, int format, bool intelWordAddress, FileImage& out, QString& error)
{
    installThrowingQuit();
    ThrowingQuit quit;
    const QByteArray name = file.procPath();
    try {
        srecord::input::pointer input = createInput(format, name.toStdString(), intelWordAddress);
        if (!input) {
            error = QStringLiteral("the format cannot be read");
            return false;
        }
        input->set_quit(quit);
        t_garbage.clear();
        srecord::record record;
        while (input->read(record)) {
            if (record.get_type() != srecord::record::type_data || record.get_length() == 0)
                continue;
            FileFormats::appendData(out.segments, record.get_address(), record.get_data(), record.get_length());
        }
        QuietQuit quiet;
        input.reset();
        // libsrecord only warns about lines that are no record and skips
        // them; a data file with such a line is damaged.
        if (!t_garbage.empty()) {
            error = faultText(t_garbage, name)
                        .replace(QLatin1String("warning: ignoring garbage lines"), QLatin1String("not a record"));
            out.segments.clear();
            return false;
        }
    } catch (const ThrowingQuit::Fault& fault) {
        error = faultText(fault.what(), name);
        out.segments.clear();
        return false;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        out.segments.clear();
        return false;
    }
    return true;
}

QString noteValue(const QByteArray& text, const QByteArray& key)
{
    // NOTE "KEY" "value";
    const QByteArray needle = "NOTE \"" + key + "\"";
    const int at = text.indexOf(needle);
    if (at < 0)
        return {};
    const int open = text.indexOf('"', at + needle.size());
    const int close = open < 0 ? -1 : text.indexOf('"', open + 1);
    if (open < 0 || close < 0 || close - open > 256)
        return {};
    return QString::fromLatin1(text.mid(open + 1, close - open - 1));
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The format of a complete first record: a line of printable text, ended
// (or ending the file), in a form only that format has; -1 when none.
int firstRecordFormat(const QByteArray& start, bool wholeFile)
{
    qsizetype end = 0;
    while (end < start.size() && start[end] != '\r' && start[end] != '\n')
        ++end;
    if (end == 0 || (end == start.size() && !wholeFile))
        return -1;
    const QByteArray line = start.left(end);
    for (char c : line)
        if (c < 0x20 || c > 0x7E)
            return -1;
    const auto hexFrom = [&](qsizetype from) {
        if (from >= line.size())
            return false;
        for (qsizetype i = from; i < line.size(); ++i)
            if (!isHexDigit(line[i]))
                return false;
        return true;
    };
    const auto byteSum = [&](qsizetype from) {
        unsigned sum = 0;
        for (qsizetype i = from; i + 1 < line.size(); i += 2)
            sum += QByteArray::fromHex(line.mid(i, 2)).at(0) & 0xFF;
        return sum & 0xFF;
    };
    switch (line[0]) {
    case ':':
        // Intel and Signetics both open with ':'; an Intel record's bytes sum to 0.
        if (!hexFrom(1))
            return -1;
        return line.size() >= 11 && (line.size() - 1) % 2 == 0 && byteSum(1) == 0 ? FileFormats::IntelHex
                                                                                  : FileFormats::Signetics;
    case 'S':
        // S-records: the bytes after the type sum to FF.
        return line.size() >= 8 && line[1] >= '0' && line[1] <= '9' && hexFrom(2) && line.size() % 2 == 0 &&
                byteSum(2) == 0xFF
            ? FileFormats::Motorola
            : -1;
    case '@': return hexFrom(1) ? FileFormats::TiTxt : -1;
    case '%': return hexFrom(1) ? FileFormats::TektronixExtended : -1;
    case '/': return hexFrom(1) ? FileFormats::Tektronix : -1;
    case ';': return hexFrom(1) ? FileFormats::MosTechnology : -1;
    default: return -1;
    }
}

// Text formats that a file's extension names.
int textFormatOfSuffix(const QString& suffix)
{
    static const struct {
        const char* suffix;
        int format;
    } kSuffixes[] = {
        {"hex", FileFormats::IntelHex}, {"ihx", FileFormats::IntelHex},  {"ihex", FileFormats::IntelHex},
        {"mcs", FileFormats::IntelHex}, {"s19", FileFormats::Motorola},  {"s28", FileFormats::Motorola},
        {"s37", FileFormats::Motorola}, {"srec", FileFormats::Motorola}, {"mot", FileFormats::Motorola},
        {"jed", FileFormats::Jedec},    {"tek", FileFormats::Tektronix}, {"fpc", FileFormats::FourPackedCode},
        {"stp", FileFormats::Stapl},    {"stapl", FileFormats::Stapl},
    };
    for (const auto& s : kSuffixes)
        if (suffix == QLatin1String(s.suffix))
            return s.format;
    return -1;
}

// Reads an opened file of the format into out.
bool readOpened(const OpenedFile& file, int format, bool intelWordAddress, FileImage& out, QString& error)
{
    using namespace FileFormats;
    switch (format) {
    case Binary: {
        // Straight into the segments: no copy of the whole file beside them.
        for (qint64 at = 0; at < file.size();) {
            const std::size_t want = std::size_t(std::min<qint64>(file.size() - at, qint64(kSegmentBytes)));
            FileSegment segment{quint64(at), std::vector<std::uint8_t>(want)};
            const qint64 got = file.readAt(at, reinterpret_cast<char*>(segment.bytes.data()), want);
            if (got != qint64(want)) {
                error = QStringLiteral("the file became shorter while it was read");
                return false;
            }
            out.segments.push_back(std::move(segment));
            at += got;
        }
        return true;
    }
    case FileFormats::Jedec:
    case JedecFullMap: {
        QByteArray all;
        if (!file.readAll(all, error) || !::Jedec::parse(all, out.jedec, error))
            return false;
        out.isFuseMap = true;
        FileFormats::appendData(out.segments, 0, out.jedec.fuses.data(), out.jedec.fuses.size());
        return true;
    }
    case DeviceImage: {
        QByteArray all;
        if (!file.readAll(all, error))
            return false;
        if (!all.startsWith(kImageMagic.toByteArray())) {
            error = QStringLiteral("not a Corvane device image");
            return false;
        }
        const int end = all.indexOf("\n\n");
        if (end < 0) {
            error = QStringLiteral("the device image header is truncated");
            return false;
        }
        qint64 size = -1;
        qint64 sum = -1;
        for (const QByteArray& line : all.mid(kImageMagic.size(), end - kImageMagic.size()).split('\n')) {
            const int eq = line.indexOf('=');
            const QByteArray key = line.left(eq), value = line.mid(eq + 1);
            if (key == "device")
                out.deviceName = QString::fromUtf8(value);
            else if (key == "size")
                size = value.toLongLong();
            else if (key == "sum")
                sum = value.toLongLong(nullptr, 16);
        }
        const qsizetype dataStart = end + 2;
        const qsizetype dataSize = all.size() - dataStart;
        if (size != dataSize) {
            error = QStringLiteral("the device image is truncated (%1 of %2 bytes)").arg(dataSize).arg(size);
            return false;
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(all.constData()) + dataStart;
        quint32 actual = 0;
        for (qsizetype i = 0; i < dataSize; ++i)
            actual += data[i];
        if (sum != actual) {
            error = QStringLiteral("device image checksum mismatch");
            return false;
        }
        FileFormats::appendData(out.segments, 0, data, std::size_t(dataSize));
        return true;
    }
    case Stapl: {
        QByteArray all;
        if (!file.readAll(all, error))
            return false;
        if (!all.contains("ACTION ") || !all.contains("PROCEDURE ")) {
            error = QStringLiteral("not a STAPL file (no ACTION or PROCEDURE statement)");
            return false;
        }
        out.deviceName = noteValue(all, "DEVICE");
        out.securityOption = noteValue(all, "SECURITY_OPTION").toInt();
        FileFormats::appendData(out.segments, 0, reinterpret_cast<const std::uint8_t*>(all.constData()),
                                std::size_t(all.size()));
        return true;
    }
    case IntelHex:
    case Motorola: {
        // Our own reader takes the well-formed files; it leaves the rest to libsrecord.
        const bool byOurs = format == Motorola
            ? FastRecords::readMotorola(file, out.segments) == FastRecords::Outcome::Read
            : !intelWordAddress && FastRecords::readIntel(file, out.segments) == FastRecords::Outcome::Read;
        if (byOurs)
            return mergeOverlaps(out, error);
        break;
    }
    default: break;
    }
    if (!readRecords(file, format, intelWordAddress, out, error)) {
        error = QStringLiteral("not a valid %1 file (%2)").arg(name(format), error);
        return false;
    }
    return mergeOverlaps(out, error);
}

// Writes a record format through libsrecord into the new file.
bool writeRecords(const ReplaceFile& file, int format, bool intelWordAddress, const std::uint8_t* bytes, quint64 base,
                  std::size_t count, QString& error)
{
    installThrowingQuit();
    try {
        srecord::output::pointer output = createOutput(format, file.procPath().toStdString(), intelWordAddress);
        if (!output) {
            error = QStringLiteral("the format cannot be written");
            return false;
        }
        output->write_header();
        // Each format has its own longest record.
        const std::size_t kChunk = static_cast<std::size_t>(qMax(1, output->preferred_block_size_get()));
        for (std::size_t done = 0; done < count; done += kChunk) {
            const std::size_t n = std::min(kChunk, count - done);
            // The word-address Intel writer halves byte addresses itself.
            const quint64 address = base + done;
            output->write(srecord::record(srecord::record::type_data, static_cast<srecord::record::address_t>(address),
                                          bytes + done, n));
        }
        output->write_execution_start_address();
        // The writer puts its last record and closes the file when it goes.
        QuietQuit quiet;
        output.reset();
        if (quiet.faulted()) {
            error = faultText(t_lastFault, file.procPath());
            return false;
        }
    } catch (const ThrowingQuit::Fault& fault) {
        error = faultText(fault.what(), file.procPath());
        return false;
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

} // namespace

quint64 FileImage::byteCount() const
{
    quint64 n = 0;
    for (const AddressRange& r : ranges())
        n += r.end - r.start;
    return n;
}

bool FileImage::lowestAddress(quint64& low, quint64& high) const
{
    const std::vector<AddressRange> all = ranges();
    if (all.empty())
        return false;
    low = all.front().start;
    high = all.back().end - 1;
    return true;
}

std::vector<AddressRange> FileImage::ranges() const
{
    if (twoPassFile)
        return twoPassRanges;
    std::vector<AddressRange> all;
    all.reserve(segments.size());
    for (const FileSegment& s : segments)
        if (!s.bytes.empty())
            all.push_back({s.address, s.address + s.bytes.size()});
    std::sort(all.begin(), all.end(), [](const AddressRange& a, const AddressRange& b) { return a.start < b.start; });
    return all;
}

bool FileImage::place(const Place& onData, QString& error) const
{
    if (!twoPassFile) {
        for (const FileSegment& s : segments)
            if (!s.bytes.empty())
                onData(s.address, s.bytes.data(), s.bytes.size());
        return true;
    }
    if (DataFileTesting::beforeSecondPass)
        DataFileTesting::beforeSecondPass(twoPassFile->path());
    // Only data where the first pass found it is handed over: the checks
    // made on those ranges hold for every byte, whatever the file holds now.
    const quint64 expected = byteCount();
    quint64 handed = 0;
    bool strayed = false;
    const auto hand = [&](quint64 address, const std::uint8_t* bytes, std::size_t count) {
        const auto range = rangeEndingAfter(twoPassRanges, address);
        if (strayed || range == twoPassRanges.end() || address < range->start || address + count > range->end) {
            strayed = true;
            return;
        }
        handed += count;
        onData(address, bytes, count);
    };
    bool read = true;
    if (twoPassFormat == FileFormats::Binary) {
        // The file is the image, read a segment's length at a time.
        std::vector<std::uint8_t> piece(std::size_t(std::min<quint64>(expected, FileFormats::kSegmentBytes)));
        for (quint64 at = 0; read && at < expected;) {
            const std::size_t want = std::size_t(std::min<quint64>(expected - at, piece.size()));
            read = twoPassFile->readAt(qint64(at), reinterpret_cast<char*>(piece.data()), want) == qint64(want);
            if (read)
                hand(at, piece.data(), want);
            at += want;
        }
    } else {
        read = FastRecords::place(*twoPassFile, twoPassFormat == FileFormats::Motorola, hand) ==
            FastRecords::Outcome::Read;
    }
    if (!twoPassFile->unchanged(error))
        return false;
    if (!read || strayed || handed != expected) {
        error = QStringLiteral("The file changed while it was read.");
        return false;
    }
    return true;
}

namespace FileFormats {

QString name(int index)
{
    return index >= 0 && index < Count ? QString::fromLatin1(kFormats[index].name) : QString();
}

bool hasAddresses(int index)
{
    return index >= 0 && index < Count && kFormats[index].addresses;
}

bool canSave(int index)
{
    return index >= 0 && index < Count && kFormats[index].save;
}

int indexOfName(const QString& wanted)
{
    for (int i = 0; i < Count; ++i)
        if (wanted.compare(QLatin1String(kFormats[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int detect(const QString& path, QString* error, Fault* fault)
{
    OpenedFile file;
    QString problem;
    const OpenedFile::Result opened = file.open(path, problem);
    QByteArray head(4096, Qt::Uninitialized);
    const qint64 got = opened == OpenedFile::Ok ? file.readAt(0, head.data(), std::size_t(head.size())) : -1;
    if (opened != OpenedFile::Ok || got < 0) {
        if (opened == OpenedFile::Ok)
            problem = QStringLiteral("Cannot read %1").arg(path);
        if (error)
            *error = problem;
        if (fault)
            *fault = opened == OpenedFile::NotFound ? Fault::NotFound
                : opened == OpenedFile::NotRegular  ? Fault::NotRegular
                                                    : Fault::Unreadable;
        return -1;
    }
    head.truncate(got);
    const bool wholeFile = got < 4096;
    const QString suffix = QFileInfo(path).suffix().toLower();
    int first = 0;
    while (first < head.size() && (head[first] == '\r' || head[first] == '\n' || head[first] == ' '))
        ++first;
    const QByteArray start = head.mid(first);

    if (head.startsWith(kImageMagic.toByteArray()))
        return DeviceImage;
    if (head.startsWith('#'))
        return Wilson; // its records carry raw bytes
    // A complete first record decides, whatever follows: a damaged file of a
    // text format is then refused with the line at fault, not read as binary.
    if (const int byRecord = firstRecordFormat(start, wholeFile); byRecord >= 0)
        return byRecord;
    if (const int byName = textFormatOfSuffix(suffix); byName >= 0)
        return byName;
    // Control characters other than the record formats' own (STX, ETX, end
    // of file, tabs and line ends) mean raw binary.
    for (char c : head) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != 0x02 && u != 0x03 && u != 0x1A && u != '\t' && u != '\r' && u != '\n')
            return Binary;
        if (u >= 0x80)
            return Binary;
    }
    if (start.startsWith('\x02') && start.contains('*'))
        return Jedec;
    if (start.startsWith('\x02'))
        return start.contains('$') || start.contains('%') ? AsciiHex : Spectrum;
    if (start.startsWith("NOTE") || start.startsWith("ACTION") || start.contains("\nACTION "))
        return Stapl;
    if (start.size() >= 2 && start[0] == 'S' && start[1] >= '0' && start[1] <= '9')
        return Motorola;
    if (start.startsWith(':')) {
        // Intel and Signetics both open with ':'; an Intel record's bytes sum to 0.
        const int end = start.indexOf('\n');
        const QByteArray line = start.mid(1, end < 0 ? -1 : end - 1).trimmed();
        const QByteArray bytes = QByteArray::fromHex(line);
        unsigned sum = 0;
        for (char c : bytes)
            sum += static_cast<unsigned char>(c);
        return (bytes.size() >= 5 && (sum & 0xFF) == 0) ? IntelHex : Signetics;
    }
    if (start.startsWith('%'))
        return TektronixExtended;
    if (start.startsWith('/'))
        return Tektronix;
    if (start.startsWith('@'))
        return TiTxt;
    if (start.startsWith(';'))
        return MosTechnology;
    // Atmel generic: "AAAAAA:DDDD" lines.
    if (start.size() > 7 && start[6] == ':' && QByteArray::fromHex(start.left(6)).size() == 3)
        return AtmelGeneric;
    if (start.startsWith('K') || start.startsWith("0000"))
        return TiTagged;
    if (start.startsWith('$'))
        return FourPackedCode;
    if (suffix == QLatin1String("stp") || suffix == QLatin1String("stapl"))
        return Stapl;
    return Binary;
}

bool read(const QString& path, int format, bool intelWordAddress, FileImage& out, QString& error, Fault* fault,
          qint64 maxFileBytes, bool inTwoPasses)
{
    out = FileImage();
    Fault ignored = Fault::None;
    Fault& why = fault ? *fault : ignored;
    why = Fault::None;
    if (format < 0 || format >= Count) {
        error = QStringLiteral("Unknown file format %1.").arg(format);
        why = Fault::Damaged;
        return false;
    }
    // Shared: a file read in two passes stays open with the image.
    const auto opened = std::make_shared<OpenedFile>();
    OpenedFile& file = *opened;
    switch (file.open(path, error)) {
    case OpenedFile::Ok: break;
    case OpenedFile::NotFound:
        error = QStringLiteral("File not found: %1").arg(path);
        why = Fault::NotFound;
        return false;
    case OpenedFile::NotRegular: why = Fault::NotRegular; return false;
    case OpenedFile::Unreadable: why = Fault::Unreadable; return false;
    }
    const qint64 limit = maxFileBytes > 0 ? std::min(maxFileBytes, kMaxFileBytes) : kMaxFileBytes;
    if (file.size() > limit) {
        error = QStringLiteral("The file is too large (%1 bytes).").arg(file.size());
        why = Fault::TooLarge;
        return false;
    }
    if (DataFileTesting::afterOpen)
        DataFileTesting::afterOpen(path);
    bool ok = false;
    bool surveyed = false;
    if (inTwoPasses && format == Binary && file.size() > 0) {
        out.twoPassRanges = {{0, quint64(file.size())}};
        surveyed = true;
    } else if (inTwoPasses && (format == Motorola || (format == IntelHex && !intelWordAddress))) {
        surveyed = FastRecords::survey(file, format == Motorola, out.twoPassRanges) == FastRecords::Outcome::Read;
    }
    if (surveyed) {
        out.twoPassFile = opened;
        out.twoPassFormat = format;
        ok = true;
    } else {
        ok = readOpened(file, format, intelWordAddress, out, error);
    }
    // A file that changed under the reader explains any fault it caused.
    QString changed;
    if (!file.unchanged(changed)) {
        out = FileImage();
        error = changed;
        why = Fault::Changed;
        return false;
    }
    if (!ok) {
        out = FileImage();
        why = Fault::Damaged;
        return false;
    }
    return true;
}

bool readWithLibrary(const QString& path, int format, FileImage& out, QString& error)
{
    out = FileImage();
    OpenedFile file;
    if (file.open(path, error) != OpenedFile::Ok)
        return false;
    if (!readRecords(file, format, false, out, error) || !mergeOverlaps(out, error)) {
        out = FileImage();
        return false;
    }
    return true;
}

bool write(const QString& path, int format, bool intelWordAddress, const std::uint8_t* bytes, quint64 base,
           std::size_t count, const SaveExtras& extras, QString& error)
{
    if (!canSave(format)) {
        error = QStringLiteral("%1 files cannot be written.").arg(name(format));
        return false;
    }
    // Atmel Generic holds 16-bit words; libsrecord refuses a half word.
    if (format == AtmelGeneric && ((base & 1) || (count & 1))) {
        error = QStringLiteral("Atmel Generic files hold 16-bit words: the range must start on an even address "
                               "and hold an even number of bytes.");
        return false;
    }
    ReplaceFile file;
    if (!file.open(path, error))
        return false;
    QByteArray content;
    switch (format) {
    case Binary: content = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(count)); break;
    case Jedec:
    case JedecFullMap: {
        JedecData data = extras.jedec;
        data.fuses.assign(bytes, bytes + count);
        for (auto& f : data.fuses)
            f = f ? 1 : 0;
        content = Jedec::write(data, format == JedecFullMap);
        break;
    }
    case DeviceImage: {
        quint32 sum = 0;
        for (std::size_t i = 0; i < count; ++i)
            sum += bytes[i];
        const QByteArray header = kImageMagic.toByteArray() + "device=" + extras.deviceName.toUtf8() +
            "\nsize=" + QByteArray::number(static_cast<qint64>(count)) + "\nsum=" + QByteArray::number(sum, 16) +
            "\n\n";
        if (!file.write(header.constData(), std::size_t(header.size()), error))
            return false;
        content = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(count));
        break;
    }
    default:
        if (!writeRecords(file, format, intelWordAddress, bytes, base, count, error)) {
            error = QStringLiteral("Cannot write %1: %2").arg(path, error);
            return false;
        }
        break;
    }
    if (!content.isEmpty() && !file.write(content.constData(), std::size_t(content.size()), error))
        return false;
    return file.commit(error);
}

} // namespace FileFormats

void FileFormats::appendData(std::vector<FileSegment>& segments, quint64 address, const std::uint8_t* data,
                             std::size_t count)
{
    while (count > 0) {
        if (!segments.empty()) {
            FileSegment& last = segments.back();
            if (last.address + last.bytes.size() == address && last.bytes.size() < FileFormats::kSegmentBytes) {
                const std::size_t take = std::min(count, FileFormats::kSegmentBytes - last.bytes.size());
                last.bytes.insert(last.bytes.end(), data, data + take);
                address += take;
                data += take;
                count -= take;
                continue;
            }
        }
        const std::size_t take = std::min(count, FileFormats::kSegmentBytes);
        segments.push_back({address, std::vector<std::uint8_t>(data, data + take)});
        address += take;
        data += take;
        count -= take;
    }
}
