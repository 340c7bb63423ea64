#pragma once
// The contract between the program and the programmer engine (CorvaneProgrammer).
// The program sees the engine only through this interface; main.cpp picks the
// implementation. Member names are the engine's own; a property is a getter and
// a setter overload of the same name. Results are numbers with 0 = success
// unless a member says otherwise. Flags that the engine reports in VB truth
// (-1 = true) stay integers. Every call happens on the UI thread; notices reach
// the sink nested inside the call that raised them.

#include "EngineIds.h"
#include "EngineNotices.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class ProgrammerEngine {
public:
    virtual ~ProgrammerEngine() = default;

    // The one receiver of the engine's notices (nullptr: notices are dropped).
    virtual void setNoticeSink(EngineNoticeSink* sink) = 0;

    // --- Identity, start-up and shutdown --------------------------------------
    virtual int ProgrammerType() = 0;       // 1
    virtual QString ProgrammerModel() = 0;  // 2
    virtual int ProgrammerModelCount() = 0; // 5
    virtual int ParallelPort() = 0;         // 6: 0 = DEMO, 1..3 = LPT1..3
    virtual void ParallelPort(int port) = 0;
    virtual int MasterSiteId() = 0; // 49
    virtual void MasterSiteId(int site) = 0;
    virtual QString ProgrammerDescription() = 0;                 // 51
    virtual QString ProgrammerInfoText() = 0;                    // 62
    virtual bool AlternateFamily() = 0;                          // 63
    virtual bool IsConcurrent() = 0;                             // 17
    virtual int SiteCount() = 0;                                 // 48
    virtual QVariant ProgrammerIdentity() = 0;                   // 134
    virtual void ApplicationPath(const QString& folder) = 0;     // 110
    virtual void ApplicationVersion(const QString& version) = 0; // 139
    virtual int DemoProgrammerType() = 0;                        // 142
    virtual bool ShowMessages() = 0;                             // 143
    virtual void ShowMessages(bool show) = 0;
    virtual void BriscoMode(bool on) = 0;                            // 145
    virtual QString ProgrammerModelName(int index) = 0;              // 163
    virtual void SelectProgrammerModel(int programmerType) = 0;      // 164
    virtual int LoadAlgorithmDatabase(const QString& fileName) = 0;  // 194
    virtual int InitStatus() = 0;                                    // 195
    virtual void ShutdownEngine() = 0;                               // 196
    virtual void ApplyDefaultConfiguration(int a, int b, int c) = 0; // 207
    virtual int AlgorithmDbRevision() = 0;                           // 222
    virtual int EngineVersion() = 0;                                 // 223
    virtual void SetOwnerWindow(quintptr windowHandle) = 0;          // 263
    virtual int ShowPowerSupplyDialog() = 0;                         // 264
    virtual bool SetProgrammerIdDialog() = 0;                        // 273
    virtual qint16 ModelSuffixNumber() = 0;                          // 274
    virtual int SitesPerModule() = 0;                                // 275
    virtual void SetChipPinMatch(bool match) = 0;                    // 282
    virtual int ChipPinMatch() = 0;                                  // 283
    virtual bool NoviceMode() = 0;                                   // 60
    virtual void NoviceMode(bool on) = 0;
    virtual bool BeepOn() = 0; // 66
    virtual void BeepOn(bool on) = 0;
    virtual bool ElapsedTimeOn() = 0; // 68
    virtual void ElapsedTimeOn(bool on) = 0;
    virtual void StartPowerSupplyLog(const QString& folder) = 0; // 285

    // --- Device selection and capabilities --------------------------------------
    virtual QString DeviceName() = 0;                       // 3: "No Device Selected" when none
    virtual QString DevicePackage() = 0;                    // 4
    virtual QString DeviceOrganization(bool hex) = 0;       // 161
    virtual int DeviceSize() = 0;                           // 69
    virtual bool ShowDeviceSelection() = 0;                 // 160
    virtual int SelectDeviceByName(QString& name) = 0;      // 162
    virtual void DeviceSelectionApplied() = 0;              // 281
    virtual bool HasRange() = 0;                            // 7
    virtual bool KeepFileTypeAfterEdit() = 0;               // 8
    virtual bool HasByteOrder() = 0;                        // 9
    virtual bool HasSets() = 0;                             // 10
    virtual bool HasVectors() = 0;                          // 11
    virtual bool CanBlankCheck() = 0;                       // 12
    virtual bool CanErase() = 0;                            // 13
    virtual bool CanSecure() = 0;                           // 14
    virtual bool HasContinuity() = 0;                       // 15
    virtual bool HasAutoContinuity() = 0;                   // 16
    virtual bool HasIdCheck() = 0;                          // 18
    virtual bool CanRead() = 0;                             // 20
    virtual bool CanProgram() = 0;                          // 21
    virtual bool CanCompare() = 0;                          // 22
    virtual bool NoPlainContinuity() = 0;                   // 23
    virtual int SecurityOptionCount() = 0;                  // 52
    virtual int SpecialSettingCount() = 0;                  // 54
    virtual int ExecuteKind() = 0;                          // 55
    virtual bool CanSum() = 0;                              // 59
    virtual bool CanEraseAndBlank() = 0;                    // 61
    virtual bool MainOperationIsTest() = 0;                 // 65
    virtual int VerifyKind() = 0;                           // 104
    virtual bool CanVerifyTwice() = 0;                      // 105
    virtual bool CanTestTwice() = 0;                        // 106
    virtual bool HasBufferSettings() = 0;                   // 111
    virtual int SecureInVerify() = 0;                       // 117: -1 = secure items in Verify row 4
    virtual bool HasAutoRange() = 0;                        // 119
    virtual bool HasEncryption() = 0;                       // 138
    virtual QString SecurityOptionName(int n) = 0;          // 182: n = 1..count
    virtual QString SpecialSettingName(int index) = 0;      // 183
    virtual void EditSpecialSetting(int index) = 0;         // 184
    virtual QString AlgorithmName(int n) = 0;               // 185: n = 0..ExecuteKind-1
    virtual QString AlgConfigValue(const QString& key) = 0; // 205
    virtual QString ExtraOperations() = 0;                  // 262
    virtual bool LockBlankEraseRow() = 0;                   // 276
    virtual bool StaplMode() = 0;                           // 284
    virtual int FileSecurityOption() = 0;                   // 149
    virtual int EFieldSize() = 0;                           // 75
    virtual void EFieldEditMode(bool on) = 0;               // 76

    // --- Device settings ----------------------------------------------------------
    virtual bool ClearBufferBeforeRead() = 0; // 33
    virtual void ClearBufferBeforeRead(bool on) = 0;
    virtual int DefaultBufferValue() = 0; // 34: 0..255
    virtual void DefaultBufferValue(int value) = 0;
    virtual int SetWidth() = 0; // 35
    virtual void SetWidth(int width) = 0;
    virtual int SetBanks() = 0; // 36
    virtual void SetBanks(int banks) = 0;
    virtual int DataPosition() = 0; // 37 (0-based)
    virtual void DataPosition(int position) = 0;
    virtual int BankNumber() = 0; // 38 (0-based)
    virtual void BankNumber(int bank) = 0;
    virtual int RangeStart() = 0; // 39
    virtual void RangeStart(int start) = 0;
    virtual int RangeStop() = 0; // 40
    virtual void RangeStop(int stop) = 0;
    virtual int BufferOffset() = 0; // 41 (signed)
    virtual void BufferOffset(int offset) = 0;
    virtual int BigEndian() = 0; // 42: 1 = big endian
    virtual void BigEndian(int value) = 0;
    virtual int VectorDisplay() = 0; // 43
    virtual void VectorDisplay(int value) = 0;
    virtual int VectorXValue() = 0; // 44
    virtual void VectorXValue(int value) = 0;
    virtual int VectorSeed() = 0; // 45
    virtual void VectorSeed(int value) = 0;
    virtual int Radix() = 0; // 47: 1 = hex
    virtual void Radix(int value) = 0;
    virtual int EraseByRange() = 0; // 81
    virtual void EraseByRange(int value) = 0;
    virtual bool AutoRange() = 0; // 84
    virtual void AutoRange(bool on) = 0;
    virtual int SetMode() = 0; // 101: 0 single, 1 sets
    virtual void SetMode(int mode) = 0;
    virtual void SelectEntireDeviceRange() = 0;                         // 166
    virtual bool ValidateRange(int& start, int& stop, int& offset) = 0; // 219
    virtual bool IsHexText(const QString& text) = 0;                    // 217
    virtual bool IsDecimalText(const QString& text) = 0;                // 218

    // --- Operation options (pushed before each run) ------------------------------
    virtual bool BlankCheckStep() = 0; // 27
    virtual void BlankCheckStep(bool on) = 0;
    virtual bool SecureStep() = 0; // 30
    virtual void SecureStep(bool on) = 0;
    virtual bool ContinuityCheck() = 0;
    virtual void ContinuityCheck(bool on) = 0;
    virtual bool AutoContinuity() = 0;
    virtual void AutoContinuity(bool on) = 0;
    virtual int AutoSelection() = 0; // 2 = on, 0 = off
    virtual void AutoSelection(int value) = 0;
    virtual bool IdCheck() = 0;
    virtual void IdCheck(bool on) = 0;
    virtual bool EraseStep() = 0;
    virtual void EraseStep(bool on) = 0;
    virtual int VerifyPasses() = 0;
    virtual void VerifyPasses(int passes) = 0;
    virtual int TestPasses() = 0;
    virtual void TestPasses(int passes) = 0;
    virtual int CryptOption(int index) = 0; // 1 encrypt, 2 decrypt
    virtual void CryptOption(int index, int value) = 0;
    virtual int SecureTestPasses() = 0;
    virtual void SecureTestPasses(int passes) = 0;
    virtual int VerifySecure() = 0;
    virtual void VerifySecure(int value) = 0;
    virtual int SecurityOption() = 0;
    virtual void SecurityOption(int n) = 0;
    virtual void SetOperationOptionString(QString& text) = 0; // 261

    // --- Running operations ---------------------------------------------------------
    virtual int RunOperation(int& code, bool concurrent, bool concurrentFlag) = 0; // 156
    virtual int RunExecuteEntry(int& entry, bool concurrent) = 0;                  // 186
    virtual void StopOperation() = 0;                                              // 187
    virtual void ResetRunState() = 0;                                              // 204
    virtual int ConcludeRun() = 0;                                                 // 173
    virtual QString ErrorText(int errorNumber) = 0;                                // 193
    virtual QString FailCodeText(int failCode) = 0;                                // 192

    // --- Buffer and data files ------------------------------------------------------
    virtual quint32 BufferChecksum() = 0; // 152
    virtual int BufferSize() = 0;         // 67: 0 = no data
    virtual void BufferSize(int size) = 0;
    virtual int CurrentFileType() = 0; // 71
    virtual void CurrentFileType(int type) = 0;
    virtual QVariant BufferViewValue() = 0; // 72
    virtual void BufferViewValue(const QVariant& value) = 0;
    virtual void BufferDataFlags(int flags) = 0; // 70
    virtual void EditedDeviceSize(int size) = 0; // 73
    virtual void EditPreset(int value) = 0;      // 58
    virtual int ChecksumMethod() = 0;            // 77: 0 = 8 bits, 1 = 16 bits
    virtual void ChecksumMethod(int method) = 0;
    virtual int ChecksumType() = 0; // 78: 0 buffer, 1 device, 2 compat.
    virtual void ChecksumType(int type) = 0;
    virtual bool CompatibilityChecksumAvailable() = 0; // 221
    virtual int FuseChecksum() = 0;                    // 130
    virtual bool AutoLowAddressEnabled() = 0;          // 103
    virtual void AutoLowAddressEnabled(bool on) = 0;
    virtual int AutoLowAddressValue() = 0; // 120
    virtual bool IntelWordAddress() = 0;   // 131
    virtual void IntelWordAddress(bool word) = 0;
    virtual int FileTypeCount() = 0;                             // 19
    virtual QString FileTypeName(int index) = 0;                 // 165
    virtual bool FileTypeCanSave(int index) = 0;                 // 169
    virtual bool FileTypeHasAddresses(int index) = 0;            // 170
    virtual int DetectFileType(const QString& path) = 0;         // 154
    virtual QDateTime FileDate(const QString& path) = 0;         // 158 (invalid when unknown)
    virtual qint64 FileSize(const QString& path) = 0;            // 159
    virtual int LoadFile(const QString& path, int fileType) = 0; // 155
    virtual int LoadFileRange(const QString& path, int fileType, bool clearLoad, bool autoLowAddr, quint32 lowAddrLoad,
                              quint32 highAddrLoad, quint32 bufLoadAddr) = 0; // 167
    virtual int SaveFile(const QString& path, int formatIndex) = 0;           // 157
    virtual int SaveFileRange(const QString& path, int formatIndex, bool entire, quint32 lowest,
                              quint32 highest) = 0;             // 168
    virtual void ReadAutoAddressRange(int& low, int& high) = 0; // 220
    virtual QString SharedBufferName() = 0;                     // 198
    virtual bool BeginBufferEdit() = 0;                         // 200
    virtual void CommitBufferEdit(int value) = 0;               // 201
    virtual void EndBufferEdit() = 0;                           // 199
    virtual bool UnsignedGreater(quint32 a, quint32 b) = 0;     // 233
    virtual QString UnsignedToText(quint32 value) = 0;          // 234
    virtual quint32 TextToUnsigned(const QString& text) = 0;    // 235

    // --- Ledgerline jobs and modes --------------------------------------------------
    virtual void JobNote(const QString& note) = 0; // 109
    virtual bool JobFileValid() = 0;               // 112
    virtual quint32 JobFileCrc() = 0;              // 113
    virtual bool ManualJobReady() = 0;             // 114
    virtual bool JobVerifyChecksum() = 0;          // 83
    virtual void JobVerifyChecksum(bool on) = 0;
    virtual void SilentJobSave(bool on) = 0;          // 146
    virtual quint32 JobCrcMask() = 0;                 // 147
    virtual void JobIntegrityOk(bool ok) = 0;         // 148
    virtual int LoadJobFile(const QString& path) = 0; // 211: 50 = older version
    virtual int SaveJobFile(const QString& path) = 0; // 212
    virtual int WriteJobValue(const QString& section, const QString& key, int kind, const QString& reserved, int size,
                              const QString& value) = 0; // 224
    virtual int ReadJobValue(const QString& section, const QString& key, int kind, const QString& reserved, int& size,
                             QString& value) = 0;                                        // 225
    virtual void ImportFinished() = 0;                                                   // 226
    virtual int OpenJobFile(const QString& path) = 0;                                    // 227
    virtual void CloseJobFile() = 0;                                                     // 228
    virtual int CreateAutoJobFile(const QString& file) = 0;                              // 229
    virtual int CreateInlineJobFile(const QString& name) = 0;                            // 230
    virtual void JobFileState(int state) = 0;                                            // 280
    virtual bool PasswordEnabled() = 0;                                                  // 102
    virtual void OperatorModeActive(bool on) = 0;                                        // 133
    virtual bool VerifyPassword(const QString& password) = 0;                            // 213
    virtual bool ChangePassword(const QString& current, const QString& replacement) = 0; // 214
    virtual void SetStartupMode(bool operatorMode, const QString& password) = 0;         // 215
    virtual bool ProgrammerOperatorMode() = 0;                                           // 216
    // Ours: the program hands over the salted hash of the operator password
    // instead of the password itself.
    virtual void SetOperatorPasswordHash(const QString& hash) = 0;
    virtual void AutoSaveJobSummary(const QString& report) = 0; // 266

    // Values the supervisor's job viewer reads.
    virtual QString LgrVersion() = 0;
    virtual int DataFileFormat() = 0;
    virtual QVariant SerializationMethod() = 0;
    virtual QVariant JobFirstSerialNumber() = 0;
    virtual QVariant JobLastSerialNumber() = 0;
    virtual QVariant SerializationProgram() = 0;
    virtual QVariant SerializationLogFile() = 0;
    virtual QVariant RetryFailedSerial() = 0;
    virtual QVariant SerialNumberSize() = 0;
    virtual QVariant SerialNumberDataFile() = 0;
    virtual QVariant JobSerialBufferAddress() = 0;
    virtual QVariant JobSerialBytesToSkip() = 0;
    virtual QVariant JobSerialByteOrder() = 0;
    virtual QVariant JobChecksum() = 0;
    virtual QVariant AutoFileType() = 0;
    virtual int ConfigureOption(int index) = 0; // 0..31
    virtual int JobFileBinary() = 0;            // 0 = text format
    virtual void JobFileBinary(int value) = 0;

    // --- Concurrent sites and socket modules ---------------------------------------
    virtual int BroadcastToSites() = 0;                                    // 176
    virtual int RepeatOnSite(int site) = 0;                                // 177
    virtual int QuerySiteStatus(int site) = 0;                             // 178
    virtual int MarkSiteReady(int site) = 0;                               // 179
    virtual int MarkSiteFinished(int site) = 0;                            // 180
    virtual int GetSocketModuleId(int site, QString& id, int& status) = 0; // 181
    virtual bool SiteInstalled(int site) = 0;                              // 206
    virtual int GetSocketModuleCounters(int site, quint32& total1, quint32& sinceReset1, quint32& total2,
                                        quint32& sinceReset2) = 0; // 231
    virtual void ShowSocketModuleCounter() = 0;                    // 232
    virtual QString SiteResultText(int boxIndex) = 0;              // 287

    // --- Relays for the handler controls -----------------------------------------------
    virtual QVariant HandlerEngineShort() = 0;                       // 74
    virtual QVariant HandlerSiteValueA(int site) = 0;                // 171
    virtual QVariant HandlerSiteValueB(int site) = 0;                // 172
    virtual QVariant HandlerSiteFlag(int site) = 0;                  // 174
    virtual QVariant HandlerSiteValueC(int site) = 0;                // 175
    virtual QVariant HandlerEngineValueA() = 0;                      // 188
    virtual QVariant HandlerEngineValueB() = 0;                      // 189
    virtual void HandlerEngineSetA(const QVariant& value) = 0;       // 190
    virtual void HandlerEngineSetB(const QVariant& value) = 0;       // 191
    virtual QVariant HandlerEngineCheck(const QVariant& value) = 0;  // 203
    virtual QVariant HandlerEngineQueryA(const QVariant& value) = 0; // 209
    virtual QVariant HandlerEngineQueryB(const QVariant& value) = 0; // 210
    virtual void HandlerPassVariant(const QVariant& value) = 0;      // 286

    // --- Serialization ---------------------------------------------------------------------
    virtual int SetSerialization(int type, int sizeIndex, const QString& dataFile, const QString& bufferAddressText,
                                 int skipIndex, int byteOrderIndex, bool verify, const QString& logFile,
                                 bool retryFailed, int radix, const QString& firstSerial, const QString& lastSerial,
                                 const QString& program, int compatibilityIndex) = 0; // 236
    virtual QString SerialDataFile() = 0;                                             // 237
    virtual QString SerialLogFile() = 0;                                              // 238
    virtual QString FirstSerialNumber() = 0;                                          // 239
    virtual QString LastSerialNumber() = 0;                                           // 240
    virtual QString SerialProgram() = 0;                                              // 241
    virtual QString SerialBufferAddress() = 0;                                        // 242 (decimal text)
    virtual int SerialNumberSizeIndex() = 0;                                          // 243
    virtual int SerialBytesToSkip() = 0;                                              // 244
    virtual int SerialByteOrder() = 0;                                                // 245
    virtual bool SerialRetryFailed() = 0;                                             // 246
    virtual int SerialRadix() = 0;                                                    // 247
    virtual int SerialCompatMode() = 0;                                               // 248
    virtual bool SerializationAvailable() = 0;                                        // 249
    virtual int SerializationConfigured(QVariant& value) = 0;                         // 250
    virtual QVariant SerializationValue(const QVariant& value) = 0;                   // 251
    virtual QString SerialNumberText(const QString& text, const QVariant& value) = 0; // 252
    virtual void SerializationStepA(const QVariant& value) = 0;                       // 253
    virtual void SerializationStepB(const QVariant& value) = 0;                       // 254
    virtual void SerializationRecord(const QString& text, const QVariant& a, const QVariant& b) = 0; // 255
    virtual QVariant SerializationCount() = 0;                                                       // 256
    virtual void SerializationSetValue(const QVariant& value) = 0;                                   // 257
    virtual QVariant SerializationSiteValue(const QVariant& value) = 0;                              // 258
    virtual void ClearSerialization() = 0;                                                           // 259
    virtual QVariant SerializationStatus() = 0;                                                      // 260
    virtual int SerializationType() = 0;                                                             // 265
    virtual bool VerifySerialNumber() = 0;                                                           // 137
    virtual void VerifySerialNumber(bool on) = 0;

    // --- Data capture ------------------------------------------------------------------------
    virtual QString DataCaptureFileName() = 0; // 140
    virtual void DataCaptureFileName(const QString& name) = 0;
    virtual QString DataCaptureFilePath() = 0; // 141
    virtual void DataCaptureFilePath(const QString& path) = 0;
    virtual void StartDataCapture() = 0;                               // 268
    virtual bool MatchDataCapture(const QString& freshCapture) = 0;    // 269
    virtual QString FindDataCaptureFile(const QString& directory) = 0; // 270
    virtual void StopDataCapture() = 0;                                // 271
    virtual bool CompareDataCapture(int kind, const QString& differenceFile,
                                    const QString& recordedFile) = 0; // 277
    virtual void ShowDataCaptureDifference(int kind, const QString& source,
                                           const QString& destination) = 0; // 278

    // --- Device marker ---------------------------------------------------------------------
    virtual qint16 MarkerPackage() = 0; // 86
    virtual void MarkerPackage(qint16 package) = 0;
    virtual QString MarkerValue87() = 0;
    virtual void MarkerValue87(const QString& value) = 0;
    virtual QString MarkerValue88() = 0;
    virtual void MarkerValue88(const QString& value) = 0;
    virtual QString MarkerEditFlag() = 0; // 122: "Y"/"N"
    virtual void MarkerEditFlag(const QString& flag) = 0;
    virtual QString MarkerValue123() = 0;
    virtual void MarkerValue123(const QString& value) = 0;
    virtual QString MarkerValue124() = 0;
    virtual void MarkerValue124(const QString& value) = 0;
    virtual QString MarkerValue125() = 0;
    virtual void MarkerValue125(const QString& value) = 0;
    virtual QString MarkerValue126() = 0;
    virtual void MarkerValue126(const QString& value) = 0;
    virtual QString MarkerValue127() = 0;
    virtual void MarkerValue127(const QString& value) = 0;
    virtual QString MarkerValue128() = 0;
    virtual void MarkerValue128(const QString& value) = 0;
    virtual QString MarkerValue129() = 0;
    virtual void MarkerValue129(const QString& value) = 0;
    virtual QString MarkerLineText(int line) = 0; // 288: lines 0..2
    virtual void MarkerLineText(int line, const QString& text) = 0;
    virtual QString MarkerLineValue289(int line) = 0;
    virtual void MarkerLineValue289(int line, const QString& value) = 0;
    virtual QString MarkerLineValue290(int line) = 0;
    virtual void MarkerLineValue290(int line, const QString& value) = 0;
    virtual QString MarkerLineValue291(int line) = 0;
    virtual void MarkerLineValue291(int line, const QString& value) = 0;
    virtual QString MarkerLineValue292(int line) = 0;
    virtual void MarkerLineValue292(int line, const QString& value) = 0;
    virtual QString MarkerLineCompare(int line) = 0; // 294
};
