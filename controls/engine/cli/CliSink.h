#pragma once
// The command line's notice receiver: keeps the status lines, writes warnings,
// errors and log texts to the error stream.

#include "NullNoticeSink.h"

#include <QStringList>
#include <QTextStream>

class CliSink : public NullNoticeSink {
public:
    explicit CliSink(QTextStream& err)
        : m_err(err)
    { }
    void StatusMessage(const QString& text) override { status << text; }
    void WarningMessage(const QString& text) override { m_err << "warning: " << text << Qt::endl; }
    void ErrorMessage(const QString& text) override { m_err << "error: " << text << Qt::endl; }
    void LogMessage(const QString& text) override { m_err << text << Qt::endl; }
    QStringList status;

private:
    QTextStream& m_err;
};
