#include "CommandLine.h"

QString RawCommandLine(const QStringList& arguments)
{
    QStringList parts;
    parts.reserve(arguments.size());
    for (const QString& a : arguments)
        parts << ((a.isEmpty() || a.contains(QLatin1Char(' '))) ? QLatin1Char('"') + a + QLatin1Char('"') : a);
    return parts.join(QLatin1Char(' '));
}

int CommandLineTokens::ParseCommandLine(const QString& commandLine)
{
    m_tokens.clear();
    bool inQuotes = false;
    qsizetype start = 0;
    for (qsizetype j = 0; j < commandLine.size(); ++j) {
        const QChar c = commandLine.at(j);
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
        } else if (c == QLatin1Char(' ') && !inQuotes) {
            m_tokens << commandLine.mid(start, j - start);
            start = j + 1;
        }
    }
    if (start < commandLine.size())
        m_tokens << commandLine.mid(start);
    for (QString& t : m_tokens)
        t.remove(QLatin1Char('"'));
    return count();
}

int CommandLineTokens::FindCommandLineOption(const QString& option) const
{
    return int(m_tokens.indexOf(option));
}

QString StartupJobFileFrom(const CommandLineTokens& tokens)
{
    const int i = tokens.FindCommandLineOption(QStringLiteral("-Lgr"));
    return i < 0 ? QString() : tokens.token(i + 1);
}

bool BriscoFlagFrom(const QString& rawCommandLine)
{
    return rawCommandLine.contains(QLatin1String("-Brisco"), Qt::CaseSensitive);
}
