#pragma once
// A notice sink that ignores every notice; receivers that want only a few
// notices (the command-line front end, tests) override just those.

#include "EngineNotices.h"

class NullNoticeSink : public EngineNoticeSink {
public:
    void OperationProgress(int, int) override { }
    void OperationComplete(int) override { }
    void StatusMessage(const QString&) override { }
    void ErrorMessage(const QString&) override { }
    void WarningMessage(const QString&) override { }
    void SiteStatus(int, QVariant&) override { }
    void DeviceChanged(const QString&) override { }
    void FilePathChanged(const QString&) override { }
    void FileNameChanged(const QString&) override { }
    void DefaultBufferValueChanged(int) override { }
    void BufferLoadAddressChanged(int) override { }
    void LowLoadAddressChanged(int) override { }
    void HighLoadAddressChanged(int) override { }
    void BufferOffsetChanged(int) override { }
    void ClearBeforeReadChanged(int) override { }
    void ByteOrderChanged(int) override { }
    void SetWidthChanged(int) override { }
    void SetBanksChanged(int) override { }
    void SetModeChanged(int) override { }
    void VectorDisplayChanged(int) override { }
    void VectorSeedChanged(int) override { }
    void JobLoadError(const QString&) override { }
    void JobSaveError(const QString&) override { }
    void RangeStartChanged(int) override { }
    void RangeStopChanged(int) override { }
    void QueryFileName(QString&) override { }
    void QueryFilePath(QString&) override { }
    void FileLocationChanged(const QString&) override { }
    void LoadedFileNameChanged(const QString&) override { }
    void QuerySetMode(int&) override { }
    void QueryLowLoadAddress(int&) override { }
    void QueryHighLoadAddress(int&) override { }
    void QueryBufferLoadAddress(int&) override { }
    void AlwaysFalseQueryA(bool&) override { }
    void AlwaysFalseQueryB(bool&) override { }
    void QueryHandlerFlag(QVariant&) override { }
    void DeviceSelected() override { }
    void StateChanged(int, int) override { }
    void QueryQuantity(double&) override { }
    void RadixChanged(int) override { }
    void BufferLoaded() override { }
    void StatusMessagesEnabled(bool) override { }
    void ApplyOperationOptions() override { }
    void DeviceReloadRequested() override { }
    void VectorXValueChanged(int) override { }
    void JobLoadFinished(int) override { }
    void OperatorModeRequest(bool, bool&) override { }
    void ConfirmJobHistory(const QString&, int&) override { }
    void Yield(int&) override { }
    void ExportJobSettings() override { }
    void ImportJobSettings() override { }
    void StopRequested() override { }
    void PushDeviceConfiguration() override { }
    void BufferCleared() override { }
    void JobNoteRequested() override { }
    void JobNoteChanged(const QString&, int) override { }
    void JobLoaded(int&, int) override { }
    void SerializationRequested() override { }
    void QueryAutoSaveJobFolder(QString&) override { }
    void OperationOptionStateChanged(const QString&, const QString&, int) override { }
    void QueryPassedCount(int&) override { }
    void QueryFailedCount(int&) override { }
    void QueryActiveSiteCount(int&) override { }
    void QueryRemainingCount(int&) override { }
    void QueryRequestedCount(int&) override { }
    void BankChanged(int) override { }
    void PositionChanged(int) override { }
    void ActionStateChanged(int) override { }
    void JobClosed() override { }
    void LogMessage(const QString&) override { }
    void QueryJobName(QString&) override { }
};
