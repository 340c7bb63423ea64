#include "SessionLogWatch.h"

#if defined(__linux__)

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// File systems whose change notices cover every change, whoever makes it:
// local disks and memory. A network file system tells only of this
// machine's changes.
bool noticesCoverEveryChange(const char* folder)
{
    struct statfs fs { };
    if (::statfs(folder, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0x858458F6UL: // ramfs
    case 0xF2F52010UL: // f2fs
    case 0x2FC12FC1UL: // zfs
    case 0x794C7630UL: // overlay (a container's own root)
        return true;
    default: return false;
    }
}

// A name inside a folder made, deleted or moved, and the folder itself
// deleted or moved. Nothing that happens to the files themselves: a folder
// watched for that (attributes, writes) makes each write to a file in it pass
// the notice machinery, the log's own lines too.
constexpr uint32_t kFolderChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

SessionLogWatch::~SessionLogWatch()
{
    stop();
}

void SessionLogWatch::stop()
{
    if (m_notices >= 0)
        ::close(m_notices);
    if (m_mounts >= 0)
        ::close(m_mounts);
    m_notices = m_mounts = -1;
    m_folders.clear();
}

bool SessionLogWatch::watch(const QByteArray& path)
{
    stop();
    // Only a plain absolute path: no "." or ".." and no doubled separators,
    // so that each folder on it is the one the names lead to.
    if (!path.startsWith('/') || path.endsWith('/') || path.contains("//") || path.contains("/./") ||
        path.contains("/../") || path.endsWith("/.") || path.endsWith("/.."))
        return false;
    m_notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (m_notices < 0 || m_mounts < 0) {
        stop();
        return false;
    }
    // Each folder from the file's up to the root, with the name that leads on.
    qsizetype end = path.lastIndexOf('/');
    QByteArray child = path.mid(end + 1);
    for (;;) {
        const QByteArray folder = end == 0 ? QByteArray("/") : path.left(end);
        struct stat st { };
        // A symbolic link on the way leads into folders nobody watches.
        if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            !noticesCoverEveryChange(folder.constData())) {
            stop();
            return false;
        }
        const int wd = ::inotify_add_watch(m_notices, folder.constData(), kFolderChanges);
        if (wd < 0) {
            stop();
            return false;
        }
        m_folders.push_back({wd, child});
        if (end == 0)
            break;
        const qsizetype start = path.lastIndexOf('/', end - 1);
        child = path.mid(start + 1, end - start - 1);
        end = start;
    }
    return true;
}

bool SessionLogWatch::unchanged()
{
    if (m_notices < 0)
        return false;
    pollfd fds[2] = {{m_notices, POLLIN, 0}, {m_mounts, POLLPRI, 0}};
    const int ready = ::poll(fds, 2, 0);
    if (ready == 0)
        return true;
    if (ready < 0 || fds[1].revents != 0 || (fds[0].revents & ~POLLIN) != 0)
        return false;
    // Notices of other names in the folders on the way (a file saved beside
    // the log) change nothing; every notice is read, so that the next look
    // starts afresh.
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_notices, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (changed)
                continue;
            if (event->mask & IN_Q_OVERFLOW) {
                changed = true;
                continue;
            }
            for (const Folder& f : m_folders) {
                if (f.watch != event->wd)
                    continue;
                // No name: the folder itself changed, or its watch ended.
                if (event->len == 0 || f.child == QByteArrayView(static_cast<const char*>(event->name)))
                    changed = true;
                break;
            }
        }
    }
    return !changed;
}

#else

SessionLogWatch::~SessionLogWatch() = default;

void SessionLogWatch::stop() { }

bool SessionLogWatch::watch(const QByteArray&)
{
    return false;
}

bool SessionLogWatch::unchanged()
{
    return false;
}

#endif
