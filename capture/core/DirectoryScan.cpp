#include "DirectoryScan.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Entries between two calls of keepResponsive.
constexpr int kEntriesPerBreath = 256;

void scan(const QString& directory, QStringList& files, QStringList& directories,
          const std::function<void()>& keepResponsive, int& sinceBreath)
{
    std::vector<std::string> plain, folders;
    std::error_code ec;
    fs::directory_iterator it(fs::path(QFile::encodeName(directory).toStdString()), ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code typeError;
        // The type comes with the listing; only links need a look at their target.
        if (entry.is_symlink(typeError)) {
            if (entry.is_directory(typeError))
                continue; // never followed: it may lead back up the tree
            if (entry.is_regular_file(typeError))
                plain.push_back(entry.path().filename().native());
        } else if (entry.is_directory(typeError)) {
            folders.push_back(entry.path().filename().native());
        } else if (entry.is_regular_file(typeError)) {
            plain.push_back(entry.path().filename().native());
        }
        if (keepResponsive && ++sinceBreath >= kEntriesPerBreath) {
            sinceBreath = 0;
            keepResponsive();
        }
    }
    std::sort(plain.begin(), plain.end());
    std::sort(folders.begin(), folders.end());

    QString prefix = directory;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    files.reserve(files.size() + qsizetype(plain.size()));
    for (const std::string& name : plain)
        files.append(prefix + QFile::decodeName(QByteArray::fromStdString(name)));
    const qsizetype first = directories.size();
    for (const std::string& name : folders)
        directories.append(prefix + QFile::decodeName(QByteArray::fromStdString(name)));
    const qsizetype last = directories.size();
    for (qsizetype i = first; i < last; ++i) {
        if (keepResponsive) {
            sinceBreath = 0;
            keepResponsive();
        }
        // Copied: the list grows (and may move) during the scan below.
        const QString next = directories.at(i);
        scan(next, files, directories, keepResponsive, sinceBreath);
    }
}

} // namespace

void ScanDirectoryTree(const QString& directory, QStringList& files, QStringList& directories,
                       const std::function<void()>& keepResponsive)
{
    if (directory.isEmpty())
        return;
    int sinceBreath = 0;
    scan(directory, files, directories, keepResponsive, sinceBreath);
}
