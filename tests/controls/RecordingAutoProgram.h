#pragma once
// Plays the program for our automated-handler control: answers from per-site
// results, keeps a job store and records each event as a short text.

#include "CorvaneSkuaAutoHandler.h"
#include "QtPrinters.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>

class RecordingProgram : public AutoHandlerEvents {
public:
    CorvaneSkuaAutoHandler* handler = nullptr;
    QStringList events;
    QStringList log;
    int siteCount = 8;
    QList<int> unusable;
    // QuerySiteStatus word per site (status | failure code << 8); passes by default.
    std::map<int, int> words;
    // Sites whose device passes once it is run again.
    QList<int> passOnRepeat;
    int initResult = 0;
    int repeatable = 1;
    int markerChanged = 0;
    int fileResult = 0;
    std::function<void(int site)> onStatusRequest;
    // The job file the engine has open: section/key -> value.
    QMap<QString, QString> jobStore;
    // The handler's passed/failed counts when the program last showed a site.
    QString countsAtStatus;

    void record(const QString& event) { events << event; }

    // --- Manual-handler events ---
    void OperationBeganNotice() override { record("began"); }
    void InitOperationRequest(int& result) override
    {
        record("init");
        result = initResult;
    }
    void BroadcastRequest(int& result) override
    {
        record("broadcast");
        result = 0;
    }
    void RepeatOnSiteRequest(int site, int& result) override
    {
        record(QString("repeat %1").arg(site));
        if (passOnRepeat.contains(site))
            words[site] = 0;
        result = 0;
    }
    void SiteReadyNotice(int site, int& result) override
    {
        record(QString("ready %1").arg(site));
        result = 0;
    }
    void SiteFinishedNotice(int site, int& result) override
    {
        record(QString("finished %1").arg(site));
        result = 0;
    }
    void SiteStatusRequest(int site, int& result) override
    {
        record(QString("query %1").arg(site));
        if (onStatusRequest)
            onStatusRequest(site);
        result = words.count(site) ? words[site] : 0;
    }
    void SiteStatusNotice(int nSite, int nStatusCode, int nFailCode) override
    {
        record(QString("status %1 %2 %3").arg(nSite).arg(nStatusCode).arg(nFailCode));
        countsAtStatus = QString("%1/%2").arg(handler->PassedCount()).arg(handler->FailedCount());
    }
    void SiteCountRequest(int& count) override
    {
        record("siteCount");
        count = siteCount;
    }
    void SiteFlagRequest(int site, bool& result) override { result = !unusable.contains(site); }
    void MasterSiteQuery(int& site) override { site = 1; }
    void LogTextNotice(const QString& strInfo) override { log << strInfo; }
    void SerializationValueRequest(QVariant&) override { }
    void SerializationValue2Request(QVariant&) override { }
    void SerialNumberTextRequest(QString&, const QVariant&) override { }
    void SerializationStepANotice(const QVariant&) override { }
    void SerializationStepBNotice(const QVariant&) override { }
    void SerializationRecordNotice(const QString&, const QVariant&, const QVariant&) override { }
    void SerializationCountRequest(QVariant&) override { }
    void SerializationSiteRequest(QVariant&, const QVariant&) override { }
    void SerializationSetNotice(const QVariant&) override { }
    void SerializationStatusRequest(QVariant&) override { }

