#pragma once
// The demo engine: a simulated device programmer on the "DEMO" port. It honours
// the whole engine contract without hardware, so operators can try Tessaly and
// tests can drive it at instant speed.

#include "AlgorithmDatabaseFile.h"
#include "DataBuffer.h"
#include "DataCapture.h"
#include "DeviceDatabase.h"
#include "EngineState.h"
#include "JobFile.h"
#include "LedgerlineLock.h"
#include "OperationRunner.h"
#include "ProgrammerEngine.h"
#include "SerialNumbers.h"
#include "SiteBank.h"
#include "VirtualChip.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <set>
#include <utility>

class DemoEngine : public ProgrammerEngine {
public:
    // Schema version of corvanealg.db this engine reads.
    static constexpr int kSchemaVersion = 2;
    // Engine version 3.2.21 (major.minor.build as packed by EngineVersion).
    static constexpr int kEngineVersion = (3 << 16) | (2 << 8) | 0x21;

    DemoEngine();
    ~DemoEngine() override;
    DemoEngine(const DemoEngine&) = delete;
    DemoEngine& operator=(const DemoEngine&) = delete;

    void setNoticeSink(EngineNoticeSink* sink) override { m_sink = sink; }
    EngineNoticeSink* sink() const { return m_sink; }

    // Folder searched for the algorithm database: $TESSALY_ALGO_DIR, else the
    // folder given by ApplicationPath.
    QString algorithmFolder() const;

    // --- Ours, beyond the contract (command-line front end, tests, menus) ---
    const DeviceDatabase& deviceDatabase() const { return m_database; }
    // Socket the single-site operations use (1-based); each has its own chip.
    int socket() const { return m_socket; }
    void setSocket(int socket);
    // Puts a chip in the current socket: a new blank one of device (fault None),
    // none (Missing) or a faulty one.
    void putChipInSocket(const QString& device, ChipFault fault);
    VirtualChip chipInSocket() const;
    // The programmer's own STOP key: raises StopRequested so the program stops.
    void pressStopKey();
    // Bytes the last successful load took from its file.
    quint64 lastLoadedBytes() const { return m_lastLoadedBytes; }
    // The buffer itself, for the buffer viewer attached by SharedBufferName.
    DataBuffer& buffer() { return m_buffer; }
    // Reads a job file and checks it as LoadJobFile would, changing nothing:
    // 0, 50 (older version) or the code LoadJobFile would return.
    int inspectJobFile(const QString& path, JobDocument& doc, QString& error) const;
    // What JobCrcMask answers; automated-handler job files store the manual
    // job's CRC XOR this mask.
    static constexpr quint32 kJobCrcMask = 0x4C475221;

