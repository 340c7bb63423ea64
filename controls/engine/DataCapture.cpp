#include "DataCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace CaptureKind {

QString name(int kind)
{
    switch (kind) {
    case Algorithm: return QStringLiteral("Algorithm data");
    case Buffer: return QStringLiteral("Buffer data");
    case Communication: return QStringLiteral("Communication data");
    default: return {};
    }
}

QString prefix(int kind)
{
    switch (kind) {
    case Algorithm: return QStringLiteral("ALGO");
    case Buffer: return QStringLiteral("BUF");
    case Communication: return QStringLiteral("COMM");
    default: return {};
    }
}

} // namespace CaptureKind

QStringList CaptureRecord::linesOf(int kind) const
{
    const QString head = CaptureKind::prefix(kind) + QLatin1Char(' ');
    QStringList out;
    if (head.size() < 2)
        return out;
    for (const QString& line : lines)
        if (line.startsWith(head))
            out << line;
    return out;
}

namespace CaptureFile {

const char* const kMagic = "Tessaly data capture 1";
const char* const kDifferenceMagic = "Tessaly data capture differences 1";

namespace {

const QString kCaptureWord = QStringLiteral("CAPTURE ");

QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

bool readLines(const QString& path, const char* magic, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return !lines.isEmpty() && lines.first() == QLatin1String(magic);
}

bool sameJobName(const QString& a, const QString& b)
{
    return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) == 0;
}

bool sameJobPath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
            : next == QLatin1Char('r')  ? QChar(QLatin1Char('\r'))
                                        : next;
    }
    return out;
}

bool isCaptureFile(const QString& path)
{
    return firstLine(path) == QLatin1String(kMagic);
}

QList<CaptureRecord> read(const QString& path, bool* ok)
{
    QList<CaptureRecord> captures;
    QStringList lines;
    const bool good = readLines(path, kMagic, lines);
    if (ok)
        *ok = good;
    if (!good)
        return captures;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        if (line.startsWith(kCaptureWord)) {
            CaptureRecord record;
            const QString rest = line.mid(kCaptureWord.size());
            const qsizetype blank = rest.indexOf(QLatin1Char(' '));
            record.recorded = rest.left(blank);
            const QString job = blank < 0 ? QString() : rest.mid(blank + 1);
            record.job = job == QLatin1String("-") ? QString() : unescape(job);
            captures.append(record);
        } else if (!captures.isEmpty()) {
            captures.last().lines << line;
        }
    }
    return captures;
}

const CaptureRecord* captureOf(const QList<CaptureRecord>& captures, const QString& job, bool allowOther)
{
    const CaptureRecord* byName = nullptr;
    if (!job.isEmpty())
        for (auto it = captures.crbegin(); it != captures.crend(); ++it) {
            if (it->job.isEmpty())
                continue;
            if (sameJobPath(it->job, job))
                return &*it;
            if (!byName && sameJobName(it->job, job))
                byName = &*it;
        }
    if (byName)
        return byName;
    return allowOther && !captures.isEmpty() ? &captures.last() : nullptr;
}

QString findFor(const QString& directory, const QString& job, const QStringList& skip)
{
    if (directory.isEmpty() || job.isEmpty())
        return {};
    const QDir dir(directory);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    QString byName;
    for (const QFileInfo& info : files) {
        if (info.fileName().endsWith(QLatin1String("-Error")))
            continue;
        const QString path = info.filePath();
        if (std::any_of(skip.cbegin(), skip.cend(), [&](const QString& s) { return sameJobPath(s, path); }))
            continue;
        if (!isCaptureFile(path))
            continue;
        const QList<CaptureRecord> captures = read(path);
        const CaptureRecord* capture = captureOf(captures, job, false);
        if (!capture)
            continue;
        if (sameJobPath(capture->job, job))
            return path;
        if (byName.isEmpty())
            byName = path;
    }
    return byName;
}

