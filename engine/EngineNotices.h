#pragma once
// The notices the programmer engine raises. The engine calls exactly one sink,
// on the UI thread, nested inside the member call that caused the notice;
// question notices answer through their reference argument.

#include <QString>
#include <QVariant>

class EngineNoticeSink {
public:
    virtual ~EngineNoticeSink() = default;

    virtual void OperationProgress(int stepCode, int percent) = 0;           // 13
    virtual void OperationComplete(int stepCode) = 0;                        // 14
    virtual void StatusMessage(const QString& text) = 0;                     // 15
    virtual void ErrorMessage(const QString& text) = 0;                      // 16
    virtual void WarningMessage(const QString& text) = 0;                    // 17
    virtual void SiteStatus(int site, QVariant& value) = 0;                  // 18
    virtual void DeviceChanged(const QString& deviceName) = 0;               // 19
    virtual void FilePathChanged(const QString& value) = 0;                  // 20
    virtual void FileNameChanged(const QString& value) = 0;                  // 21
    virtual void DefaultBufferValueChanged(int value) = 0;                   // 22
    virtual void BufferLoadAddressChanged(int value) = 0;                    // 23
    virtual void LowLoadAddressChanged(int value) = 0;                       // 24
    virtual void HighLoadAddressChanged(int value) = 0;                      // 25
    virtual void BufferOffsetChanged(int value) = 0;                         // 26
    virtual void ClearBeforeReadChanged(int value) = 0;                      // 27
    virtual void ByteOrderChanged(int value) = 0;                            // 28
    virtual void SetWidthChanged(int value) = 0;                             // 29
    virtual void SetBanksChanged(int value) = 0;                             // 30
    virtual void SetModeChanged(int value) = 0;                              // 31
    virtual void VectorDisplayChanged(int value) = 0;                        // 32
    virtual void VectorSeedChanged(int value) = 0;                           // 33
    virtual void JobLoadError(const QString& text) = 0;                      // 34
    virtual void JobSaveError(const QString& text) = 0;                      // 35
    virtual void RangeStartChanged(int value) = 0;                           // 36
    virtual void RangeStopChanged(int value) = 0;                            // 37
    virtual void QueryFileName(QString& answer) = 0;                         // 38
    virtual void QueryFilePath(QString& answer) = 0;                         // 39
    virtual void FileLocationChanged(const QString& value) = 0;              // 40
    virtual void LoadedFileNameChanged(const QString& value) = 0;            // 41
    virtual void QuerySetMode(int& answer) = 0;                              // 43
    virtual void QueryLowLoadAddress(int& answer) = 0;                       // 44
    virtual void QueryHighLoadAddress(int& answer) = 0;                      // 45
    virtual void QueryBufferLoadAddress(int& answer) = 0;                    // 46
    virtual void AlwaysFalseQueryA(bool& answer) = 0;                        // 47
    virtual void AlwaysFalseQueryB(bool& answer) = 0;                        // 48
    virtual void QueryHandlerFlag(QVariant& answer) = 0;                     // 49
    virtual void DeviceSelected() = 0;                                       // 50
    virtual void StateChanged(int valueA, int valueB) = 0;                   // 51
    virtual void QueryQuantity(double& answer) = 0;                          // 52
    virtual void RadixChanged(int value) = 0;                                // 53
    virtual void BufferLoaded() = 0;                                         // 55
    virtual void StatusMessagesEnabled(bool flag) = 0;                       // 56
    virtual void ApplyOperationOptions() = 0;                                // 57
    virtual void DeviceReloadRequested() = 0;                                // 58
    virtual void VectorXValueChanged(int value) = 0;                         // 59
    virtual void JobLoadFinished(int okFlag) = 0;                            // 60 (-1 = ok)
    virtual void OperatorModeRequest(bool flag, bool& answer) = 0;           // 61
    virtual void ConfirmJobHistory(const QString& history, int& answer) = 0; // 62
    virtual void Yield(int& answer) = 0;                                     // 63
    virtual void ExportJobSettings() = 0;                                    // 64
    virtual void ImportJobSettings() = 0;                                    // 65
    virtual void StopRequested() = 0;                                        // 66
    virtual void PushDeviceConfiguration() = 0;                              // 67
    virtual void BufferCleared() = 0;                                        // 68
    virtual void JobNoteRequested() = 0;                                     // 69
    virtual void JobNoteChanged(const QString& text, int kind) = 0;          // 70
    virtual void JobLoaded(int& answer, int jobKind) = 0;                    // 71
    virtual void SerializationRequested() = 0;                               // 72
    virtual void QueryAutoSaveJobFolder(QString& answer) = 0;                // 73
    virtual void OperationOptionStateChanged(const QString& operation, const QString& option, int state) = 0; // 74
    virtual void QueryPassedCount(int& answer) = 0;                                                           // 75
    virtual void QueryFailedCount(int& answer) = 0;                                                           // 76
    virtual void QueryActiveSiteCount(int& answer) = 0;                                                       // 77
    virtual void QueryRemainingCount(int& answer) = 0;                                                        // 78
    virtual void QueryRequestedCount(int& answer) = 0;                                                        // 79
    virtual void BankChanged(int value) = 0;                                                                  // 80
    virtual void PositionChanged(int value) = 0;                                                              // 81
    virtual void ActionStateChanged(int flag) = 0;    // 82 (-1 = running)
    virtual void JobClosed() = 0;                     // 83
    virtual void LogMessage(const QString& text) = 0; // 84
    virtual void QueryJobName(QString& answer) = 0;   // 85
};