    int ProgrammerType() override;
    QString ProgrammerModel() override;
    int ProgrammerModelCount() override;
    int ParallelPort() override;
    void ParallelPort(int port) override;
    int MasterSiteId() override;
    void MasterSiteId(int site) override;
    QString ProgrammerDescription() override;
    QString ProgrammerInfoText() override;
    bool AlternateFamily() override;
    bool IsConcurrent() override;
    int SiteCount() override;
    QVariant ProgrammerIdentity() override;
    void ApplicationPath(const QString& folder) override;
    void ApplicationVersion(const QString& version) override;
    int DemoProgrammerType() override;
    bool ShowMessages() override;
    void ShowMessages(bool show) override;
    void BriscoMode(bool on) override;
    QString ProgrammerModelName(int index) override;
    void SelectProgrammerModel(int programmerType) override;
    int LoadAlgorithmDatabase(const QString& fileName) override;
    int InitStatus() override;
    void ShutdownEngine() override;
    void ApplyDefaultConfiguration(int a, int b, int c) override;
    int AlgorithmDbRevision() override;
    int EngineVersion() override;
    void SetOwnerWindow(quintptr windowHandle) override;
    int ShowPowerSupplyDialog() override;
    bool SetProgrammerIdDialog() override;
    qint16 ModelSuffixNumber() override;
    int SitesPerModule() override;
    void SetChipPinMatch(bool match) override;
    int ChipPinMatch() override;
    bool NoviceMode() override;
    void NoviceMode(bool on) override;
    bool BeepOn() override;
    void BeepOn(bool on) override;
    bool ElapsedTimeOn() override;
    void ElapsedTimeOn(bool on) override;
    void StartPowerSupplyLog(const QString& folder) override;
    QString DeviceName() override;
    QString DevicePackage() override;
    QString DeviceOrganization(bool hex) override;
    int DeviceSize() override;
    bool ShowDeviceSelection() override;
    int SelectDeviceByName(QString& name) override;
    void DeviceSelectionApplied() override;
    bool HasRange() override;
    bool KeepFileTypeAfterEdit() override;
    bool HasByteOrder() override;
    bool HasSets() override;
    bool HasVectors() override;
    bool CanBlankCheck() override;
    bool CanErase() override;
    bool CanSecure() override;
    bool HasContinuity() override;
    bool HasAutoContinuity() override;
    bool HasIdCheck() override;
    bool CanRead() override;
    bool CanProgram() override;
    bool CanCompare() override;
    bool NoPlainContinuity() override;
    int SecurityOptionCount() override;
    int SpecialSettingCount() override;
    int ExecuteKind() override;
    bool CanSum() override;
    bool CanEraseAndBlank() override;
    bool MainOperationIsTest() override;
    int VerifyKind() override;
    bool CanVerifyTwice() override;
    bool CanTestTwice() override;
    bool HasBufferSettings() override;
    int SecureInVerify() override;
    bool HasAutoRange() override;
    bool HasEncryption() override;
    QString SecurityOptionName(int n) override;
    QString SpecialSettingName(int index) override;
    void EditSpecialSetting(int index) override;
    QString AlgorithmName(int n) override;
    QString AlgConfigValue(const QString& key) override;
    QString ExtraOperations() override;
    bool LockBlankEraseRow() override;
    bool StaplMode() override;
    int FileSecurityOption() override;
    int EFieldSize() override;
    void EFieldEditMode(bool on) override;
    bool ClearBufferBeforeRead() override;
    void ClearBufferBeforeRead(bool on) override;
    int DefaultBufferValue() override;
    void DefaultBufferValue(int value) override;
    int SetWidth() override;
    void SetWidth(int width) override;
    int SetBanks() override;
    void SetBanks(int banks) override;
    int DataPosition() override;
    void DataPosition(int position) override;
    int BankNumber() override;
    void BankNumber(int bank) override;
    int RangeStart() override;
    void RangeStart(int start) override;
    int RangeStop() override;
    void RangeStop(int stop) override;
    int BufferOffset() override;
    void BufferOffset(int offset) override;
    int BigEndian() override;
    void BigEndian(int value) override;
    int VectorDisplay() override;
    void VectorDisplay(int value) override;
    int VectorXValue() override;
    void VectorXValue(int value) override;
    int VectorSeed() override;
    void VectorSeed(int value) override;
    int Radix() override;
    void Radix(int value) override;
    int EraseByRange() override;
    void EraseByRange(int value) override;
    bool AutoRange() override;
    void AutoRange(bool on) override;
    int SetMode() override;
    void SetMode(int mode) override;
    void SelectEntireDeviceRange() override;
    bool ValidateRange(int& start, int& stop, int& offset) override;
    bool IsHexText(const QString& text) override;
    bool IsDecimalText(const QString& text) override;
    bool BlankCheckStep() override;
    void BlankCheckStep(bool on) override;
    bool SecureStep() override;
    void SecureStep(bool on) override;
    bool ContinuityCheck() override;
    void ContinuityCheck(bool on) override;
    bool AutoContinuity() override;
    void AutoContinuity(bool on) override;
    int AutoSelection() override;
    void AutoSelection(int value) override;
    bool IdCheck() override;
    void IdCheck(bool on) override;
    bool EraseStep() override;
    void EraseStep(bool on) override;
    int VerifyPasses() override;
    void VerifyPasses(int passes) override;
    int TestPasses() override;
    void TestPasses(int passes) override;
    int CryptOption(int index) override;
    void CryptOption(int index, int value) override;
    int SecureTestPasses() override;
    void SecureTestPasses(int passes) override;
    int VerifySecure() override;
    void VerifySecure(int value) override;
    int SecurityOption() override;
    void SecurityOption(int n) override;
    void SetOperationOptionString(QString& text) override;
    int RunOperation(int& code, bool concurrent, bool concurrentFlag) override;
    int RunExecuteEntry(int& entry, bool concurrent) override;
    void StopOperation() override;
    void ResetRunState() override;
    int ConcludeRun() override;
    QString ErrorText(int errorNumber) override;
    QString FailCodeText(int failCode) override;
    quint32 BufferChecksum() override;
    int BufferSize() override;
    void BufferSize(int size) override;
    int CurrentFileType() override;
    void CurrentFileType(int type) override;
    QVariant BufferViewValue() override;
    void BufferViewValue(const QVariant& value) override;
    void BufferDataFlags(int flags) override;
    void EditedDeviceSize(int size) override;
    void EditPreset(int value) override;
    int ChecksumMethod() override;
    void ChecksumMethod(int method) override;
    int ChecksumType() override;
    void ChecksumType(int type) override;
    bool CompatibilityChecksumAvailable() override;
    int FuseChecksum() override;
    bool AutoLowAddressEnabled() override;
    void AutoLowAddressEnabled(bool on) override;
    int AutoLowAddressValue() override;
    bool IntelWordAddress() override;
    void IntelWordAddress(bool word) override;
    int FileTypeCount() override;
    QString FileTypeName(int index) override;
    bool FileTypeCanSave(int index) override;
    bool FileTypeHasAddresses(int index) override;
    int DetectFileType(const QString& path) override;
    QDateTime FileDate(const QString& path) override;
    qint64 FileSize(const QString& path) override;
    int LoadFile(const QString& path, int fileType) override;
    int LoadFileRange(const QString& path, int fileType, bool clearLoad, bool autoLowAddr, quint32 lowAddrLoad,
                      quint32 highAddrLoad, quint32 bufLoadAddr) override;
    int SaveFile(const QString& path, int formatIndex) override;
    int SaveFileRange(const QString& path, int formatIndex, bool entire, quint32 lowest, quint32 highest) override;
    void ReadAutoAddressRange(int& low, int& high) override;
    QString SharedBufferName() override;
    bool BeginBufferEdit() override;
    void CommitBufferEdit(int value) override;
    void EndBufferEdit() override;
    bool UnsignedGreater(quint32 a, quint32 b) override;
    QString UnsignedToText(quint32 value) override;
    quint32 TextToUnsigned(const QString& text) override;
    void JobNote(const QString& note) override;
    bool JobFileValid() override;
    quint32 JobFileCrc() override;
    bool ManualJobReady() override;
    bool JobVerifyChecksum() override;
    void JobVerifyChecksum(bool on) override;
    void SilentJobSave(bool on) override;
    quint32 JobCrcMask() override;
    void JobIntegrityOk(bool ok) override;
    int LoadJobFile(const QString& path) override;
    int SaveJobFile(const QString& path) override;
    int WriteJobValue(const QString& section, const QString& key, int kind, const QString& reserved, int size,
                      const QString& value) override;
    int ReadJobValue(const QString& section, const QString& key, int kind, const QString& reserved, int& size,
                     QString& value) override;
    void ImportFinished() override;
    int OpenJobFile(const QString& path) override;
    void CloseJobFile() override;
    int CreateAutoJobFile(const QString& file) override;
    int CreateInlineJobFile(const QString& name) override;
    void JobFileState(int state) override;
    bool PasswordEnabled() override;
    void OperatorModeActive(bool on) override;
    bool VerifyPassword(const QString& password) override;
    bool ChangePassword(const QString& current, const QString& replacement) override;
    void SetStartupMode(bool operatorMode, const QString& password) override;
    bool ProgrammerOperatorMode() override;
    void SetOperatorPasswordHash(const QString& hash) override;
    void AutoSaveJobSummary(const QString& report) override;
    QString LgrVersion() override;
    int DataFileFormat() override;
    QVariant SerializationMethod() override;
    QVariant JobFirstSerialNumber() override;
    QVariant JobLastSerialNumber() override;
    QVariant SerializationProgram() override;
    QVariant SerializationLogFile() override;
    QVariant RetryFailedSerial() override;
    QVariant SerialNumberSize() override;
    QVariant SerialNumberDataFile() override;
    QVariant JobSerialBufferAddress() override;
    QVariant JobSerialBytesToSkip() override;
    QVariant JobSerialByteOrder() override;
    QVariant JobChecksum() override;
    QVariant AutoFileType() override;
    int ConfigureOption(int index) override;
    int JobFileBinary() override;
    void JobFileBinary(int value) override;
    int BroadcastToSites() override;
    int RepeatOnSite(int site) override;
    int QuerySiteStatus(int site) override;
    int MarkSiteReady(int site) override;
    int MarkSiteFinished(int site) override;
    int GetSocketModuleId(int site, QString& id, int& status) override;
    bool SiteInstalled(int site) override;
    int GetSocketModuleCounters(int site, quint32& total1, quint32& sinceReset1, quint32& total2,
                                quint32& sinceReset2) override;
    void ShowSocketModuleCounter() override;
    QString SiteResultText(int boxIndex) override;
    QVariant HandlerEngineShort() override;
    QVariant HandlerSiteValueA(int site) override;
    QVariant HandlerSiteValueB(int site) override;
    QVariant HandlerSiteFlag(int site) override;
    QVariant HandlerSiteValueC(int site) override;
    QVariant HandlerEngineValueA() override;
    QVariant HandlerEngineValueB() override;
    void HandlerEngineSetA(const QVariant& value) override;
    void HandlerEngineSetB(const QVariant& value) override;
    QVariant HandlerEngineCheck(const QVariant& value) override;
    QVariant HandlerEngineQueryA(const QVariant& value) override;
    QVariant HandlerEngineQueryB(const QVariant& value) override;
    void HandlerPassVariant(const QVariant& value) override;
    int SetSerialization(int type, int sizeIndex, const QString& dataFile, const QString& bufferAddressText,
                         int skipIndex, int byteOrderIndex, bool verify, const QString& logFile, bool retryFailed,
                         int radix, const QString& firstSerial, const QString& lastSerial, const QString& program,
                         int compatibilityIndex) override;
    QString SerialDataFile() override;
    QString SerialLogFile() override;
    QString FirstSerialNumber() override;
    QString LastSerialNumber() override;
    QString SerialProgram() override;
    QString SerialBufferAddress() override;
    int SerialNumberSizeIndex() override;
    int SerialBytesToSkip() override;
    int SerialByteOrder() override;
    bool SerialRetryFailed() override;
    int SerialRadix() override;
    int SerialCompatMode() override;
    bool SerializationAvailable() override;
    int SerializationConfigured(QVariant& value) override;
    QVariant SerializationValue(const QVariant& value) override;
    QString SerialNumberText(const QString& text, const QVariant& value) override;
    void SerializationStepA(const QVariant& value) override;
    void SerializationStepB(const QVariant& value) override;
    void SerializationRecord(const QString& text, const QVariant& a, const QVariant& b) override;
    QVariant SerializationCount() override;
    void SerializationSetValue(const QVariant& value) override;
    QVariant SerializationSiteValue(const QVariant& value) override;
    void ClearSerialization() override;
    QVariant SerializationStatus() override;
    int SerializationType() override;
    bool VerifySerialNumber() override;
    void VerifySerialNumber(bool on) override;
    QString DataCaptureFileName() override;
    void DataCaptureFileName(const QString& name) override;
    QString DataCaptureFilePath() override;
    void DataCaptureFilePath(const QString& path) override;
    void StartDataCapture() override;
    bool MatchDataCapture(const QString& freshCapture) override;
    QString FindDataCaptureFile(const QString& directory) override;
    void StopDataCapture() override;
    bool CompareDataCapture(int kind, const QString& differenceFile, const QString& recordedFile) override;
    void ShowDataCaptureDifference(int kind, const QString& source, const QString& destination) override;
    qint16 MarkerPackage() override;
    void MarkerPackage(qint16 package) override;
    QString MarkerValue87() override;
    void MarkerValue87(const QString& value) override;
    QString MarkerValue88() override;
    void MarkerValue88(const QString& value) override;
    QString MarkerEditFlag() override;
    void MarkerEditFlag(const QString& flag) override;
    QString MarkerValue123() override;
    void MarkerValue123(const QString& value) override;
    QString MarkerValue124() override;
    void MarkerValue124(const QString& value) override;
    QString MarkerValue125() override;
    void MarkerValue125(const QString& value) override;
    QString MarkerValue126() override;
    void MarkerValue126(const QString& value) override;
    QString MarkerValue127() override;
    void MarkerValue127(const QString& value) override;
    QString MarkerValue128() override;
    void MarkerValue128(const QString& value) override;
    QString MarkerValue129() override;
    void MarkerValue129(const QString& value) override;
    QString MarkerLineText(int line) override;
    void MarkerLineText(int line, const QString& text) override;
    QString MarkerLineValue289(int line) override;
    void MarkerLineValue289(int line, const QString& value) override;
    QString MarkerLineValue290(int line) override;
    void MarkerLineValue290(int line, const QString& value) override;
    QString MarkerLineValue291(int line) override;
    void MarkerLineValue291(int line, const QString& value) override;
    QString MarkerLineValue292(int line) override;
    void MarkerLineValue292(int line, const QString& value) override;
    QString MarkerLineCompare(int line) override;

