#pragma once
// Where the buffer's contents came from: empty, a file, a device, or typed in
// by hand, with the name and date the data-pattern line shows.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

struct BufferOrigin {
    // States: 0 empty, 1 file, 2 file edited, 3 device, 4 device edited, 5 hand-entered.
    // Kinds: 0 empty, 1 file, 2 device, 3 user input.
    enum Event : int { Cleared = 0, FileLoaded = 1, DeviceRead = 2, Edited = 3 };

    qint16 BufferState = 0;
    qint16 BufferOriginKind = 0;
    QString BufferOriginName = QStringLiteral("<Empty>");
    QDateTime BufferOriginDate = QDateTime::currentDateTime();

    // The clock used when the record is cleared (tests fix it).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    // Moves the record by one event.
    void BufferType(const QString& name, const QDateTime& date, int event);
    void clear();
};

// The date as the general date format shows it (the time left out at midnight).
QString GeneralDateText(const QDateTime& date);
