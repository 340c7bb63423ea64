// Differential check of our own Intel HEX and Motorola S-record readers: the
// same file is read by FileFormats::read (our reader first), by it in two
// passes (what place() hands over) and through libsrecord alone. Accepting
// one and refusing another, or any difference in the data or its addresses,
// ends the run. The first byte picks the format.

#include "FileFormats.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The image as contiguous runs, however it is cut into segments.
std::vector<std::pair<quint64, std::vector<std::uint8_t>>> runs(const FileImage& image)
{
    std::vector<std::pair<quint64, std::vector<std::uint8_t>>> out;
    for (const FileSegment& s : image.segments) {
        if (!out.empty() && out.back().first + out.back().second.size() == s.address)
            out.back().second.insert(out.back().second.end(), s.bytes.begin(), s.bytes.end());
        else
            out.emplace_back(s.address, s.bytes);
    }
    return out;
}

// The image a two-pass read hands over, as segments; false when place()
// failed or handed over bytes twice.
bool placed(const FileImage& image, FileImage& out)
{
    out = FileImage();
    out.repeatedBytes = image.repeatedBytes;
    std::vector<std::pair<quint64, std::vector<std::uint8_t>>> pieces;
    QString error;
    if (!image.place([&](quint64 address, const std::uint8_t* bytes,
                         std::size_t count) { pieces.emplace_back(address, std::vector(bytes, bytes + count)); },
                     error))
        return false;
    std::sort(pieces.begin(), pieces.end());
    for (const auto& [address, bytes] : pieces) {
        if (!out.segments.empty() && out.segments.back().address + out.segments.back().bytes.size() > address)
            return false;
        FileFormats::appendData(out.segments, address, bytes.data(), bytes.size());
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    if (size < 1 || !dir.isValid())
        return 0;
    const int format = (data[0] & 1) ? FileFormats::Motorola : FileFormats::IntelHex;
    const QString path = dir.filePath(QStringLiteral("input"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    FileImage ours, library, twoPass, handed;
    QString ourError, libraryError, twoPassError;
    const bool ourVerdict = FileFormats::read(path, format, false, ours, ourError);
    const bool libraryVerdict = FileFormats::readWithLibrary(path, format, library, libraryError);
    if (ourVerdict != libraryVerdict || runs(ours) != runs(library) || ours.repeatedBytes != library.repeatedBytes)
        std::abort();
    const bool twoPassVerdict = FileFormats::read(path, format, false, twoPass, twoPassError, nullptr, 0, true);
    if (twoPassVerdict != libraryVerdict)
        std::abort();
    if (twoPassVerdict &&
        (!placed(twoPass, handed) || runs(handed) != runs(library) || handed.repeatedBytes != library.repeatedBytes ||
         twoPass.byteCount() != library.byteCount()))
        std::abort();
    return 0;
}