QStringList difference(const QStringList& recorded, const QStringList& current)
{
    QStringList out;
    const qsizetype n = recorded.size(), m = current.size();
    // Longest common subsequence for the usual short captures; very long ones
    // are compared line by line.
    if (n * m > 4'000'000) {
        for (qsizetype i = 0; i < std::max(n, m); ++i) {
            const bool hasOld = i < n, hasNew = i < m;
            if (hasOld && hasNew && recorded[i] == current[i])
                continue;
            if (hasOld)
                out << QStringLiteral("- ") + recorded[i];
            if (hasNew)
                out << QStringLiteral("+ ") + current[i];
        }
        return out;
    }
    std::vector<std::vector<int>> common(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[i][j] =
                recorded[i] == current[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && recorded[i] == current[j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            out << QStringLiteral("- ") + recorded[i++];
        } else {
            out << QStringLiteral("+ ") + current[j++];
        }
    }
    return out;
}

namespace {

struct DifferenceFile {
    QString recorded, current;
    QList<QPair<int, QStringList>> sections;
};

bool readDifference(const QString& path, DifferenceFile& diff)
{
    QStringList lines;
    if (!readLines(path, kDifferenceMagic, lines))
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("Recorded ")))
            diff.recorded = unescape(line.mid(9));
        else if (line.startsWith(QLatin1String("Current ")))
            diff.current = unescape(line.mid(8));
        else if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            int kind = 0;
            for (int k = CaptureKind::Algorithm; k <= CaptureKind::Communication; ++k)
                if (line.mid(1, line.size() - 2) == CaptureKind::name(k))
                    kind = k;
            diff.sections.append(qMakePair(kind, QStringList()));
        } else if (!line.isEmpty() && !diff.sections.isEmpty()) {
            diff.sections.last().second << line;
        }
    }
    return true;
}

} // namespace

bool writeDifference(const QString& path, int kind, const QStringList& lines, const QString& recordedFile,
                     const QString& currentFile)
{
    DifferenceFile diff;
    // Sections of another comparison (other files) are not kept.
    if (readDifference(path, diff) && (diff.recorded != recordedFile || diff.current != currentFile))
        diff.sections.clear();
    diff.sections.removeIf([kind](const QPair<int, QStringList>& s) { return s.first == kind || s.first == 0; });
    if (!lines.isEmpty()) {
        diff.sections.append(qMakePair(kind, lines));
        std::stable_sort(diff.sections.begin(), diff.sections.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    if (diff.sections.isEmpty()) {
        QFile::remove(path);
        return !QFileInfo::exists(path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text = QLatin1String(kDifferenceMagic) + QLatin1Char('\n');
    text += QStringLiteral("Recorded ") + escape(recordedFile) + QLatin1Char('\n');
    text += QStringLiteral("Current ") + escape(currentFile) + QLatin1Char('\n');
    for (const auto& [k, body] : diff.sections) {
        text += QLatin1Char('[') + CaptureKind::name(k) + QStringLiteral("]\n");
        for (const QString& line : body)
            text += line + QLatin1Char('\n');
    }
    file.write(text.toUtf8());
    return file.commit();
}

QStringList differenceSection(const QString& path, int kind, bool* ok)
{
    DifferenceFile diff;
    const bool good = readDifference(path, diff);
    if (ok)
        *ok = good;
    for (const auto& [k, body] : diff.sections)
        if (k == kind)
            return body;
    return {};
}

} // namespace CaptureFile

// --- Recording ----------------------------------------------------------------------------------

void DataCaptureRecorder::start()
{
    m_recording = true;
    m_open = false;
    m_failed = false;
    m_failureTaken = false;
}

bool DataCaptureRecorder::takeFailure()
{
    if (!m_failed || m_failureTaken)
        return false;
    m_failureTaken = true;
    return true;
}

void DataCaptureRecorder::stop()
{
    m_recording = false;
    m_open = false;
}

bool DataCaptureRecorder::open(const QString& job)
{
    m_open = write(QStringLiteral("CAPTURE ") +
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char(' ') +
                   (job.isEmpty() ? QStringLiteral("-") : CaptureFile::escape(job)) + QLatin1Char('\n'));
    return m_open;
}

bool DataCaptureRecorder::append(const QString& line)
{
    return m_open && write(line + QLatin1Char('\n'));
}

bool DataCaptureRecorder::write(const QString& text)
{
    if (fileName.isEmpty()) {
        m_failed = true;
        return false;
    }
    const QFileInfo info(fileName);
    // A file of something else is never written into.
    const bool fresh = !info.exists() || info.size() == 0;
    if (!fresh && !CaptureFile::isCaptureFile(fileName)) {
        m_failed = true;
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_failed = true;
        return false;
    }
    QByteArray bytes;
    if (fresh)
        bytes = QByteArray(CaptureFile::kMagic) + '\n';
    bytes += text.toUtf8();
    const bool ok = file.write(bytes) == bytes.size() && file.flush();
    m_failed = !ok;
    return ok;
}
