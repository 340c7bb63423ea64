#pragma once
// A small automated-handler control for tests: it keeps what the program
// writes, answers with values the test sets, and records every call in order
// ("Name" or "Name(args)"). Sessions run a test-given function that may raise
// events through sink(). Link handlers_core to use it.

#include "AutoHandler.h"

#include <QStringList>

#include <functional>

class FakeAutoHandler : public AutoHandlerControl {
public:
    // --- What the test sets and reads --------------------------------------------------
    QStringList calls;
    AutoHandlerEvents* sink() const { return m_sink; }
    int remaining = 0, passed = 0, failed = 0, quantity = 1;
    QString primarySource, alternateSource, primaryDestination, alternateDestination, markerName, packageName;
    QString lgrAutoDirectory, lgrInlineJobName, serialNumber, jobName;
    int systemCheck = 0;
    bool skipEmptyTrayPockets = false, rejectAlignment = false, advanceTape = false;
    bool centerOfRotation = false, markEditorEnabled = false, operatorMode = false;
    bool skuaRunning = false, heronRunning = false, inlineReachable = true;
    bool autoOpen = false, inlineOpen = false;
    bool eraseBeforeMark = false, labelEditor3 = true;
    QStringList markerLines{QString(), QString(), QString()};
    QStringList handlerMarkerLines{QString(), QString(), QString()};
    std::function<int(int)> session;
    int loadJobDataResult = 0, saveJobDataResult = 0;
    QString inlineJobEntry;
    bool mediaTransferOnly = false;
    double delayTime = 0;
    int boardsToDo = 0, passedBoards = 0, rejectedBoards = 0, visionInspection = 0;

    void clearCalls() { calls.clear(); }

    // --- AutoHandlerControl ------------------------------------------------------------
    void setEventSink(AutoHandlerEvents* s) override { m_sink = s; }
    int RemainingCount() override { return remaining; }
    int PassedCount() override { return passed; }
    int FailedCount() override { return failed; }
    int Quantity() override { return quantity; }
    void Quantity(int q) override { set("Quantity", quantity, q); }
    QString PrimarySource() override { return primarySource; }
    void PrimarySource(const QString& v) override { set("PrimarySource", primarySource, v); }
    QString AlternateSource() override { return alternateSource; }
    void AlternateSource(const QString& v) override { set("AlternateSource", alternateSource, v); }
    QString PrimaryDestination() override { return primaryDestination; }
    void PrimaryDestination(const QString& v) override { set("PrimaryDestination", primaryDestination, v); }
    QString AlternateDestination() override { return alternateDestination; }
    void AlternateDestination(const QString& v) override { set("AlternateDestination", alternateDestination, v); }
    QString MarkerName() override { return markerName; }
    void MarkerName(const QString& v) override { set("MarkerName", markerName, v); }
    QString PackageName() override { return packageName; }
    void PackageName(const QString& v) override { set("PackageName", packageName, v); }
    QString LgrAutoDirectory() override { return lgrAutoDirectory; }
    void LgrAutoDirectory(const QString& v) override { set("LgrAutoDirectory", lgrAutoDirectory, v); }
    QString LgrInlineJobName() override { return lgrInlineJobName; }
    void LgrInlineJobName(const QString& v) override { set("LgrInlineJobName", lgrInlineJobName, v); }
    int SystemCheck() override { return systemCheck; }
    void SystemCheck(int v) override { set("SystemCheck", systemCheck, v); }
    QString SerialNumber() override { return serialNumber; }
    void SerialNumber(const QString& v) override { set("SerialNumber", serialNumber, v); }
    bool SkipEmptyTrayPockets() override { return skipEmptyTrayPockets; }
    void SkipEmptyTrayPockets(bool on) override { set("SkipEmptyTrayPockets", skipEmptyTrayPockets, on); }
    bool RejectAlignment() override { return rejectAlignment; }
    void RejectAlignment(bool on) override { set("RejectAlignment", rejectAlignment, on); }
    void SetAdvanceTapeAtStart(bool on) override { set("SetAdvanceTapeAtStart", advanceTape, on); }
    void CenterOfRotation(bool on) override { set("CenterOfRotation", centerOfRotation, on); }
    void MarkEditorEnabled(bool on) override { set("MarkEditorEnabled", markEditorEnabled, on); }
    void JobName(const QString& v) override { set("JobName", jobName, v); }