    // --- Concurrent sites (DemoEngineSites.cpp) ---
    // Puts a chip in a site's socket on a concurrent model (as putChipInSocket).
    void putChipInSite(int site, const QString& device, ChipFault fault);
    VirtualChip chipInSite(int site);
    // Why the last device on the site failed (empty when it passed).
    QString siteErrorText(int site);

private:
    // The sites of the selected model.
    SiteBank& sites();
    // RunOperation and RunExecuteEntry on a concurrent model: a concurrent
    // call starts the operation for the sites, any other runs it on the
    // master site.
    int runOnSites(int& code, bool concurrent, bool executeEntry);
    int runOnSite(int site, bool lead, QString& errorText);
    void prepareSiteChip(int site, bool newDevice);
    void raiseSiteStatus(int site);
    void markBusy(int site);
    int siteForSingleRun();
    QString siteOperationName() const;
    void resetSitesRun();

    SiteBank m_sites;
    struct SiteOperation {
        bool started = false;
        bool executeEntry = false;
        int code = 0;
    } m_siteOperation;

private:
    void loadEngineState();
    void saveEngineState() const;
    QStringList stateSnapshot() const;

    void selectDevice(const DeviceInfo* device);
    void resizeBuffer();
    std::size_t bufferSizeFor(const DeviceInfo* device) const;
    QString chipSlotKey() const;
    // Loads the socket's chip, or puts a fresh one in; true when the chip is
    // fresh and its file does not hold it yet.
    bool prepareChip(bool newDeviceInRun);
    // What an operation works on: this engine's device, buffer, chip and options.
    RunContext runContext();
    int finishRun(int result, int& code);
    int setError(int code, const QString& text);
    int loadImage(const QString& path, int fileType, bool rangeLoad, bool clearLoad, bool autoLowAddr, quint32 low,
                  quint32 high, quint32 bufLoadAddr);
    int saveRange(const QString& path, int formatIndex, quint64 lowest, quint64 highest);
    // Longest data file of the format worth reading for the current buffer; 0: no limit of ours.
    qint64 fileSizeLimit(int format) const;
    void status(const QString& text);
    // "Job Starts" once per run (until ResetRunState or ConcludeRun).
    void announceJob();
    void warn(const QString& text);

