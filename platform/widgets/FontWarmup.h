#pragma once

#include <thread>

// Reading the system's font configuration is the largest single cost of a
// first window with text. FontWarmup reads it on a second thread, started
// before the application connects to the display, so that the first window
// finds it loaded. Its destructor (or wait()) waits for the thread; call
// wait() before any widget is built, so that the main thread never reads the
// configuration a second time beside it.
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    void wait();

private:
    std::thread m_thread;
};
