#pragma once
// Serialization on the DEMO programmer: the settings the Serialization dialog
// hands over in one call, and for simple serialization the counter that gives
// every programmed device the next serial number, its bytes as they go into
// the buffer and the line each device leaves in the serialization log.
//
// Complex serialization asks an outside serialization program for the
// numbers; the settings are kept and reported, but the DEMO programmer starts
// no program and refuses to run with them.
//
// The count lives in one place that outlasts the engine: the data file's
// "NextSerialNumber=" line when a data file is named (and holds nothing
// else), otherwise the engine's own counter file, one count per series (the
// radix and the first serial number). A job keeps the settings, never the
// count, so a job loaded again carries on where its series stopped.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct SerialSettings {
    // SetSerialization types: 0 simple, 1 simple on a concurrent programmer,
    // 2 complex, 3 complex on a concurrent programmer; -1 none.
    int type = -1;
    int sizeIndex = 0; // bytes of the serial number, 0 ("None") to 6
    QString dataFile;  // keeps the next number between runs when named
    qint64 bufferAddress = 0;
    int skipIndex = 0;      // 0 "None": numbers follow each other; 1 "Every Other": every second number
    int byteOrderIndex = 0; // 0 "Reverse": lowest byte first; 1 "Forward": highest byte first
    bool verify = false;
    QString logFile; // empty: the engine's own log file
    bool retryFailed = false;
    int radix = 0; // 0 decimal (written as BCD digits), 1 hexadecimal (binary)
    QString firstSerial;
    QString lastSerial;
    QString program;
    int compatibilityIndex = 0;
};

class SerialNumbers {
public:
    // Takes the dialog's settings. The buffer address and the first serial
    // number are read in the given radix. Returns 0, or non-zero with error
    // set when the settings cannot work (nothing is changed then).
    int configure(const SerialSettings& settings, const QString& bufferAddressText, QString& error);
    void clear();
    void setVerify(bool on) { m_settings.verify = on; }
    // Carries on the count of a series configured again (a job loaded): the
    // number its data file or the engine's counter keeps, else the first.
    void resumeSeries();

    const SerialSettings& settings() const { return m_settings; }
    bool configured() const { return m_settings.type >= 0; }
    bool isSimple() const { return m_settings.type == 0 || m_settings.type == 1; }
    bool isComplex() const { return m_settings.type == 2 || m_settings.type == 3; }

    // The number the next device gets, and how far the number moves per device.
    qint64 next() const { return m_next; }
    void setNext(qint64 value);
    int step() const { return m_settings.skipIndex == 1 ? 2 : 1; }
    // Serial numbers given to devices since the settings were taken.
    int used() const { return m_used; }

    // The bytes of number as they are placed at the buffer address; empty with
    // error set when the number does not fit the chosen size.
    QByteArray bytesOf(qint64 number, QString& error) const;
    // The number as the log shows it: all digits of the chosen size in the radix.
    QString textOf(qint64 number) const;

    // One device done with the current number: the log gets its line; the
    // number moves on unless the device failed and failed numbers are retried.
    // Returns false when the log file could not be written.
    bool deviceDone(const QString& device, bool passed);
    // Appends one line of text to the log.
    bool appendLog(const QString& line) const;
    QString logFilePath() const;

    // The engine's own counter file, for series without a data file of their own.
    static QString counterFilePath();

private:
    void storeNext() const;
    bool dataFileKeepsCount() const;
    QString seriesKey() const;

    SerialSettings m_settings;
    qint64 m_start = 1; // the first number of the series
    qint64 m_next = 1;
    int m_used = 0;
};
