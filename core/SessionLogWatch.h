#pragma once
// Tells the session log whether the names along its file's path may have
// changed since it last looked: the file moved, deleted or replaced, one of
// its folders renamed or removed, a file system mounted somewhere. Looking at
// the path itself (a stat) walks every folder of it and makes the file
// system stamp the next write with a fine-grained time; a look at a queue of
// change notices the system keeps for us costs one cheap call. The answer
// errs only one way: "may have changed" when nothing did, never "unchanged"
// after a change. Where the notices cannot be trusted (a symbolic link on
// the way, a network file system whose changes from other machines go
// unseen) it always answers "may have changed".

#include <QByteArray>

#include <vector>

class SessionLogWatch {
public:
    SessionLogWatch() = default;
    ~SessionLogWatch();
    SessionLogWatch(const SessionLogWatch&) = delete;
    SessionLogWatch& operator=(const SessionLogWatch&) = delete;

    // Watches the names along the absolute path from now on (a watch before
    // stops). False when this path cannot be watched soundly; the watch is
    // off then.
    bool watch(const QByteArray& path);
    void stop();
    bool watching() const { return m_notices >= 0; }

    // True when nothing along the path changed since watch(): then the file
    // at the path is still the one that was there when watch() began.
    // False when something may have changed, or nothing is watched; the
    // watch stays on, with the notices read.
    bool unchanged();

private:
    struct Folder {
        int watch = -1;
        QByteArray child; // the name along the path inside this folder
    };

    int m_notices = -1; // the change notices of the folders on the path
    int m_mounts = -1;  // the mount table, which tells of mounts and unmounts
    std::vector<Folder> m_folders;
};