    // Value notices tell the program about changes the engine makes itself
    // (a device change, the default configuration, its own dialogs), and only
    // when a value really changes. A value the program sets is stored quietly:
    // echoing it back would let the program's handlers recompute what it has
    // just decided (the entire-device flag from a range it is restoring).
    template <typename T, typename Notify>
    void change(T& member, T value, Notify notify)
    {
        if (member == value)
            return;
        member = value;
        if (m_sink && m_ownChange)
            notify(m_sink, value);
    }

    EngineNoticeSink* m_sink = nullptr;
    // Set while the engine changes values of its own accord (see change()).
    bool m_ownChange = false;
    QString m_applicationPath;
    mutable QStringList m_savedState; // engine state as last read or written
    QString m_applicationVersion;
    int m_dbRevision = 0;
    int m_loadResult = -1;
    int m_port = 0;
    int m_model = 0;
    int m_masterSite = 1;
    bool m_showMessages = true;
    bool m_brisco = false;
    bool m_novice = false;
    bool m_beep = true;
    bool m_elapsed = false;
    bool m_chipPinMatch = false;
    quintptr m_ownerWindow = 0;

    DeviceDatabase m_database;
    // The database read for its revision before the load, kept for the load
    // of that same file, so that a start reads the file once (no path: none).
    struct DatabaseRead {
        QString path;
        AlgorithmDatabaseRead read;
    };
    DatabaseRead m_databaseRead;
    const DeviceInfo* m_device = nullptr;
    QStringList m_specialValues;
    QString m_lastChoice;
    DataBuffer m_buffer;
    DeviceSettings m_settings;
    OperationOptions m_options;
    int m_socket = 1;
    VirtualChip m_chip;
    bool m_chipLoaded = false;

