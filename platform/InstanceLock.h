#pragma once
// One running program per user: a lock file in the user's runtime folder. A lock
// left behind by a crashed run belongs to a dead process and is taken over.

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceLock {
public:
    explicit InstanceLock(const QString& name = QStringLiteral("tessaly.lock"));
    // True when this process now holds the lock (no other instance runs).
    bool acquire();
    QString path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
