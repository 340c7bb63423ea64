#include "TabTable.h"

#include "ProgrammerEngine.h"

int TabTable::WhichAction(int position) const
{
    for (int op = 1; op < kOperationSlots; ++op)
        if (TabOfOperation[op] == position)
            return op;
    return OpNone;
}

TabTable BuildOperationTabs(ProgrammerEngine& engine, int& udtAction)
{
    TabTable t;
    auto add = [&t](int op, const QString& caption, const QString& key) {
        t.tabs.append(OperationTab{op, caption, key});
        t.TabOfOperation[op] = t.count();
    };

    // The main operation's tab comes first; without a device it is the "N/A" tab.
    if (engine.MainOperationIsTest())
        add(OpProgram, QStringLiteral("Te&st"), QStringLiteral("&TEST"));
    else if (engine.CanProgram() && engine.ExecuteKind() == 0)
        add(OpProgram, QStringLiteral("&Program"), QStringLiteral("PROGRA&M"));
    else if (engine.ExecuteKind() != 0)
        add(OpProgram, QStringLiteral("&Program"), QStringLiteral("&EXECUTE"));
    else if (engine.DeviceName() == QLatin1String("No Device Selected"))
        add(OpNone, QStringLiteral("N/A"), QStringLiteral("Null"));

    const int verifyKind = engine.VerifyKind();
    const bool canRead = engine.CanRead();
    if (verifyKind == 1)
        add(OpVerify, QStringLiteral("&Verify"), QStringLiteral("VERIF&Y"));
    if (canRead)
        add(OpRead, QStringLiteral("&Read"), QStringLiteral("REA&D"));
    if (engine.CanBlankCheck())
        add(OpBlank, QStringLiteral("&Blank"), QStringLiteral("B&LANK"));
    if (engine.HasVectors())
        add(OpTest, QStringLiteral("T&est"), QStringLiteral("&TEST"));
    if (engine.CanSecure())
        add(OpSecure, QStringLiteral("&Secure"), QStringLiteral("SEC&URE"));
    if (engine.CanErase())
        add(OpErase, QStringLiteral("&Erase"), QStringLiteral("ER&ASE"));

    if (!canRead && verifyKind == 0) {
        if (udtAction == OpVerify || udtAction == OpRead)
            udtAction = OpNone;
        t.TabOfOperation[OpVerify] = 0;
        t.TabOfOperation[OpRead] = 0;
    }

    // Only six extra operations get tabs: a seventh would have no operation
    // number of its own and run as a Verify.
    int op = OpFirstExtra;
    for (const QString& name : ExtraOperationNames(engine.ExtraOperations())) {
        if (op > OpLastExtra)
            break;
        add(op++, name, name);
    }
    return t;
}

QStringList ExtraOperationNames(const QString& extraOperations)
{
    if (!extraOperations.startsWith(QLatin1Char('@')))
        return {};
    QStringList names;
    for (const QString& part : extraOperations.mid(1).split(QLatin1Char('@'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        // An entry without a name or without its ":" makes the whole text unusable.
        if (colon <= 0)
            return {};
        names << part.left(colon);
    }
    return names;
}

QList<ExtraRow> ExtraOperationRows(const QString& extraOperations, const QString& caption)
{
    const QString head = QLatin1Char('@') + caption + QLatin1Char(':');
    const int start = extraOperations.indexOf(head);
    if (start < 0)
        return {};
    const int from = start + head.size();
    int end = extraOperations.indexOf(QLatin1Char('@'), from);
    if (end < 0)
        end = extraOperations.size();
    const QString body = extraOperations.mid(from, end - from);

    QList<ExtraRow> rows;
    if (body.isEmpty())
        return rows;
    for (const QString& text : body.split(QLatin1Char(':'))) {
        if (rows.size() == kOptionRows)
            break;
        ExtraRow row;
        row.marker = text.left(4);
        const QString rest = text.mid(4);
        if (!rest.isEmpty())
            row.items = rest.split(QLatin1Char('|'));
        rows << row;
    }
    return rows;
}
