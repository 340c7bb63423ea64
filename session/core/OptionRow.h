#pragma once
// The five option rows under the operation tabs, as plain data. The window
// only mirrors this model into its check boxes, lists and progress bars, so
// the rules can be run and checked without widgets. A list may have no
// selection (index -1), and a check box has a third, forced state.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

struct OptionItem {
    QString text;
    qint32 code = 0; // option code carried as item data; 0 on extra-operation rows
};

// Check-box states.
enum : int { CheckOff = 0, CheckOn = 1, CheckForced = 2 };

struct OptionRow {
    QList<OptionItem> items;
    int index = -1;      // selected item, -1 = none
    int check = CheckOn; // CheckOff, CheckOn or CheckForced
    bool checkEnabled = true;
    bool listEnabled = true;
    bool visible = false; // list, check box and progress bar together
    bool bold = false;
    int progress = 0;

    bool hasSelection() const { return index >= 0 && index < items.size(); }
    qint32 code() const { return hasSelection() ? items.at(index).code : 0; }
    QString text() const { return hasSelection() ? items.at(index).text : QString(); }
    void add(const QString& text, qint32 code) { items.append(OptionItem{text, code}); }
    int find(const QString& text) const
    {
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).text == text)
                return i;
        return -1;
    }
};

constexpr int kOptionRows = 5;
using OptionRows = std::array<OptionRow, kOptionRows>;

// Operation numbers (udtAction).
enum Operation : int {
    OpNone = 0,
    OpProgram = 1, // Program, Test or Execute as the main operation
    OpVerify = 2,
    OpRead = 3,
    OpBlank = 4,
    OpTest = 5,
    OpSecure = 6,
    OpErase = 7,
    OpFirstExtra = 8,
    OpLastExtra = 13, // six extra operations at most
};
constexpr int kOperationSlots = 15; // TabOfOperation holds 0..14

inline bool isExtraOperation(int op)
{
    return op >= OpFirstExtra && op <= OpLastExtra;
}
