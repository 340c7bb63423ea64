#pragma once
// A demo engine with its database loaded and a sink that records every
// notice as text ("13 5 40" = OperationProgress step 5 at 40 %).

#include "DemoEngine.h"
#include "NullNoticeSink.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QStringList>

#include <functional>
#include <memory>

class RecordingSink : public NullNoticeSink {
public:
    QStringList notices;
    QStringList status;
    std::function<void(int step, int percent)> onProgress;

    void OperationProgress(int step, int percent) override;
    void OperationComplete(int step) override;
    void StatusMessage(const QString& text) override;
    void ErrorMessage(const QString& text) override;
    void WarningMessage(const QString& text) override;
    void BufferLoaded() override;
    void RangeStartChanged(int value) override;
    void RangeStopChanged(int value) override;
    void RadixChanged(int value) override;
    void ByteOrderChanged(int value) override;
    void SetWidthChanged(int value) override;
    void DefaultBufferValueChanged(int value) override;
    void LoadedFileNameChanged(const QString& value) override;
    void StopRequested() override;
    void SiteStatus(int site, QVariant& value) override;

    // Step codes of OperationComplete notices, in order.
    QList<int> completedSteps() const;
    void clear();
};

struct EngineFixture {
    std::unique_ptr<DemoEngine> engine;
    RecordingSink sink;

    EngineFixture();                    // loads the database
    void restart();                     // a new engine on the same data root
    void select(const QString& device); // asserts the device exists
    QString writeFile(const QString& name, const QByteArray& content) const;
    QByteArray buffer() const; // the whole buffer
};

// Runs srec_cat with the arguments; returns its exit code.
int srecCat(const QStringList& arguments);
QByteArray randomBytes(int count, quint32 seed);

// One run of tessaly-engine's command line, in process: exit code and both outputs.
struct CliRun {
    int rc = 0;
    QString out;
    QString err;
    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};
CliRun cli(const QStringList& args);
