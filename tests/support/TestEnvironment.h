#pragma once

#include "QtPrinters.h"
// Every test runs with its own data root, settings folder and runtime folder,
// all inside a temporary folder that is removed afterwards.

#include <QString>
#include <QStringList>

namespace TestEnvironment {

QString tempRoot();        // the per-test temporary folder
QString dataRoot();        // $TESSALY_ROOT
QString configFolder();    // $XDG_CONFIG_HOME
QString algorithmFolder(); // folder holding the generated corvanealg.db
// The lines of a session-log file of the data root (empty when it does not exist).
QStringList logLines(const QString& name = QStringLiteral("BlackBox.log"));

} // namespace TestEnvironment
