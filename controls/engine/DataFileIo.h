#pragma once
// Opening data files for reading and replacing them on save, for the file
// formats. Only regular files are read or replaced: a FIFO would block the
// engine, a device node would be read forever or replaced by a file.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <cstddef>

// A data file opened once for reading. Everything is read from what was
// opened; unchanged() tells whether the path still names the same, unchanged
// file after the read.
class OpenedFile {
public:
    enum Result { Ok, NotFound, NotRegular, Unreadable };

    OpenedFile() = default;
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    Result open(const QString& path, QString& error);
    qint64 size() const { return m_stat.st_size; }
    QString path() const { return m_path; }
    int fd() const { return m_fd; }
    // A name under which libraries that open files by name reach this very file.
    QByteArray procPath() const;

    // Reads up to count bytes at offset; -1 on a read error.
    qint64 readAt(qint64 offset, char* into, std::size_t count) const;
    // The whole file as opened; false (with error) when it is shorter now.
    bool readAll(QByteArray& into, QString& error) const;
    bool unchanged(QString& error) const;

private:
    int m_fd = -1;
    QString m_path;
    struct stat m_stat { };
};

// A new file written beside the target (same folder, temporary name) and
// renamed over it by commit() only when complete and flushed. Without a
// commit the temporary file is removed and the target stays as it was.
class ReplaceFile {
public:
    ReplaceFile() = default;
    ~ReplaceFile();
    ReplaceFile(const ReplaceFile&) = delete;
    ReplaceFile& operator=(const ReplaceFile&) = delete;

    bool open(const QString& target, QString& error);
    int fd() const { return m_fd; }
    QByteArray procPath() const;
    bool write(const char* data, std::size_t count, QString& error);
    bool commit(QString& error);

private:
    void discard();

    int m_fd = -1;
    QString m_target; // the path given, for messages
    QByteArray m_final;
    QByteArray m_temp;
};

// Called by FileFormats::read between opening a file and reading it, and by
// FileImage::place before the second pass of a file read in two passes, when
// set: tests change or remove the file there.
namespace DataFileTesting {
extern void (*afterOpen)(const QString& path);
extern void (*beforeSecondPass)(const QString& path);
} // namespace DataFileTesting
