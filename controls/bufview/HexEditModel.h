#pragma once
// What the buffer editor does to the bytes, without a widget: the attached
// bytes, edits with undo, fill, find and the view's own geometry. The bytes
// belong to the engine; the model writes them in place and can take every
// edit back, so a cancelled editor leaves the buffer as it found it.

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <span>
#include <vector>

class HexEditModel {
public:
    static constexpr int kBytesPerRow = 16;

    void attach(std::span<std::uint8_t> bytes);
    void detach();
    bool attached() const { return m_bytes.data() != nullptr; }
    // Number of bytes shown and edited (at most the attached ones).
    qint64 length() const { return m_length; }
    void setLength(qint64 length);
    qint64 rowCount() const { return (m_length + kBytesPerRow - 1) / kBytesPerRow; }

    std::uint8_t at(qint64 address) const { return m_bytes[static_cast<std::size_t>(address)]; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    // Each returns false (and changes nothing) outside the shown bytes or when read-only.
    bool setByte(qint64 address, std::uint8_t value);
    bool fill(qint64 first, qint64 last, std::uint8_t value);
    // Takes the last edit back; false when there is none.
    bool undo();
    void undoAll();
    bool canUndo() const { return !m_undo.empty(); }
    bool modified() const { return !m_undo.empty(); }
    // Highest address any kept edit touched, -1 when none.
    qint64 highestEdited() const;

    // First address at or after from where pattern starts, wrapping round once;
    // -1 when it is nowhere.
    qint64 find(const QByteArray& pattern, qint64 from) const;

private:
    struct Edit {
        qint64 first;
        std::vector<std::uint8_t> before;
    };
    bool editable(qint64 first, qint64 last) const;

    std::span<std::uint8_t> m_bytes;
    qint64 m_length = 0;
    bool m_readOnly = false;
    std::vector<Edit> m_undo;
};

// Parses "41 42 ff" or "4142FF" into bytes; empty when the text is not whole bytes in hex.
QByteArray parseHexBytes(const QString& text);
