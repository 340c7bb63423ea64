#pragma once
// Which operation tabs a device gets, in which order, with which captions and
// keys (the key is the action button's caption while the tab is selected), and
// the rows that the engine's extra-operations text gives each extra tab.

#include "OptionRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ProgrammerEngine;

struct OperationTab {
    int operation = OpNone;
    QString caption;
    QString key;
};

struct TabTable {
    QList<OperationTab> tabs; // position p (1-based) is tabs[p - 1]
    // TabOfOperation[op]: 1-based position of the operation's tab, 0 = none.
    std::array<int, kOperationSlots> TabOfOperation{};

    int count() const { return int(tabs.size()); }
    // Smallest operation 1..14 whose tab is at position; 0 when none.
    int WhichAction(int position) const;
    const OperationTab* at(int position) const
    {
        return position >= 1 && position <= count() ? &tabs[position - 1] : nullptr;
    }
};

// The tabs of the engine's current device. udtAction is the window's current
// operation; it becomes 0 when it was Verify or Read and the device can do neither.
TabTable BuildOperationTabs(ProgrammerEngine& engine, int& udtAction);

// Names of the extra operations, in order; empty for an empty or malformed
// text ("@Name:rows@Name:rows...").
QStringList ExtraOperationNames(const QString& extraOperations);

struct ExtraRow {
    QString marker; // "OPT|", "REC|", "REQ|" or anything else (no check-box change)
    QStringList items;
};
// The rows of the entry named caption (at most five); empty when not found.
QList<ExtraRow> ExtraOperationRows(const QString& extraOperations, const QString& caption);