    bool OperatorMode() override { return operatorMode; }
    void OperatorMode(bool on) override { set("OperatorMode", operatorMode, on); }
    void StartupAutoJobFile(const QString& path) override { calls << "StartupAutoJobFile(" + path + ")"; }
    void JobFileBusy(bool busy) override { calls << QString("JobFileBusy(%1)").arg(busy); }
    int LoadHandlerJobData() override { return record("LoadHandlerJobData", loadJobDataResult); }
    int SaveHandlerJobData() override { return record("SaveHandlerJobData", saveJobDataResult); }
    QString InlineJobEntry(int i) override { return i == 1 ? inlineJobEntry : QString(); }
    QString InlineJobItemName(int) override { return {}; }
    QString InlineJobItemValue(int) override { return {}; }

    bool SkuaSessionRunning() override { return skuaRunning; }
    bool HeronSessionRunning() override { return heronRunning; }
    int RunHandlerSession(int q) override
    {
        calls << QString("RunHandlerSession(%1)").arg(q);
        return session ? session(q) : 0;
    }
    void AbortHandlerSession() override { calls << "AbortHandlerSession"; }
    void HandlerEnabled(bool on) override { calls << QString("HandlerEnabled(%1)").arg(on); }
    void OpenAutoHandler() override { record("OpenAutoHandler", autoOpen = true); }
    void CloseAutoHandler() override { record("CloseAutoHandler", autoOpen = false); }
    bool OpenInlineHandler() override { return record("OpenInlineHandler", inlineOpen = inlineReachable); }
    void CloseInlineHandler() override { record("CloseInlineHandler", inlineOpen = false); }
    QVariant EngineQueryFlag() override { return true; }
    int ActiveSiteCount() override { return 0; }

    int BoardsToDo() override { return boardsToDo; }
    int PassedBoards() override { return passedBoards; }
    int RejectedBoards() override { return rejectedBoards; }
    bool MediaTransferOnly() override { return mediaTransferOnly; }
    double DelayTime() override { return delayTime; }
    int VisionInspection() override { return visionInspection; }
    QString VisionFileName() override { return "vision.prg"; }
    QVariant VisionProgramNumber() override { return 7; }
    int VisionPartsInspected() override { return 0; }
    QString VisionCategoryName(int i) override { return QString("Category %1").arg(i); }
    int VisionCategoryPassed(int) override { return 0; }
    int VisionCategoryFailed(int) override { return 0; }

    void MarkerLine(int line, const QString& text) override
    {
        calls << QString("MarkerLine(%1,%2)").arg(line).arg(text);
        markerLines[line] = text;
    }
    QString HandlerMarkerLine(int line) override { return handlerMarkerLines.value(line); }
    bool LabelEditorVersion3() override { return labelEditor3; }

    // --- HandlerMarkerTarget --------------------------------------------------------------
    void SkuaMarkerValue23(double v) override { value("SkuaMarkerValue23", v); }
    void SkuaMarkerValue24(double v) override { value("SkuaMarkerValue24", v); }
    void SkuaMarkerValue29(double v) override { value("SkuaMarkerValue29", v); }
    void SkuaMarkerValue30(double v) override { value("SkuaMarkerValue30", v); }
    void SkuaMarkerValue31(double v) override { value("SkuaMarkerValue31", v); }
    void SkuaMarkerValue32(double v) override { value("SkuaMarkerValue32", v); }
    void SkuaMarkerValue33(double v) override { value("SkuaMarkerValue33", v); }
    void SkuaMarkerValue34(double v) override { value("SkuaMarkerValue34", v); }
    void SkuaMarkerLineValue71(int line, double v) override { lineValue("SkuaMarkerLineValue71", line, v); }
    void SkuaMarkerLineValue72(int line, qint32 v) override { lineValue("SkuaMarkerLineValue72", line, v); }
    void SkuaMarkerLineValue73(int line, double v) override { lineValue("SkuaMarkerLineValue73", line, v); }
    void SkuaMarkerLineValue74(int line, double v) override { lineValue("SkuaMarkerLineValue74", line, v); }
    bool SkuaEraseBeforeMark() override { return eraseBeforeMark; }
    void SkuaEraseBeforeMark(bool on) override { set("SkuaEraseBeforeMark", eraseBeforeMark, on); }

private:
    template <typename T, typename V>
    void set(const char* name, T& member, const V& v)
    {
        member = v;
        calls << QString("%1(%2)").arg(QLatin1String(name), QVariant::fromValue(T(v)).toString());
    }
    template <typename T>
    T record(const char* name, T result)
    {
        calls << QLatin1String(name);
        return result;
    }
    void value(const char* name, double v) { calls << QString("%1(%2)").arg(QLatin1String(name)).arg(v); }
    void lineValue(const char* name, int line, double v)
    {
        calls << QString("%1(%2,%3)").arg(QLatin1String(name)).arg(line).arg(v);
    }

    AutoHandlerEvents* m_sink = nullptr;
};
