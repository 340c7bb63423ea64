#include "FontWarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontWarmup::FontWarmup()
{
    try {
        // FcInit keeps the first configuration that is complete, so a
        // second reader at the same time would cost time, never correctness.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the first window reads the configuration itself.
    }
}

FontWarmup::~FontWarmup()
{
    wait();
}

void FontWarmup::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
