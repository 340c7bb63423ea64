#pragma once
// One running program per user: an exclusive lock on a file in the user's
// runtime folder. The system drops the lock with the process that held it, so
// a crash never leaves a lock behind.

#include <QString>

class InstanceLock {
public:
    explicit InstanceLock(const QString& name = QStringLiteral("tessaly.lock"));
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object now holds the lock (no other instance runs).
    bool acquire();
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
