#pragma once
// The rows of the capture result viewer as plain data: one row per job that
// auto compare handled, the sort of a column (text without regard to case,
// each sort the other way round from the column's last), the header labels
// and the export of the table to the report file, as text or as CSV.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ResultTable {
public:
    static constexpr int kColumns = 8;
    enum Column { DiffAlgo, DiffBuf, DiffComm, JobName, Modified, SourceFile, DestFile, Note };
    using Row = std::array<QString, kColumns>;

    ResultTable();

    // The header labels as designed: "Different Algo Data", ...
    static QString columnName(int column);
    // The modification time of a job file as the table shows it:
    // "MM/DD/YYYY HH:MM:SS"; empty when the file does not exist.
    static QString modifiedText(const QString& jobFile);

    // A row: the flags as "Yes" or "No", the job file and its modification
    // time, the two files and the note.
    void addItem(bool diffAlgo, bool diffBuf, bool diffComm, const QString& jobFile, const QString& sourceFile,
                 const QString& destFile, const QString& note);
    void addRow(const Row& row) { m_rows.append(row); }

    int rowCount() const { return int(m_rows.size()); }
    const Row& row(int index) const { return m_rows.at(index); }
    const QList<Row>& rows() const { return m_rows; }
    // The header cell: its name, followed by "(Asc)" or "(Desc)" once sorted.
    QString header(int column) const { return m_headers[std::size_t(column)]; }

    // Sorts by column, the other way round from its last sort (at first
    // ascending, and descending for "Job Name"), as text without regard to
    // case; rows that compare equal keep their order. Returns true when the
    // sort was ascending.
    bool sortTable(int column);
    bool ascending(int column) const { return m_ascending[std::size_t(column)]; }

    // The export lines: every row with the header row first. CSV: each cell in
    // double quotes (a quote inside doubled) followed by a comma, then an
    // empty line. Text: the row number, ". " and the first cell, every cell on
    // a line of its own, then two empty lines. Four line breaks end the table.
    QString exportText(bool csv, const QString& header) const;
    // Appends exportText to the file, CSV when its name ends in ".csv" (any
    // case); false when the file cannot be written.
    bool exportReport(const QString& fileName, const QString& header) const;

private:
    QList<Row> m_rows;
    std::array<QString, kColumns> m_headers;
    std::array<bool, kColumns> m_ascending{};
};
