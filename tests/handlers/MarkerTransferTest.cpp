// The marker data's road from the engine to the automated-handler control:
// defaults for empty settings (in the engine and at the control), the order of
// every write, and how texts become numbers.

#include "HandlerMarker.h"
#include "MarkerTransfer.h"
#include "RecordingEngine.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Writes "Name=value" (engine setters) and "handler ..." (control members) to one log.
class MarkerLog : public HandlerMarkerTarget {
public:
    QStringList log;

    void SkuaMarkerValue23(double v) override { put("23", v); }
    void SkuaMarkerValue24(double v) override { put("24", v); }
    void SkuaMarkerValue29(double v) override { put("29", v); }
    void SkuaMarkerValue30(double v) override { put("30", v); }
    void SkuaMarkerValue31(double v) override { put("31", v); }
    void SkuaMarkerValue32(double v) override { put("32", v); }
    void SkuaMarkerValue33(double v) override { put("33", v); }
    void SkuaMarkerValue34(double v) override { put("34", v); }
    void SkuaMarkerLineValue71(int line, double v) override { put(QString("71(%1)").arg(line), v); }
    void SkuaMarkerLineValue72(int line, qint32 v) override
    {
        log << QString("handler 72(%1)=%2 int").arg(line).arg(v);
    }
    void SkuaMarkerLineValue73(int line, double v) override { put(QString("73(%1)").arg(line), v); }
    void SkuaMarkerLineValue74(int line, double v) override { put(QString("74(%1)").arg(line), v); }
    bool SkuaEraseBeforeMark() override { return erase; }
    void SkuaEraseBeforeMark(bool on) override
    {
        erase = on;
        log << QString("handler erase=%1").arg(on);
    }

    bool erase = false;

private:
    void put(const QString& member, double v)
    {
        log << QString("handler %1=%2").arg(member).arg(QString::number(v, 'g', QLocale::FloatingPointShortest));
    }
};

struct Transfer : testing::Test {
    RecordingEngine engine;
    MarkerLog handler;

    void SetUp() override
    {
        engine.onCall = [this](const EngineCall& c) {
            // A setter call carries its value last; a getter has none but the line.
            const bool indexed = dispIdName(c.id).startsWith("MarkerLine");
            if (c.args.size() == (indexed ? 2 : 1))
                handler.log << dispIdName(c.id) + (indexed ? QString("[%1]").arg(c.args[0].toInt()) : QString()) + "=" +
                        c.args.last().toString();
        };
    }

    void run()
    {
        PassMarkerSettings(engine, handler);
        PassMarkerDefaults(engine, handler);
    }

    // Only the control's side of the log, as "member=value".
    QStringList handed() const
    {
        QStringList out;
        for (const QString& line : handler.log)
            if (line.startsWith("handler "))
                out << line.mid(8);
        return out;
    }
};

} // namespace

TEST_F(Transfer, EmptySettingsGetTheirDefaultsInTheEngineBeforeTheHandlerGetsThem)
{
    run();
    QStringList expected = {"MarkerValue87=0", "MarkerValue88=0", "handler 24=0", "handler 23=0"};
    for (int line = 0; line < 3; ++line) {
        const QString i = QString::number(line);
        expected << "MarkerLineValue291[" + i + "]=0"
                 << "MarkerLineValue289[" + i + "]=0"
                 << "MarkerLineValue290[" + i + "]=0"
                 << "MarkerLineValue292[" + i + "]=0"
                 << "handler 72(" + i + ")=0 int"
                 << "handler 71(" + i + ")=0"
                 << "handler 74(" + i + ")=0"
                 << "handler 73(" + i + ")=0";
    }
    expected << "MarkerEditFlag=N"
             << "MarkerValue123=4"
             << "MarkerValue124=15"
             << "MarkerValue125=0.0"
             << "MarkerValue129=0.0"
             << "MarkerValue126=0.001"
             << "MarkerValue127=0.001"
             << "MarkerValue128=0"
             << "handler erase=0"
             << "handler 30=15"
             << "handler 29=4"
             << "handler 31=0"
             << "handler 32=0"
             << "handler 33=0.001"
             << "handler 34=0.001";
    EXPECT_EQ(handler.log, expected);
}

