#pragma once
#include <QString>

// The log-on name of the user running the program, or "Unknown".
QString logOnUserName();
