#include "JobFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <zlib.h>

#include <cstring>

namespace {

const QByteArray kBinaryMagic("\x89LGRJOB\n", 8);
const QByteArray kTextHeader("[Ledgerline]");
constexpr int kRecordBytes = 32;
constexpr qsizetype kChunk = 1 << 20;

// --- Little-endian fields of the binary layout --------------------------------------------------

void putU8(QByteArray& out, quint8 v)
{
    out.append(char(v));
}

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    out.append(b, 4);
}

void putU64(QByteArray& out, quint64 v)
{
    char b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    out.append(b, 8);
}

void putString(QByteArray& out, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    putU32(out, quint32(utf8.size()));
    out.append(utf8);
}

struct Cursor {
    const char* p;
    const char* end;
    bool overrun = false;

    bool need(quint64 n)
    {
        if (overrun || quint64(end - p) < n) {
            overrun = true;
            return false;
        }
        return true;
    }
    quint64 uint(int bytes)
    {
        if (!need(bytes))
            return 0;
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= quint64(quint8(p[i])) << (8 * i);
        p += bytes;
        return v;
    }
    QString string(bool& valid)
    {
        const quint64 size = uint(4);
        if (!need(size))
            return {};
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = decoder(QByteArrayView(p, qsizetype(size)));
        if (decoder.hasError())
            valid = false;
        p += size;
        return s;
    }
};

// The content in its binary layout, without the buffer's bytes.
QByteArray encodeMeta(const JobDocument& doc)
{
    QByteArray out;
    putU32(out, quint32(doc.entries.size()));
    for (const JobEntry& e : doc.entries) {
        putString(out, e.section);
        putString(out, e.key);
        putString(out, e.value);
    }
    putU32(out, quint32(doc.keys.size()));
    for (const JobKey& k : doc.keys) {
        putString(out, k.section);
        putString(out, k.key);
        putU8(out, quint8(k.kind));
        putString(out, k.value);
    }
    return out;
}

QByteArray bufferHeader(const JobDocument& doc)
{
    QByteArray out;
    putU64(out, quint64(doc.bytes.size()));
    putU8(out, doc.fill);
    return out;
}

quint32 contentCrc(const QByteArray& meta, const QByteArray& header, const std::vector<std::uint8_t>& bytes)
{
    quint32 crc = JobFile::crc32(meta.constData(), meta.size());
    crc = JobFile::crc32(header.constData(), header.size(), crc);
    return JobFile::crc32(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()), crc);
}

QString hex8(quint32 v)
{
    return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

// --- Text form ----------------------------------------------------------------------------------

QString unescape(QStringView text, bool& valid)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\')) {
            out.append(c);
            continue;
        }
        if (++i >= text.size()) {
            valid = false;
            return out;
        }
        switch (text[i].unicode()) {
        case 'n': out.append(QLatin1Char('\n')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'x': {
            bool ok = false;
            const int code = i + 2 < text.size() ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
            if (!ok) {
                valid = false;
                return out;
            }
            out.append(QChar(code));
            i += 2;
            break;
        }
        case '\\':
        case '=':
        case ':':
        case '[':
        case ']': out.append(text[i]); break;
        default: valid = false; return out;
        }
    }
    return out;
}

// Position of the first '=' or ':' that is not escaped, or -1.
qsizetype unescapedIndex(QStringView line, QChar wanted)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == wanted)
            return i;
    }
    return -1;
}

