#include "UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

QString logOnUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        found->pw_name[0] != '\0')
        return QString::fromLocal8Bit(found->pw_name).left(254);
    const QString env = qEnvironmentVariable("USER");
    return env.isEmpty() ? QStringLiteral("Unknown") : env.left(254);
}
