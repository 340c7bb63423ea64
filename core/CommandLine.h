#pragma once
// The program's command line: the raw text, its tokens and the options.

#include <QString>
#include <QStringList>

// The raw command line: the arguments joined with blanks, an argument quoted
// when it holds a blank or is empty.
QString RawCommandLine(const QStringList& arguments);

class CommandLineTokens {
public:
    // Splits at blanks outside double quotes, then removes the quote characters.
    // Consecutive blanks give empty tokens; a trailing blank gives none.
    // Returns the token count.
    int ParseCommandLine(const QString& commandLine);
    // Index of the first token equal to option (case-sensitive), or -1.
    int FindCommandLineOption(const QString& option) const;

    int count() const { return int(m_tokens.size()); }
    QString token(int index) const { return m_tokens.value(index); }
    const QStringList& tokens() const { return m_tokens; }

private:
    QStringList m_tokens;
};

// The token after the first "-Lgr", else empty.
QString StartupJobFileFrom(const CommandLineTokens& tokens);
// True when the raw line contains "-Brisco" anywhere (case-sensitive).
bool BriscoFlagFrom(const QString& rawCommandLine);