    bool m_stopRequested = false;
    bool m_running = false;
    std::set<std::pair<int, int>> m_slotsUsedInRun;
    bool m_jobAnnounced = false;
    int m_lastError = 0;
    QString m_lastErrorText;

    int m_currentFileType = 0;
    int m_checksumMethod = 0;
    int m_checksumType = 0;
    bool m_autoLowEnabled = false;
    quint32 m_autoLow = 0;
    quint32 m_autoHigh = 0;
    bool m_intelWordAddress = false;
    int m_fuseChecksum = 0;
    int m_fileSecurityOption = 0;
    QStringList m_vectors;
    int m_jedecPins = 0;
    int m_securityFuse = 0;
    quint64 m_lastLoadedBytes = 0;
    int m_bufferEditDepth = 0;
    // The buffer as it was when the editor opened: an edit that is never
    // committed is taken back when the editor ends.
    DataBuffer m_editSnapshot;
    bool m_editCommitted = false;
    qint64 m_bufferViewAddress = 0;

    // Ledgerline jobs (DemoEngineJobs.cpp).
    QString softwareRevision() const;
    void stampJob(JobDocument& doc, const QString& type, bool keepStamp);
    void captureManualJob(JobDocument& doc);
    int checkManualJob(const JobDocument& doc, const QString& fileName, QString& error) const;
    void applyManualJob(const JobDocument& doc);
    int jobLoadFailed(int code, const QString& text);
    int jobSaveFailed(int code, const QString& text, bool silent);
    JobDocument* jobForWriting();
    const JobDocument* jobForReading() const;

