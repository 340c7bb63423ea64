#pragma once
// The Quantity box's rules without the box: what a typed text means as the
// number of devices to run, and the number the engine's quantity question
// reads from the same text.

#include <QString>

// What the Quantity box makes of a text.
struct QuantityEntry {
    enum class Kind {
        // Nothing typed: the quantity is 0 and the text stays empty.
        Empty,
        // Not a number: logged, and a valid text is put back.
        Illegal,
        // Above 65535: refused with a box; the quantity becomes 65535.
        TooLarge,
        // Any other number, rounded; below 1 too (the run decides what that means).
        Accepted,
    };
    Kind kind = Kind::Empty;
    // The quantity the box keeps; 0 for an illegal text.
    int quantity = 0;
};

QuantityEntry ReadQuantity(const QString& text);

// The number a text starts with ("12 pcs" is 12); 0 when it starts with none.
double NumericPrefix(const QString& text);
