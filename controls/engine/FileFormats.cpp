#include "FileFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

// The packaged headers leave out the Motorola classes although the library
// exports them; this is all of their interface we use.
namespace srecord {
class input_file_motorola {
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

// libsrecord reports faults through a quit object; this one turns them into
// an exception carrying the message instead of ending the process.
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
        m_last = text;
    }
    void exit(int) override { throw Fault(m_last); }

private:
    std::string m_last;
};

srecord::input::pointer createInput(int format, const std::string& file)
{
    using namespace srecord;
    switch (format) {
    case FileFormats::IntelHex: return input_file_intel::create(file);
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

bool readRecords(const QString& path, int format, bool intelWordAddress, FileImage& out, QString& error)
{
    ThrowingQuit quit;
    try {
        srecord::input::pointer input = createInput(format, QFile::encodeName(path).toStdString());
        if (!input) {
            error = QStringLiteral("the format cannot be read");
            return false;
        }
        input->set_quit(quit);
        srecord::record record;
        while (input->read(record)) {
            if (record.get_type() != srecord::record::type_data || record.get_length() == 0)
                continue;
            quint64 address = record.get_address();
            if (format == FileFormats::IntelHex && intelWordAddress)
                address *= 2;
            const auto* data = record.get_data();
            // Records that continue the previous one extend its segment, so a
            // file of small records becomes a few large blocks.
            if (!out.segments.empty()) {
                FileSegment& last = out.segments.back();
                if (last.address + last.bytes.size() == address) {
                    last.bytes.insert(last.bytes.end(), data, data + record.get_length());
                    continue;
                }
            }
            out.segments.push_back({address, std::vector<std::uint8_t>(data, data + record.get_length())});
        }
        input->reset_quit();
    } catch (const ThrowingQuit::Fault& fault) {
        error = QString::fromLocal8Bit(fault.what());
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

} // namespace

quint64 FileImage::byteCount() const
{
    quint64 n = 0;
    for (const FileSegment& s : segments)
        n += s.bytes.size();
    return n;
}

bool FileImage::lowestAddress(quint64& low, quint64& high) const
{
    bool any = false;
    for (const FileSegment& s : segments) {
        if (s.bytes.empty())
            continue;
        const quint64 last = s.address + s.bytes.size() - 1;
        low = any ? std::min(low, s.address) : s.address;
        high = any ? std::max(high, last) : last;
        any = true;
    }
    return any;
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

int detect(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(4096);
    const QString suffix = QFileInfo(path).suffix().toLower();
    int first = 0;
    while (first < head.size() && (head[first] == '\r' || head[first] == '\n' || head[first] == ' '))
        ++first;
    const QByteArray start = head.mid(first);

    if (head.startsWith(kImageMagic.toByteArray()))
        return DeviceImage;
    if (head.startsWith('#'))
        return Wilson; // its records carry raw bytes
    // Control characters other than the record formats' own (STX, ETX, end
    // of file, tabs and line ends) mean raw binary.
    for (char c : head) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != 0x02 && u != 0x03 && u != 0x1A && u != '\t' && u != '\r' && u != '\n')
            return suffix == QLatin1String("jed") ? Jedec : Binary;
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
    if (start.startsWith('#'))
        return Wilson;
    // Atmel generic: "AAAAAA:DDDD" lines.
    if (start.size() > 7 && start[6] == ':' && QByteArray::fromHex(start.left(6)).size() == 3)
        return AtmelGeneric;
    if (start.startsWith('K') || start.startsWith("0000"))
        return TiTagged;
    if (start.startsWith('$'))
        return FourPackedCode;
    if (suffix == QLatin1String("hex") || suffix == QLatin1String("ihx"))
        return IntelHex;
    if (suffix == QLatin1String("jed"))
        return Jedec;
    if (suffix == QLatin1String("stp") || suffix == QLatin1String("stapl"))
        return Stapl;
    return Binary;
}

bool read(const QString& path, int format, bool intelWordAddress, FileImage& out, QString& error)
{
    out = FileImage();
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        error = QStringLiteral("File not found: %1").arg(path);
        return false;
    }
    if (info.size() > kMaxFileBytes) {
        error = QStringLiteral("The file is too large (%1 bytes).").arg(info.size());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }

    switch (format) {
    case Binary: {
        const QByteArray all = file.readAll();
        out.segments.push_back({0, std::vector<std::uint8_t>(all.begin(), all.end())});
        return true;
    }
    case Jedec:
    case JedecFullMap: {
        if (!Jedec::parse(file.readAll(), out.jedec, error))
            return false;
        out.isFuseMap = true;
        out.segments.push_back({0, out.jedec.fuses});
        return true;
    }
    case DeviceImage: {
        const QByteArray all = file.readAll();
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
        const QByteArray data = all.mid(end + 2);
        if (size != data.size()) {
            error = QStringLiteral("the device image is truncated (%1 of %2 bytes)").arg(data.size()).arg(size);
            return false;
        }
        quint32 actual = 0;
        for (char c : data)
            actual += static_cast<unsigned char>(c);
        if (sum != actual) {
            error = QStringLiteral("device image checksum mismatch");
            return false;
        }
        out.segments.push_back({0, std::vector<std::uint8_t>(data.begin(), data.end())});
        return true;
    }
    case Stapl: {
        const QByteArray all = file.readAll();
        if (!all.contains("ACTION ") || !all.contains("PROCEDURE ")) {
            error = QStringLiteral("not a STAPL file (no ACTION or PROCEDURE statement)");
            return false;
        }
        out.deviceName = noteValue(all, "DEVICE");
        out.securityOption = noteValue(all, "SECURITY_OPTION").toInt();
        out.segments.push_back({0, std::vector<std::uint8_t>(all.begin(), all.end())});
        return true;
    }
    default: break;
    }
    file.close();
    if (format < 0 || format >= Count) {
        error = QStringLiteral("Unknown file format %1.").arg(format);
        return false;
    }
    if (!readRecords(path, format, intelWordAddress, out, error)) {
        error = QStringLiteral("not a valid %1 file (%2)").arg(name(format), error);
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
    QByteArray content;
    switch (format) {
    case Binary: content = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count)); break;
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
        content = kImageMagic.toByteArray() + "device=" + extras.deviceName.toUtf8() +
            "\nsize=" + QByteArray::number(static_cast<qint64>(count)) + "\nsum=" + QByteArray::number(sum, 16) +
            "\n\n" + QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count));
        break;
    }
    default: {
        // Atmel Generic holds 16-bit words; libsrecord would end the process
        // on a half word.
        if (format == AtmelGeneric && ((base & 1) || (count & 1))) {
            error = QStringLiteral("Atmel Generic files hold 16-bit words: the range must start on an even address "
                                   "and hold an even number of bytes.");
            return false;
        }
        // libsrecord opens the file itself and would end the process when it
        // cannot; make sure it can before handing it the name.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = QStringLiteral("Cannot write %1: %2").arg(path, probe.errorString());
            return false;
        }
        probe.close();
        ThrowingQuit quit;
        try {
            srecord::output::pointer output =
                createOutput(format, QFile::encodeName(path).toStdString(), intelWordAddress);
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
                output->write(srecord::record(srecord::record::type_data,
                                              static_cast<srecord::record::address_t>(address), bytes + done, n));
            }
            output->write_execution_start_address();
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
            return false;
        }
        return true;
    }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace FileFormats