    JobDocument m_manualJob; // the current manual job, without its buffer bytes
    QString m_jobPath;       // its file
    quint32 m_manualCrc = 0;
    bool m_manualReady = false;
    JobDocument* m_savingJob = nullptr;        // during SaveJobFile
    const JobDocument* m_loadingJob = nullptr; // during LoadJobFile
    JobDocument m_handlerJob;                  // opened or created handler job file
    QString m_handlerPath;
    bool m_handlerOpen = false;
    bool m_handlerCreated = false; // written by CloseJobFile
    QString m_jobNote;             // answer to JobNoteRequested
    bool m_jobVerifyChecksum = false;
    bool m_silentJobSave = false;
    bool m_jobIntegrityOk = true;
    int m_jobFileBinary = 0;

    QString markerValue(int id) const;
    QString markerLineValue(int id, int line) const;
    void setMarkerLineValue(int id, int line, const QString& value);
    qint16 m_markerPackage = 0;
    QMap<int, QString> m_markerValues;
    QMap<int, QString> m_markerLineValues;
    QString m_markerLines[3];

    // Ledgerline password and modes, per module (DemoEngineLedgerline.cpp).
    int ledgerlineModule();
    int ledgerlineModuleCount();
    LedgerlineLock m_ledgerline;
    // Kept for the run of the program only.
    PowerSupplyLevels m_powerSupply;
    SocketModuleCount m_socketModuleCount;

    // Serialization (DemoEngineSerialization.cpp). Before a Program the next
    // serial number goes into the buffer (or the run is refused); after it the
    // device's number is logged and counted.
    int serializeBeforeProgram();
    void serializeAfterProgram(int result);
    // With Verify Serial Number on, the Program checks the number it wrote on the chip.
    void addSerialCheck(RunContext& context);
    // A job's serialization, in its [Serialization] section; a job without one has none.
    void captureSerialization(JobDocument& doc) const;
    int checkJobSerialization(const JobDocument& doc, const QString& fileName, QString& error) const;
    void applyJobSerialization(const JobDocument& doc);
    SerialNumbers m_serial;
    bool m_serialPending = false;
    // Data capture (DemoEngineCapture.cpp): an operation records through its scope.
    friend class DataCaptureScope;
    DataCaptureRecorder m_capture;
};
