// tessaly-engine: the demo engine on the command line.

#include "EngineCli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tessaly"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    EngineCli cli(out, err);
    const int rc = cli.run(app.arguments().mid(1));
    out.flush();
    err.flush();
    return rc;
}