    // --- Automated-handler events ---
    void SessionStartedNotice() override { record("started"); }
    void SessionStoppedNotice() override { record("stopped"); }
    void MasterSiteRequest(int& site) override { site = 1; }
    void SitesPerModuleRequest(int& count) override
    {
        record("perModule");
        count = 1;
    }
    void SiteBoxStateRequest(int, int&) override { }
    void AbortNotice() override { record("abort"); }
    void RepeatableRequest(int& result) override
    {
        record("repeatable");
        result = repeatable;
    }
    void ConcludeRunRequest(int& result) override
    {
        record("conclude");
        result = 0;
    }
    void BufferEmptyRequest(int& result) override
    {
        record("bufferEmpty");
        result = 0;
    }
    void QuantityNotice(int quantity) override { record(QString("quantity %1").arg(quantity)); }
    void QuantityCheckNotice() override { record("quantityCheck"); }
    void YieldNotice() override { record("yield"); }
    void JobTimeNotice(int kind, const QDateTime& date) override
    {
        record(QString("jobTime %1").arg(kind));
        EXPECT_LE(qAbs(date.secsTo(QDateTime::currentDateTime())), 60);
    }
    void PowerSupplyLogNotice() override { record("powerLog"); }
    void StatusTextNotice(const QString& szText) override { record("text " + szText); }
    void AskJobIdRequest() override { record("jobId"); }
    void NoJobRequest(int& result) override { result = 0; }
    void SiteValueARequest(int, QVariant&) override { }
    void SiteValueBRequest(int, QVariant&) override { }
    void SiteValueCRequest(int, QVariant&) override { }
    void SocketModuleRequest(int, int&, QString&, int&) override { }
    void EngineValueARequest(QVariant&) override { }
    void EngineValueBRequest(QVariant&) override { }
    void EngineSetANotice(const QVariant&) override { }
    void EngineSetBNotice(const QVariant&) override { }
    void EngineSetAValueNotice(const QVariant&, int&) override { }
    void EngineSetBValueNotice(const QVariant&, int&) override { }
    void EngineCheckRequest(const QVariant&, bool&) override { }
    void EngineQueryARequest(const QVariant&, QVariant&) override { }
    void EngineQueryBRequest(const QVariant&, QVariant&) override { }
    void EngineShortRequest(QVariant&) override { }
    void ProgrammerTextRequest(QString& text) override { text = "Demo 8-site"; }
    void PinCountRequest(int& count) override
    {
        record("pins");
        count = 0;
    }
    void ProgramFolderRequest(QString&) override { }
    void PassVariantNotice(const QVariant&) override { }
    void LoadLgrAutoFileRequested(const QString& name, int& result) override
    {
        record("loadAuto " + name);
        result = fileResult;
    }
    void SaveLgrAutoFileRequested(const QString& name, int& result) override
    {
        record("saveAuto " + name);
        result = fileResult;
    }
    void LoadLgrInlineFileRequested(const QString& name, int& result) override
    {
        record("loadInline " + name);
        result = fileResult;
    }
    void SaveLgrInlineFileRequested(const QString& name, int& result) override
    {
        record("saveInline " + name);
        result = fileResult;
    }
    void LoadJobRequested() override { record("loadJob"); }
    void WriteJobValueRequest(const QString& section, const QString& key, int kind, const QString& reserved, int size,
                              const QString& value) override
    {
        EXPECT_EQ(kind, 2);
        EXPECT_TRUE(reserved.isEmpty());
        EXPECT_EQ(size, value.size());
        // As the engine: the first value written for a key stays.
        if (!jobStore.contains(section + "/" + key))
            jobStore.insert(section + "/" + key, value);
    }
    void ReadJobValueRequest(const QString& section, const QString& key, int, const QString&, int& size,
                             QString& value) override
    {
        value = jobStore.value(section + "/" + key); // missing keys read as empty
        size = int(value.size());
    }
    void SerialNumberRequest(QString& text) override { text = "SNSkua"; }
    void SerialNumberNotice(const QString& serial) override { record("serial " + serial); }
    void MarkerUpdateRequest() override
    {
        record("markerUpdate");
        handler->SkuaMarkerValue24(87);
        handler->SkuaMarkerValue23(88);
        handler->SkuaMarkerLineValue72(1, 291);
        handler->SkuaMarkerLineValue71(1, 289.5);
        handler->SkuaEraseBeforeMark(true);
    }
    void MarkerLinesRequest() override
    {
        record("markerLines");
        for (int line = 0; line < 3; ++line)
            handler->MarkerLine(line, QString("LINE %1").arg(line));
    }
    void MarkerChangedRequest(int& result) override
    {
        record("markerChanged");
        result = markerChanged;
    }
    void InitLabelerRequest(const QString& file) override { record("labeler " + file); }
    void GetLabelTextRequest(QString&) override { }
    void SetLabelTextRequest(const QString& text) override { record("labelText " + text); }
    void MoveLabelTextRequest(int) override { }
    void OpenLabelFileRequest(const QString&) override { }
    void PrintLabelRequest() override { record("printLabel"); }
    void SaveLabelFileRequest() override { }
    void ExitLabelerRequest() override { record("exitLabeler"); }
};
