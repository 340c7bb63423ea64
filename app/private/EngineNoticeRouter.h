#pragma once
// The engine's notices as the program receives them. Texts are always
// logged; boxes, status lines, progress and site notices obey the switches
// and the main window's bEnableEvent. Each handler is short: it forwards to
// the window that owns the matter or keeps one value in the settings object.
// No handler starts an operation: they run nested inside the engine call that
// raised them.

#include "EngineNotices.h"

class NoticeHost;
class ProgramWindow;
class ProgrammerClass;
class ProgrammerEngine;
class SettingsStore;

class EngineNoticeRouter : public EngineNoticeSink {
public:
    EngineNoticeRouter(ProgrammerEngine& engine, SettingsStore& store, NoticeHost& host);

    // The settings object and the programming window; before they exist (or
    // once the window is gone) the notices that need them do nothing.
    void setSettingsObject(ProgrammerClass* data) { m_data = data; }
    void setProgramWindow(ProgramWindow* window) { m_program = window; }

    // Message switches: the engine's warning, error and status texts are
    // still logged while their boxes or status lines are off.
    void EnablePgmrWarningMessage(bool enable) { m_warningMessages = enable; }
    void EnablePgmrErrorMessage(bool enable) { m_errorMessages = enable; }
    void EnablePgmrStatusMessage(bool enable) { m_statusMessages = enable; }
    bool statusMessagesEnabled() const { return m_statusMessages; }

    void OperationProgress(int stepCode, int percent) override;
    void OperationComplete(int stepCode) override;
    void StatusMessage(const QString& text) override;
    void ErrorMessage(const QString& text) override;
    void WarningMessage(const QString& text) override;
    void SiteStatus(int site, QVariant& value) override;
    void DeviceChanged(const QString& deviceName) override;
    void FilePathChanged(const QString& value) override;
    void FileNameChanged(const QString& value) override;
    void DefaultBufferValueChanged(int value) override;
    void BufferLoadAddressChanged(int value) override;
    void LowLoadAddressChanged(int value) override;
    void HighLoadAddressChanged(int value) override;
    void BufferOffsetChanged(int value) override;
    void ClearBeforeReadChanged(int value) override;
    void ByteOrderChanged(int value) override;
    void SetWidthChanged(int value) override;
    void SetBanksChanged(int value) override;
    void SetModeChanged(int value) override;
    void VectorDisplayChanged(int value) override;
    void VectorSeedChanged(int value) override;
    void JobLoadError(const QString& text) override;
    void JobSaveError(const QString& text) override;
    void RangeStartChanged(int value) override;
    void RangeStopChanged(int value) override;
    void QueryFileName(QString& answer) override;
    void QueryFilePath(QString& answer) override;
    void FileLocationChanged(const QString& value) override;
    void LoadedFileNameChanged(const QString& value) override;
    void QuerySetMode(int& answer) override;
    void QueryLowLoadAddress(int& answer) override;
    void QueryHighLoadAddress(int& answer) override;
    void QueryBufferLoadAddress(int& answer) override;
    void AlwaysFalseQueryA(bool& answer) override;
    void AlwaysFalseQueryB(bool& answer) override;
    void QueryHandlerFlag(QVariant& answer) override;
    void DeviceSelected() override;
    void StateChanged(int valueA, int valueB) override;
    void QueryQuantity(double& answer) override;
    void RadixChanged(int value) override;
    void BufferLoaded() override;
    void StatusMessagesEnabled(bool flag) override;
    void ApplyOperationOptions() override;
    void DeviceReloadRequested() override;
    void VectorXValueChanged(int value) override;
    void JobLoadFinished(int okFlag) override;
    void OperatorModeRequest(bool flag, bool& answer) override;
    void ConfirmJobHistory(const QString& history, int& answer) override;
    void Yield(int& answer) override;
    void ExportJobSettings() override;
    void ImportJobSettings() override;
    void StopRequested() override;
    void PushDeviceConfiguration() override;
    void BufferCleared() override;
    void JobNoteRequested() override;
    void JobNoteChanged(const QString& text, int kind) override;
    void JobLoaded(int& answer, int jobKind) override;
    void SerializationRequested() override;
    void QueryAutoSaveJobFolder(QString& answer) override;
    void OperationOptionStateChanged(const QString& operation, const QString& option, int state) override;
    void QueryPassedCount(int& answer) override;
    void QueryFailedCount(int& answer) override;
    void QueryActiveSiteCount(int& answer) override;
    void QueryRemainingCount(int& answer) override;
    void QueryRequestedCount(int& answer) override;
    void BankChanged(int value) override;
    void PositionChanged(int value) override;
    void ActionStateChanged(int flag) override;
    void JobClosed() override;
    void LogMessage(const QString& text) override;
    void QueryJobName(QString& answer) override;

private:
    // An automated handler is configured: it answers the counting questions.
    bool handlerConfigured() const;

    ProgrammerEngine& m_engine;
    SettingsStore& m_store;
    NoticeHost& m_host;
    ProgrammerClass* m_data = nullptr;
    ProgramWindow* m_program = nullptr;
    bool m_warningMessages = true;
    bool m_errorMessages = true;
    bool m_statusMessages = true;
};