void appendHexRecord(QByteArray& out, quint64 address, const std::uint8_t* bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    char line[8 + 1 + 2 * kRecordBytes + 1];
    for (int i = 0; i < 8; ++i)
        line[i] = digits[(address >> (4 * (7 - i))) & 0xF];
    line[8] = ' ';
    char* p = line + 9;
    for (int i = 0; i < count; ++i) {
        *p++ = digits[bytes[i] >> 4];
        *p++ = digits[bytes[i] & 0xF];
    }
    *p++ = '\n';
    out.append(line, p - line);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Everything after the "[Ledgerline]" block, shared by both text versions.
struct TextParser {
    QString fileName;
    JobDocument& doc;
    JobFile::ReadResult result;
    int lineNumber = 0;

    bool fail(JobFile::Status status, const QString& what)
    {
        result.status = status;
        result.error = what;
        return false;
    }
    bool damaged(const QString& what)
    {
        return fail(JobFile::Status::Damaged,
                    QStringLiteral("%1 is damaged: line %2 %3.").arg(fileName).arg(lineNumber).arg(what));
    }

    // Lines [from, to) of content, which starts at the first section header.
    bool parse(const QByteArray& content, qsizetype from, qsizetype to, bool expectEnd)
    {
        enum class Part { None, Engine, Keys, Data } part = Part::None;
        QString section;
        bool sawData = false, sawEnd = false, sizeKnown = false;
        quint64 size = 0, nextAddress = 0;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        qsizetype pos = from;
        while (pos < to) {
            qsizetype eol = content.indexOf('\n', pos);
            if (eol < 0 || eol > to)
                eol = to;
            QByteArrayView raw(content.constData() + pos, eol - pos);
            pos = eol + 1;
            ++lineNumber;
            if (raw.endsWith('\r'))
                raw.chop(1);
            if (raw.isEmpty())
                continue;
            if (sawEnd)
                return damaged(QStringLiteral("follows [End]"));
            if (part == Part::Data && sizeKnown && raw.front() != '[') {
                // "AAAAAAAA HEX...": the fast path for the bulk of the file.
                if (raw.size() < 10 || raw[8] != ' ')
                    return damaged(QStringLiteral("is not a data record"));
                quint64 address = 0;
                for (int i = 0; i < 8; ++i) {
                    const int v = hexValue(raw[i]);
                    if (v < 0)
                        return damaged(QStringLiteral("has a bad record address"));
                    address = address << 4 | quint64(v);
                }
                const qsizetype digits = raw.size() - 9;
                const quint64 expected = address < size ? qMin<quint64>(kRecordBytes, size - address) : 0;
                if (address % kRecordBytes != 0 || address < nextAddress || expected == 0 ||
                    quint64(digits) != 2 * expected)
                    return damaged(QStringLiteral("holds a record that does not fit the buffer"));
                std::uint8_t* dest = doc.bytes.data() + address;
                for (qsizetype i = 0; i < digits; i += 2) {
                    const int hi = hexValue(raw[9 + i]);
                    const int lo = hexValue(raw[10 + i]);
                    if (hi < 0 || lo < 0)
                        return damaged(QStringLiteral("holds a character that is not hexadecimal"));
                    *dest++ = std::uint8_t(hi << 4 | lo);
                }
                nextAddress = address + expected;
                continue;
            }
            const QString line = decoder(raw);
            if (decoder.hasError())
                return damaged(QStringLiteral("is not UTF-8 text"));
            bool valid = true;
            if (line.startsWith(QLatin1Char('['))) {
                if (!line.endsWith(QLatin1Char(']')))
                    return damaged(QStringLiteral("is not a section header"));
                const QStringView name = QStringView(line).mid(1, line.size() - 2);
                if (part == Part::Data && !sizeKnown)
                    return damaged(QStringLiteral("starts a section before the buffer's size"));
                if (name == QLatin1String("End")) {
                    sawEnd = true;
                    part = Part::None;
                } else if (name == QLatin1String("Data")) {
                    if (sawData)
                        return damaged(QStringLiteral("repeats [Data]"));
                    sawData = true;
                    part = Part::Data;
                } else if (name.startsWith(QLatin1String("Keys:"))) {
                    part = Part::Keys;
                    section = unescape(name.mid(5), valid);
                } else {
                    part = Part::Engine;
                    section = unescape(name, valid);
                }
                if (!valid)
                    return damaged(QStringLiteral("has a bad escape"));
                continue;
            }
            const qsizetype eq = unescapedIndex(line, QLatin1Char('='));
            if (eq < 0)
                return damaged(QStringLiteral("is not a Key=Value line"));
            const QStringView keyPart = QStringView(line).left(eq);
            const QString value = unescape(QStringView(line).mid(eq + 1), valid);
            switch (part) {
            case Part::None: return damaged(QStringLiteral("is outside any section"));
            case Part::Engine: doc.entries.append({section, unescape(keyPart, valid), value}); break;
            case Part::Keys: {
                JobKey key{section, {}, 2, value};
                const qsizetype colon = unescapedIndex(keyPart, QLatin1Char(':'));
                if (colon >= 0) {
                    if (keyPart.mid(colon + 1) != QLatin1String("note"))
                        return damaged(QStringLiteral("names an unknown value kind"));
                    key.kind = 4;
                }
                key.key = unescape(colon >= 0 ? keyPart.left(colon) : keyPart, valid);
                doc.keys.append(key);
                break;
            }
            case Part::Data: {
                bool ok = false;
                if (keyPart == QLatin1String("Size") && !sizeKnown) {
                    size = value.toULongLong(&ok);
                    if (!ok || size > (quint64(1) << 32))
                        return damaged(QStringLiteral("gives a buffer size that cannot be"));
                    doc.bytes.assign(size, doc.fill);
                    sizeKnown = true;
                } else if (keyPart == QLatin1String("Fill") && !sizeKnown) {
                    const uint fill = value.toUInt(&ok, 16);
                    if (!ok || fill > 0xFF)
                        return damaged(QStringLiteral("gives a fill value that is not a byte"));
                    doc.fill = quint8(fill);
                } else {
                    return damaged(QStringLiteral("is not a data record"));
                }
                break;
            }
            }
            if (!valid)
                return damaged(QStringLiteral("has a bad escape"));
        }
        if (!sawData || !sizeKnown || (expectEnd && !sawEnd))
            return fail(JobFile::Status::Truncated, QStringLiteral("%1 is damaged: it ends early.").arg(fileName));
        return true;
    }
};

JobFile::ReadResult failure(JobFile::Status status, const QString& text)
{
    return {status, text};
}

JobFile::ReadResult decodeBinary(const QByteArray& content, const QString& fileName, JobDocument& doc)
{
    Cursor in{content.constData() + kBinaryMagic.size(), content.constData() + content.size()};
    const quint64 version = in.uint(4);
    in.uint(4); // flags, none defined
    if (!in.overrun && version > quint64(JobFile::kFormatVersion))
        return failure(JobFile::Status::Newer,
                       QStringLiteral("%1 was saved in job format %2; this version reads formats up to %3.")
                           .arg(fileName)
                           .arg(version)
                           .arg(JobFile::kFormatVersion));
    if (!in.overrun && version < 2)
        return failure(JobFile::Status::Damaged,
                       QStringLiteral("%1 is damaged: its format version is not valid.").arg(fileName));
    const char* bodyStart = in.p;
    bool valid = true;
    const quint64 entryCount = in.uint(4);
    for (quint64 i = 0; i < entryCount && !in.overrun; ++i) {
        JobEntry e;
        e.section = in.string(valid);
        e.key = in.string(valid);
        e.value = in.string(valid);
        doc.entries.append(e);
    }
    const quint64 keyCount = in.uint(4);
    for (quint64 i = 0; i < keyCount && !in.overrun; ++i) {
        JobKey k;
        k.section = in.string(valid);
        k.key = in.string(valid);
        k.kind = int(in.uint(1));
        k.value = in.string(valid);
        doc.keys.append(k);
    }
    const quint64 size = in.uint(8);
    doc.fill = quint8(in.uint(1));
    if (in.need(size)) {
        doc.bytes.assign(reinterpret_cast<const std::uint8_t*>(in.p),
                         reinterpret_cast<const std::uint8_t*>(in.p) + size);
        in.p += size;
    }
    const char* bodyEnd = in.p;
    const quint32 stored = quint32(in.uint(4));
    if (in.overrun)
        return failure(JobFile::Status::Truncated, QStringLiteral("%1 is damaged: it ends early.").arg(fileName));
    if (in.p != in.end || !valid)
        return failure(JobFile::Status::Damaged,
                       QStringLiteral("%1 is damaged: it holds more than its content.").arg(fileName));
    if (JobFile::crc32(bodyStart, bodyEnd - bodyStart) != stored)
        return failure(JobFile::Status::Damaged,
                       QStringLiteral("%1 is damaged: its content does not match its CRC.").arg(fileName));
    doc.version = int(version);
    doc.binary = true;
    doc.contentCrc = stored;
    return {};
}

JobFile::ReadResult decodeText(const QByteArray& content, const QString& fileName, JobDocument& doc)
{
    qsizetype start = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The first block: "[Ledgerline]", "Version=N" and, from version 2 on, "Crc=".
    const auto lineAt = [&](qsizetype& pos) {
        qsizetype eol = content.indexOf('\n', pos);
        if (eol < 0)
            eol = content.size();
        QByteArray line = content.mid(pos, eol - pos);
        pos = eol + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    qsizetype pos = start;
    lineAt(pos); // the header, checked by the caller
    const QByteArray versionLine = lineAt(pos);
    bool ok = false;
    const int version = versionLine.startsWith("Version=") ? versionLine.mid(8).toInt(&ok) : 0;
    if (!ok || version < 1)
        return failure(JobFile::Status::Damaged,
                       QStringLiteral("%1 is damaged: it does not give its format version.").arg(fileName));
    if (version > JobFile::kFormatVersion)
        return failure(JobFile::Status::Newer,
                       QStringLiteral("%1 was saved in job format %2; this version reads formats up to %3.")
                           .arg(fileName)
                           .arg(version)
                           .arg(JobFile::kFormatVersion));

    TextParser parser{fileName, doc, {}, 2};
    quint32 crcLineValue = 0;
    if (version == JobFile::kPreviousVersion) {
        // Version 1: the CRC of every byte before it, on the last line.
        qsizetype end = content.size();
        while (end > pos && (content[end - 1] == '\n' || content[end - 1] == '\r'))
            --end;
        const qsizetype crcLine = content.lastIndexOf('\n', end - 1) + 1;
        if (crcLine <= pos || !content.mid(crcLine, end - crcLine).startsWith("Crc="))
            return failure(JobFile::Status::Truncated, QStringLiteral("%1 is damaged: it ends early.").arg(fileName));
        const quint32 stored = content.mid(crcLine + 4, end - crcLine - 4).toUInt(&ok, 16);
        if (!ok || JobFile::crc32(content.constData() + start, crcLine - start) != stored)
            return failure(JobFile::Status::Damaged,
                           QStringLiteral("%1 is damaged: its content does not match its CRC.").arg(fileName));
        if (!parser.parse(content, pos, crcLine, false))
            return parser.result;
    } else {
        const QByteArray crcLine = lineAt(pos);
        const quint32 stored = crcLine.startsWith("Crc=") ? crcLine.mid(4).toUInt(&ok, 16) : 0;
        crcLineValue = stored;
        if (!crcLine.startsWith("Crc=") || !ok)
            return failure(JobFile::Status::Damaged,
                           QStringLiteral("%1 is damaged: it does not give its CRC.").arg(fileName));
        // A save that was cut off lacks the closing "[End]".
        QByteArray tail = content.right(16).trimmed();
        if (!tail.endsWith("[End]"))
            return failure(JobFile::Status::Truncated, QStringLiteral("%1 is damaged: it ends early.").arg(fileName));
        parser.lineNumber = 3;
        if (!parser.parse(content, qMin(pos, content.size()), content.size(), true))
            return parser.result;
        if (doc.crc() != stored)
            return failure(JobFile::Status::Damaged,
                           QStringLiteral("%1 is damaged: its content does not match its CRC.").arg(fileName));
    }
    doc.version = version;
    doc.binary = false;
    // The previous format's CRC is over its bytes; the job's own is over its content.
    doc.contentCrc = version == JobFile::kPreviousVersion ? doc.crc() : quint32(crcLineValue);
    return {};
}

} // namespace

// --- JobDocument --------------------------------------------------------------------------------

QString JobDocument::value(const QString& section, const QString& key) const
{
    for (const JobEntry& e : entries)
        if (e.section == section && e.key == key)
            return e.value;
    return {};
}

bool JobDocument::has(const QString& section, const QString& key) const
{
    for (const JobEntry& e : entries)
        if (e.section == section && e.key == key)
            return true;
    return false;
}

void JobDocument::set(const QString& section, const QString& key, const QString& value)
{
    for (JobEntry& e : entries)
        if (e.section == section && e.key == key) {
            e.value = value;
            return;
        }
    entries.append({section, key, value});
}

const JobKey* JobDocument::findKey(const QString& section, const QString& key) const
{
    // Sections and keys are compared as the settings store does: without case.
    for (const JobKey& k : keys)
        if (k.section.compare(section, Qt::CaseInsensitive) == 0 && k.key.compare(key, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

quint32 JobDocument::crc() const
{
    return ::contentCrc(encodeMeta(*this), bufferHeader(*this), bytes);
}

// --- Reading and writing ------------------------------------------------------------------------

namespace JobFile {

quint32 crc32(const char* data, qsizetype size, quint32 crc)
{
    // zlib takes at most 4 GiB - 1 at a time.
    while (size > 0) {
        const uInt n = uInt(qMin<qsizetype>(size, 1 << 30));
        crc = quint32(::crc32(crc, reinterpret_cast<const Bytef*>(data), n));
        data += n;
        size -= n;
    }
    return crc;
}

QString escape(const QString& text, bool isKey)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '=':
        case ':':
        case '[':
        case ']':
            if (isKey)
                out += QLatin1Char('\\');
            out += c;
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

ReadResult decode(const QByteArray& content, const QString& fileName, JobDocument& doc)
{
    JobDocument read;
    ReadResult result;
    const qsizetype bom = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (content.startsWith(kBinaryMagic)) {
        result = decodeBinary(content, fileName, read);
    } else if (QByteArrayView(content).sliced(bom).startsWith(kTextHeader) &&
               (content.size() == bom + kTextHeader.size() || content[bom + kTextHeader.size()] == '\n' ||
                content[bom + kTextHeader.size()] == '\r')) {
        result = decodeText(content, fileName, read);
    } else if (content.isEmpty() || kBinaryMagic.startsWith(content) ||
               kTextHeader.startsWith(QByteArrayView(content).sliced(bom))) {
        result = {Status::Truncated, QStringLiteral("%1 is damaged: it ends early.").arg(fileName)};
    } else {
        result = {Status::Foreign, QStringLiteral("%1 is not a Ledgerline job file.").arg(fileName)};
    }
    if (result.ok())
        doc = std::move(read);
    return result;
}

ReadResult read(const QString& path, JobDocument& doc)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return {Status::NotFound, QStringLiteral("The job file %1 was not found.").arg(path)};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {Status::Unreadable, QStringLiteral("The job file %1 cannot be read.").arg(path)};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Status::Unreadable, QStringLiteral("The job file %1 cannot be read: %2").arg(path, file.errorString())};
    return decode(content, name, doc);
}

QByteArray encodeText(const JobDocument& doc)
{
    QByteArray out;
    out +=
        kTextHeader + "\nVersion=" + QByteArray::number(kFormatVersion) + "\nCrc=" + hex8(doc.crc()).toLatin1() + "\n";
    QString section;
    bool first = true;
    QString text;
    for (const JobEntry& e : doc.entries) {
        if (first || e.section != section) {
            text += QLatin1String("\n[") + escape(e.section, true) + QLatin1String("]\n");
            section = e.section;
            first = false;
        }
        text += escape(e.key, true) + QLatin1Char('=') + escape(e.value, false) + QLatin1Char('\n');
    }
    first = true;
    for (const JobKey& k : doc.keys) {
        if (first || k.section != section) {
            text += QLatin1String("\n[Keys:") + escape(k.section, true) + QLatin1String("]\n");
            section = k.section;
            first = false;
        }
        text += escape(k.key, true) + (k.kind == 4 ? QLatin1String(":note=") : QLatin1String("=")) +
            escape(k.value, false) + QLatin1Char('\n');
    }
    out += text.toUtf8();
    out += "\n[Data]\nFill=" + QByteArray::number(doc.fill, 16).toUpper() +
        "\nSize=" + QByteArray::number(quint64(doc.bytes.size())) + "\n";
    return out;
}

bool write(const QString& path, const JobDocument& doc, bool binary, QString& error)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        error = QStringLiteral("The job file %1 cannot be written: %2").arg(path, reason);
        return false;
    };
    // Unbuffered, so a write the disk takes only in part is seen at once
    // (a buffered flush reports a short write as success).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const auto put = [&](const char* data, qsizetype size) { return file.write(data, size) == size; };
    const auto shortWrite = [&] {
        return file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("only part of it could be written; the disk may be full.");
    };
    const std::uint8_t* bytes = doc.bytes.data();
    const qsizetype size = qsizetype(doc.bytes.size());
    if (binary) {
        const QByteArray meta = encodeMeta(doc);
        const QByteArray header = bufferHeader(doc);
        QByteArray head = kBinaryMagic;
        putU32(head, kFormatVersion);
        putU32(head, 0);
        QByteArray tail;
        putU32(tail, contentCrc(meta, header, doc.bytes));
        bool ok = put(head.constData(), head.size()) && put(meta.constData(), meta.size()) &&
            put(header.constData(), header.size());
        for (qsizetype at = 0; ok && at < size; at += kChunk)
            ok = put(reinterpret_cast<const char*>(bytes) + at, qMin(kChunk, size - at));
        if (!ok || !put(tail.constData(), tail.size()))
            return fail(shortWrite());
    } else {
        const QByteArray head = encodeText(doc);
        if (!put(head.constData(), head.size()))
            return fail(shortWrite());
        // Records only where the buffer differs from its fill value.
        QByteArray chunk;
        chunk.reserve(kChunk + 128);
        for (qsizetype at = 0; at < size; at += kRecordBytes) {
            const int count = int(qMin<qsizetype>(kRecordBytes, size - at));
            bool filled = true;
            for (int i = 0; i < count && filled; ++i)
                filled = bytes[at + i] == doc.fill;
            if (!filled)
                appendHexRecord(chunk, quint64(at), bytes + at, count);
            if (chunk.size() >= kChunk) {
                if (!put(chunk.constData(), chunk.size()))
                    return fail(shortWrite());
                chunk.clear();
            }
        }
        chunk += "[End]\n";
        if (!put(chunk.constData(), chunk.size()))
            return fail(shortWrite());
    }
    if (!file.commit()) {
        error = QStringLiteral("The job file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace JobFile
