#pragma once
// A control of a window by its objectName (the system's control name); a
// missing one fails the test that asked for it.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

template <typename T>
T* control(const QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
