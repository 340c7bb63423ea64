#include "DirectoryScan.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Entries between two calls of keepResponsive.
constexpr int kEntriesPerBreath = 256;

enum class Kind { Other, File, Folder };

// What an entry is, from the listing's own type where it gives one. A link
// counts as the file it leads to; a link to a directory is never followed,
// as it may lead back up the tree.
Kind kindOf(const dirent& entry, const std::string& path)
{
    switch (entry.d_type) {
    case DT_REG: return Kind::File;
    case DT_DIR: return Kind::Folder;
    case DT_LNK: {
        struct stat target { };
        return ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode) ? Kind::File : Kind::Other;
    }
    case DT_UNKNOWN: {
        struct stat self { };
        if (::lstat(path.c_str(), &self) != 0)
            return Kind::Other;
        if (S_ISDIR(self.st_mode))
            return Kind::Folder;
        if (S_ISREG(self.st_mode))
            return Kind::File;
        struct stat target { };
        return S_ISLNK(self.st_mode) && ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode) ? Kind::File
                                                                                                      : Kind::Other;
    }
    default: return Kind::Other;
    }
}

void scan(const QString& directory, QStringList& files, QStringList& directories,
          const std::function<void()>& keepResponsive, int& sinceBreath)
{
    std::string prefix = QFile::encodeName(directory).toStdString();
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    // Whole paths: in one directory they sort as their names do.
    std::vector<std::string> plain, folders;
    if (DIR* dir = ::opendir(prefix.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            std::string path = prefix + name;
            switch (kindOf(*entry, path)) {
            case Kind::File: plain.push_back(std::move(path)); break;
            case Kind::Folder: folders.push_back(std::move(path)); break;
            case Kind::Other: break;
            }
            if (keepResponsive && ++sinceBreath >= kEntriesPerBreath) {
                sinceBreath = 0;
                keepResponsive();
            }
        }
        ::closedir(dir);
    }
    std::sort(plain.begin(), plain.end());
    std::sort(folders.begin(), folders.end());

    for (const std::string& path : plain)
        files.append(QFile::decodeName(QByteArray::fromRawData(path.data(), qsizetype(path.size()))));
    const qsizetype first = directories.size();
    for (const std::string& path : folders)
        directories.append(QFile::decodeName(QByteArray::fromRawData(path.data(), qsizetype(path.size()))));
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
