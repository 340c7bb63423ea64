#include "ResultTable.h"

#include "CaptureReport.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const char* const kNames[ResultTable::kColumns] = {
    "Different Algo Data",
    "Different Buffer Data",
    "Different Comm Data",
    "Job Name",
    "Modified",
    "Source Data File",
    "Destination Data File",
    "Note",
};

QString yesNo(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

ResultTable::ResultTable()
{
    for (int c = 0; c < kColumns; ++c) {
        m_headers[std::size_t(c)] = columnName(c);
        // The last sort's direction; a sort always goes the other way.
        m_ascending[std::size_t(c)] = c != JobName;
    }
}

QString ResultTable::columnName(int column)
{
    return column >= 0 && column < kColumns ? QLatin1String(kNames[column]) : QString();
}

QString ResultTable::modifiedText(const QString& jobFile)
{
    const QFileInfo info(jobFile);
    if (!info.exists())
        return {};
    return info.lastModified().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

void ResultTable::addItem(bool diffAlgo, bool diffBuf, bool diffComm, const QString& jobFile, const QString& sourceFile,
                          const QString& destFile, const QString& note)
{
    m_rows.append(Row{yesNo(diffAlgo), yesNo(diffBuf), yesNo(diffComm), jobFile, modifiedText(jobFile), sourceFile,
                      destFile, note});
}

bool ResultTable::sortTable(int column)
{
    if (column < 0 || column >= kColumns)
        return false;
    const bool up = !m_ascending[std::size_t(column)];
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, up](const Row& a, const Row& b) {
        const int order = QString::compare(a[std::size_t(column)], b[std::size_t(column)], Qt::CaseInsensitive);
        return up ? order < 0 : order > 0;
    });
    m_ascending[std::size_t(column)] = up;
    m_headers[std::size_t(column)] = columnName(column) + (up ? QStringLiteral("(Asc)") : QStringLiteral("(Desc)"));
    return up;
}

QString ResultTable::exportText(bool csv, const QString& header) const
{
    const QString& br = CaptureReport::kLineBreak;
    QString out;
    if (!header.isEmpty())
        out += header + br;
    QList<Row> all;
    Row head;
    for (int c = 0; c < kColumns; ++c)
        head[std::size_t(c)] = m_headers[std::size_t(c)];
    all << head << m_rows;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Row& row = all[i];
        if (csv) {
            for (const QString& cell : row)
                out += QLatin1Char('"') + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                    QStringLiteral("\",");
            out += br + br;
        } else {
            out += QString::number(i) + QStringLiteral(". ");
            for (const QString& cell : row)
                out += cell + br;
            out += br + br;
        }
    }
    return out + br + br + br + br;
}

bool ResultTable::exportReport(const QString& fileName, const QString& header) const
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool csv = fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    const QByteArray bytes = exportText(csv, header).toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}
