#include "BufferOrigin.h"

#include <QLocale>

void BufferOrigin::clear()
{
    BufferState = 0;
    BufferOriginKind = 0;
    BufferOriginName = QStringLiteral("<Empty>");
    BufferOriginDate = now();
}

void BufferOrigin::BufferType(const QString& name, const QDateTime& date, int event)
{
    if (BufferState < 0 || BufferState > 5 || event < FileLoaded || event > Edited) {
        clear();
        return;
    }
    auto set = [&](int state, int kind) {
        BufferState = qint16(state);
        if (kind >= 0)
            BufferOriginKind = qint16(kind);
        BufferOriginName = name;
        BufferOriginDate = date;
    };
    // An edit marks the name; an edited record is not marked again.
    auto star = [this] { BufferOriginName += QLatin1Char('*'); };

    switch (event) {
    case FileLoaded: set(1, 1); return;
    case DeviceRead:
        if (BufferState == 3) {
            BufferOriginDate = date; // the same device content, read again
            return;
        }
        set(3, 2);
        return;
    case Edited:
        switch (BufferState) {
        case 0:
            BufferState = 5;
            BufferOriginKind = 3;
            BufferOriginName = name + QLatin1Char('*');
            BufferOriginDate = date;
            return;
        case 1:
            BufferState = 2;
            star();
            return;
        case 3:
            BufferState = 4;
            star();
            BufferOriginDate = date;
            return;
        default: // already edited
            return;
        }
    }
}

QString GeneralDateText(const QDateTime& date)
{
    const QLocale locale = QLocale::system();
    if (date.time() == QTime(0, 0))
        return locale.toString(date.date(), QLocale::ShortFormat);
    return locale.toString(date.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
        locale.toString(date.time(), QLocale::LongFormat);
}
