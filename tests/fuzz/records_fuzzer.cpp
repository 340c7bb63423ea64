// Feeds arbitrary bytes to every record-format reader (libsrecord behind our
// own error handling) and to the device-image reader. The first byte picks
// the format; a fault must come back as an error text, never end the process.

#include "FileFormats.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    if (size < 1 || !dir.isValid())
        return 0;
    const int format = data[0] % FileFormats::Count;
    const QString path = dir.filePath(QStringLiteral("input"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    FileImage image;
    QString error;
    FileFormats::detect(path);
    if (FileFormats::read(path, format, (data[0] & 0x80) != 0, image, error)) {
        quint64 low = 0, high = 0;
        image.lowestAddress(low, high);
    }
    return 0;
}
