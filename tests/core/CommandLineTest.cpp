#include "CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, RawLineQuotesArgumentsWithBlanksOrEmpty)
{
    EXPECT_EQ(RawCommandLine({"-Lgr", "/jobs/my job.corvane", "", "-x"}), "-Lgr \"/jobs/my job.corvane\" \"\" -x");
    EXPECT_EQ(RawCommandLine({}), "");
}

TEST(CommandLine, Tokenizer)
{
    struct Case {
        QString line;
        QStringList tokens;
    };
    const Case cases[] = {
        {"", {}},
        {"-Brisco", {"-Brisco"}},
        {"-Lgr \"C:\\My Jobs\\a.corvane\"", {"-Lgr", "C:\\My Jobs\\a.corvane"}},
        {"-a  -b", {"-a", "", "-b"}}, // two blanks: an empty token between
        {"-a ", {"-a"}},              // trailing blank: no token
        {" -a", {"", "-a"}},
        {"\"\"", {""}},                  // an empty quoted argument
        {"a\"b c\"d e", {"ab cd", "e"}}, // quotes inside a token
        {"\"open quote rest", {"open quote rest"}},
    };
    for (const Case& c : cases) {
        CommandLineTokens t;
        EXPECT_EQ(t.ParseCommandLine(c.line), c.tokens.size()) << c.line.toStdString();
        EXPECT_EQ(t.tokens(), c.tokens) << c.line.toStdString();
    }
}

TEST(CommandLine, TokenTableHasNoLimit)
{
    QStringList args;
    for (int i = 0; i < 150; ++i)
        args << QString::number(i);
    CommandLineTokens t;
    EXPECT_EQ(t.ParseCommandLine(args.join(' ') + " -Lgr last.corvane"), 152);
    EXPECT_EQ(t.FindCommandLineOption("-Lgr"), 150);
    EXPECT_EQ(StartupJobFileFrom(t), "last.corvane");
}

TEST(CommandLine, OptionsAndStartupJob)
{
    CommandLineTokens t;
    t.ParseCommandLine("-lgr x -Lgr \"/a b/job.corvane\" -Lgr other");
    EXPECT_EQ(t.FindCommandLineOption("-Lgr"), 2) << "exact case, first match";
    EXPECT_EQ(StartupJobFileFrom(t), "/a b/job.corvane");
    EXPECT_EQ(t.FindCommandLineOption(""), -1);

    t.ParseCommandLine("-x -Lgr");
    EXPECT_EQ(StartupJobFileFrom(t), "") << "-Lgr as the last token opens nothing";

    t.ParseCommandLine("-a  -b");
    EXPECT_EQ(t.FindCommandLineOption(""), 1) << "the empty token exists but matches no option";
    EXPECT_EQ(t.FindCommandLineOption("-c"), -1);
}

TEST(CommandLine, BriscoFlagLooksAtTheRawLine)
{
    EXPECT_TRUE(BriscoFlagFrom("-Brisco"));
    EXPECT_TRUE(BriscoFlagFrom("x-Briscoy"));
    EXPECT_TRUE(BriscoFlagFrom("\"a -Brisco b\""));
    EXPECT_FALSE(BriscoFlagFrom("-brisco"));
    EXPECT_FALSE(BriscoFlagFrom("-BRISCO"));
}
