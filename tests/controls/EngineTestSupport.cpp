#include "EngineTestSupport.h"

#include "EngineCli.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

void RecordingSink::OperationProgress(int step, int percent)
{
    notices << QStringLiteral("13 %1 %2").arg(step).arg(percent);
    if (onProgress)
        onProgress(step, percent);
}

void RecordingSink::OperationComplete(int step)
{
    notices << QStringLiteral("14 %1").arg(step);
}
void RecordingSink::StatusMessage(const QString& text)
{
    notices << QStringLiteral("15 ") + text;
    status << text;
}
void RecordingSink::ErrorMessage(const QString& text)
{
    notices << QStringLiteral("16 ") + text;
}
void RecordingSink::WarningMessage(const QString& text)
{
    notices << QStringLiteral("17 ") + text;
}
void RecordingSink::BufferLoaded()
{
    notices << QStringLiteral("55");
}
void RecordingSink::RangeStartChanged(int value)
{
    notices << QStringLiteral("36 %1").arg(value);
}
void RecordingSink::RangeStopChanged(int value)
{
    notices << QStringLiteral("37 %1").arg(value);
}
void RecordingSink::RadixChanged(int value)
{
    notices << QStringLiteral("53 %1").arg(value);
}
void RecordingSink::ByteOrderChanged(int value)
{
    notices << QStringLiteral("28 %1").arg(value);
}
void RecordingSink::SetWidthChanged(int value)
{
    notices << QStringLiteral("29 %1").arg(value);
}
void RecordingSink::DefaultBufferValueChanged(int value)
{
    notices << QStringLiteral("22 %1").arg(value);
}
void RecordingSink::LoadedFileNameChanged(const QString& value)
{
    notices << QStringLiteral("41 ") + value;
}
void RecordingSink::StopRequested()
{
    notices << QStringLiteral("66");
}

void RecordingSink::SiteStatus(int site, QVariant& value)
{
    notices << QStringLiteral("18 %1 %2").arg(site).arg(value.toInt());
}

QList<int> RecordingSink::completedSteps() const
{
    QList<int> steps;
    for (const QString& n : notices)
        if (n.startsWith(QLatin1String("14 ")))
            steps << n.mid(3).toInt();
    return steps;
}

void RecordingSink::clear()
{
    notices.clear();
    status.clear();
}

EngineFixture::EngineFixture()
{
    restart();
}

void EngineFixture::restart()
{
    engine = std::make_unique<DemoEngine>();
    EXPECT_EQ(engine->LoadAlgorithmDatabase(QStringLiteral("corvanealg.db")), 0);
    engine->setNoticeSink(&sink);
}

void EngineFixture::select(const QString& device)
{
    QString name = device;
    ASSERT_EQ(engine->SelectDeviceByName(name), 0) << device.toStdString();
    sink.clear();
}

QString EngineFixture::writeFile(const QString& name, const QByteArray& content) const
{
    const QString path = TestEnvironment::tempRoot() + QLatin1Char('/') + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

QByteArray EngineFixture::buffer() const
{
    DataBuffer& b = engine->buffer();
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

int srecCat(const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(TestEnvironment::tempRoot());
    process.start(QStringLiteral(SREC_CAT), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (process.exitCode() != 0)
        ADD_FAILURE() << "srec_cat " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
    return process.exitCode();
}

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    return bytes;
}

CliRun cli(const QStringList& args)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    EngineCli engineCli(out, err);
    run.rc = engineCli.run(args);
    out.flush();
    err.flush();
    return run;
}