TEST_F(Transfer, SetValuesPassUnchangedAndTheEngineIsNotWritten)
{
    engine.MarkerValue87("12.5");
    engine.MarkerValue88("-3");
    engine.MarkerEditFlag("Y");
    engine.MarkerValue123("5");
    engine.MarkerValue124("20");
    engine.MarkerValue125("1.25");
    engine.MarkerValue126("0.002");
    engine.MarkerValue127("0.003");
    engine.MarkerValue128("7");
    engine.MarkerValue129("2.5");
    for (int line = 0; line < 3; ++line) {
        engine.MarkerLineValue289(line, QString::number(line + 0.5));
        engine.MarkerLineValue290(line, QString::number(line + 10));
        engine.MarkerLineValue291(line, QString::number(90 * line));
        engine.MarkerLineValue292(line, "3.75");
    }
    handler.log.clear();
    run();
    EXPECT_EQ(
        handed(),
        (QStringList{"24=12.5",   "23=-3",    "72(0)=0 int", "71(0)=0.5",     "74(0)=10",  "73(0)=3.75", "72(1)=90 int",
                     "71(1)=1.5", "74(1)=11", "73(1)=3.75",  "72(2)=180 int", "71(2)=2.5", "74(2)=12",   "73(2)=3.75",
                     "erase=1",   "30=20",    "29=5",        "31=1.25",       "32=2.5",    "33=0.002",   "34=0.003"}));
    EXPECT_EQ(handed().size(), handler.log.size()) << "the engine was written";
}

TEST_F(Transfer, OnlyYMeansEraseBeforeMark)
{
    for (const char* flag : {"Y", "y", "N", "Yes"}) {
        engine.MarkerEditFlag(flag);
        handler.log.clear();
        PassMarkerDefaults(engine, handler);
        EXPECT_EQ(handler.erase, QString(flag) == "Y") << flag;
    }
}

// A text that is not a number is not handed over; the transfer goes on with
// the next setting. Numbers use the decimal point whatever the locale.
TEST_F(Transfer, TextsThatAreNoNumbersAreSkipped)
{
    const struct {
        const char* text;
        const char* number;  // what SkuaMarkerValue24 gets (nullptr: not called)
        const char* integer; // what SkuaMarkerLineValue72(0) gets as line value 291
    } cases[] = {
        {"2.5", "2.5", "2"}, // halves go to the even integer
        {"3.5", "3.5", "4"},
        {"-12.6", "-12.6", "-13"},
        {" 7 ", "7", "7"},
        {"1e3", "1000", "1000"},
        {"2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "-2147483648"},
        {"2147483648", "2147483648", nullptr}, // beyond 32 bits
        {"1,5", nullptr, nullptr},             // no group or decimal comma
        {"1.000,5", nullptr, nullptr},
        {"abc", nullptr, nullptr},
        {"12abc", nullptr, nullptr},
        {"inf", nullptr, nullptr},
        {"nan", nullptr, nullptr},
        {" ", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        engine.MarkerValue87(c.text);
        engine.MarkerLineValue291(0, c.text);
        handler.log.clear();
        run();
        const QStringList got = handed();
        QStringList want;
        if (c.number)
            want << QString("24=") + c.number;
        want << "23=0";
        if (c.integer)
            want << QString("72(0)=%1 int").arg(c.integer);
        want << "71(0)=0";
        EXPECT_EQ(got.mid(0, want.size()), want) << c.text;
        // The rest of the transfer went on all the same.
        EXPECT_EQ(got.size(), want.size() + 2 + 2 * 4 + 7) << c.text;
        // A text that is there, number or not, is left as it is.
        EXPECT_EQ(engine.MarkerValue87(), c.text);
    }
}

TEST_F(Transfer, NumbersReadTheSameUnderAGermanLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    engine.MarkerValue126("0.001");
    engine.MarkerValue127("0,001");
    engine.MarkerValue124("1.500");
    PassMarkerDefaults(engine, handler);
    QLocale::setDefault(before);
    EXPECT_TRUE(handed().contains("33=0.001"));
    EXPECT_TRUE(handed().contains("30=1.5"));
    EXPECT_FALSE(handed().filter("34=").size()) << handed().join(", ").toStdString();
}
