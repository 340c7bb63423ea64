// Feeds arbitrary bytes to the JEDEC reader; whatever it accepts must survive
// a write and a second read unchanged.

#include "JedecFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    JedecData parsed;
    QString error;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!Jedec::parse(text, parsed, error))
        return 0;
    JedecData again;
    if (!Jedec::parse(Jedec::write(parsed, false), again, error) || again.fuses != parsed.fuses)
        std::abort();
    return 0;
}
