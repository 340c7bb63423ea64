#pragma once
// JEDEC fuse files (JESD3): our own reader and writer. The reader checks the
// fuse checksum and the transmission checksum and refuses anything it cannot
// account for; the writer produces files the reader and other tools accept.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct JedecData {
    std::vector<std::uint8_t> fuses; // one byte (0/1) per fuse
    QStringList vectors;             // test vectors, without the V and number
    int pinCount = 0;
    int securityFuse = 0;
    bool hadFuseChecksum = false;
    quint16 fuseChecksum = 0; // as computed over the fuses
    QString header;           // header text before the first field
};

namespace Jedec {

// Sum of the fuses taken as 8-bit words, lowest fuse in bit 0, modulo 2^16.
quint16 fuseChecksum(const std::vector<std::uint8_t>& fuses);

// Parses the text; on failure returns false with a reason in error.
bool parse(const QByteArray& text, JedecData& out, QString& error);

// fullMap: every fuse row is written; otherwise rows of default fuses are left out.
QByteArray write(const JedecData& data, bool fullMap);

} // namespace Jedec
