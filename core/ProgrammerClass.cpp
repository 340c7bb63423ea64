#include "ProgrammerClass.h"

#include "PasswordHash.h"
#include "Paths.h"
#include "ProgrammerEngine.h"
#include "SettingsStore.h"

namespace {

const QString kBuffer = QStringLiteral("buffer");
const QString kHandler = QStringLiteral("Handler");
const QString kSkua = QStringLiteral("Skuahdlr");
const QString kConfiguration = QStringLiteral("Configuration");
const QString kLedgerline = QStringLiteral("Ledgerline");
const QString kDataCapture = QStringLiteral("Data Capture");

const QString kOperatorParameter = QStringLiteral("Operator Parameter");
const QString kOperatorPasswordHash = QStringLiteral("Operator Password Hash");
const QString kNoCharacter = QStringLiteral("FFFF");
constexpr int kPasswordKeys = 15;
// Older versions kept the password as character codes combined with this
// one-byte mask; it is needed only to turn such a store into the hash once.
constexpr int kOldPasswordMask = 0x5A;

bool inGrid(int tabVal, int boxVal)
{
    return tabVal >= 0 && tabVal < ProgrammerClass::kGridSize && boxVal >= 0 && boxVal < ProgrammerClass::kGridSize;
}

} // namespace

ProgrammerClass::ProgrammerClass(ProgrammerEngine& engine, SettingsStore& store, std::function<int()> numCopies)
    : m_engine(engine)
    , m_store(store)
    , m_numCopies(std::move(numCopies))
{
    strDeviceName.clear();
    strDeviceSize.clear();
    strDevicePackage.clear();
    lngDeviceSize = 0;
    strFileName = m_store.readText(kBuffer, QStringLiteral("filename"));
    // The data pattern folder defaults to the root folder.
    strFilePath = m_store.readText(kBuffer, QStringLiteral("path"), QStringLiteral("/"));
    strFileDrive = m_store.readText(kBuffer, QStringLiteral("drive"));
    udtHandlerType = m_store.readInt(kHandler, QStringLiteral("Type"), 0);
    lngFileCSum = 0;
    dtmFileDate = QDateTime();
    lngFileSize = 0;
    udtPgmrType = 13;
    udtParallelPort = 0;
    blnDeviceSelected = false;
    blnBufferEmpty = true;
    blnInAction = false;
    blnFileLoaded = false;
    strJobNote.clear();
    strLgrAutoNote.clear();
    strLgrInlineNote.clear();
    strJobDir.clear();
    lgrType = 1;
    LoadConfigData();
}

ProgrammerClass::~ProgrammerClass() = default;

int ProgrammerClass::lngNumCopies() const
{
    return m_numCopies ? m_numCopies() : 1;
}

QString ProgrammerClass::gridKeyPrefix(int tabVal)
{
    // Tabs 5 to 7 have prefixes of their own so that no tab overwrites another.
    static const QString prefixes[kGridSize] = {
        QString(),
        QStringLiteral("USR_PGM_"),
        QStringLiteral("USR_VFY_"),
        QStringLiteral("USR_READ_"),
        QStringLiteral("USR_BLANKCHECK_"),
        QStringLiteral("USR_TEST_"),
        QStringLiteral("USR_SECURE_"),
        QStringLiteral("USR_ERASE_"),
    };
    return (tabVal >= 0 && tabVal < kGridSize) ? prefixes[tabVal] : QString();
}

void ProgrammerClass::LoadConfigData()
{
    const SettingsStore& s = m_store;
    constexpr qint64 kShortMin = -32768;
    constexpr qint64 kShortMax = 32767;

    // 1. Handler options, master site, then buffer, device configuration,
    // radix and chip-pin settings.
    bEnableMarkEditor = s.readBool(kSkua, QStringLiteral("bEnableMarkEditor"), false);
    bEnableCenterOfRotation = s.readBool(kSkua, QStringLiteral("bEnableCenterOfRotation"), false);
    lngMasterSiteID = qint16(s.readInt(kConfiguration, QStringLiteral("MasterSiteID"), 1, kShortMin, kShortMax));
    udtCSumMethod = s.readInt(kConfiguration, QStringLiteral("udtCSumMethod"), 0);
    lngDefBufVal = s.readInt(kConfiguration, QStringLiteral("lngDefBufVal"), 0, 0, 255);
    bClearBeforeRead = s.readBool(kConfiguration, QStringLiteral("bClearBeforeRead"), true);
    udtCSumType = s.readInt(kConfiguration, QStringLiteral("udtCSumType"), 1);
    blnAutoFileID = s.readBool(kConfiguration, QStringLiteral("blnAutoFileID"), true);
    blnAutoLowAddr = s.readBool(kConfiguration, QStringLiteral("blnAutoLowAddr"), true);
    blnLoadEntireFile = s.readBool(kConfiguration, QStringLiteral("blnLoadEntireFile"), true);
    blnAutoBufLoad = s.readBool(kConfiguration, QStringLiteral("blnAutoBufLoad"), false);
    bNoviceMode = s.readBool(kConfiguration, QStringLiteral("bNoviceMode"), true);
    bBeepOn = s.readBool(kConfiguration, QStringLiteral("bBeepOn"), true);
    blnSaveEntireContents = s.readBool(kConfiguration, QStringLiteral("blnSaveEntireContents"), true);
    blnClearLoad = s.readBool(kConfiguration, QStringLiteral("blnClearLoad"), true);
    lngLowAddrSave = s.readInt(kConfiguration, QStringLiteral("lngLowAddrSave"), 0);
    lngHighAddrSave = s.readInt(kConfiguration, QStringLiteral("lngHighAddrSave"), 0);
    lngLowAddrLoad = s.readUnsigned(kConfiguration, QStringLiteral("lngLowAddrLoad"), 0);
    lngHighAddrLoad = s.readUnsigned(kConfiguration, QStringLiteral("lngHighAddrLoad"), 0);
    lngBufLoadAddr = s.readInt(kConfiguration, QStringLiteral("lngBufLoadAddr"), 0);
    udtByteOrder = s.readInt(kConfiguration, QStringLiteral("udtByteOrder"), 1);
    lngSetWidth = s.readInt(kConfiguration, QStringLiteral("lngSetWidth"), 1);
    lngSetBanks = s.readInt(kConfiguration, QStringLiteral("lngSetBanks"), 1);
    lngPosSingle = qMax(0, s.readInt(kConfiguration, QStringLiteral("lngPosSingle"), 0));
    lngBankSingle = qMax(0, s.readInt(kConfiguration, QStringLiteral("lngBankSingle"), 0));
    udtSetMode = s.readInt(kConfiguration, QStringLiteral("udtSetMode"), 0);
    udtVectorDisplay = s.readInt(kConfiguration, QStringLiteral("udtVectorDisplay"), 0);
    udtVectorXValue = s.readInt(kConfiguration, QStringLiteral("udtVectorXValue"), 0);
    lngVectorSeed = s.readInt(kConfiguration, QStringLiteral("lngVectorSeed"), 0);
    udtRadix = s.readInt(kConfiguration, QStringLiteral("udtRadix"), 0);
    bMatchChipPinAndSocket = s.readBool(kConfiguration, QStringLiteral("Matching ChipPin and Socket"), false);

    // 2. Ledgerline mode, job and checksum settings.
    bOperatorMode = s.readBool(kLedgerline, QStringLiteral("Default Mode"), false);
    strJobName = s.readText(kLedgerline, QStringLiteral("Job Name"));
    strJobDir = s.readText(kLedgerline, QStringLiteral("Job File Directory"), Paths::applicationFolder());
    bVerifyChecksum = s.readBool(kLedgerline, QStringLiteral("Verify Checksum of Data"), true);
    bRemindToVerifyChecksum = s.readBool(kLedgerline, QStringLiteral("Reminding of Verify Checksum"), true);
    lngBufferOffset = 0;

    // 3. Operator password.
    readOperatorPassword();

    // 4. Per-tab option memory.
    for (int t = 0; t < kGridSize; ++t) {
        const QString prefix = gridKeyPrefix(t);
        for (int b = 0; b < kStoredBoxes; ++b) {
            const QString n = QString::number(b + 1);
            m_userCheckbox[t][b] =
                qint16(s.readInt(kConfiguration, prefix + QStringLiteral("CB_") + n, 1, kShortMin, kShortMax));
            m_userListboxIndex[t][b] =
                qint16(s.readInt(kConfiguration, prefix + QStringLiteral("LB_") + n, 1, kShortMin, kShortMax));
        }
    }

    // 5. The stored job name is not used at start.
    strJobName.clear();
    bAutoLoadJob = false;

    // 6. A concurrent programmer learns its master site.
    if (m_engine.IsConcurrent())
        m_engine.MasterSiteId(lngMasterSiteID);

    // 7. Data capture.
    strDataCaptureFileName = s.readText(kDataCapture, QStringLiteral("File Name"));
    strDataCaptureJobPath = s.readText(kDataCapture, QStringLiteral("Job Path"));
    strDataCaptureFilePath = s.readText(kDataCapture, QStringLiteral("File Path"));
    strDataCaptureReportFileName =
        s.readText(kDataCapture, QStringLiteral("Report File"),
                   Paths::mapWindowsPath(QStringLiteral("C:\\Corvane\\DataCaptureReport.Txt")));
    lngDCDiffColor = s.readInt(kDataCapture, QStringLiteral("Error Color"), 255);
}

void ProgrammerClass::readOperatorPassword()
{
    m_operatorPwdHash = m_store.readText(kLedgerline, kOperatorPasswordHash);

    // A store written by an older version may still hold the password in its
    // reversible form. Read it once, keep only the hash, and wipe the old keys
    // at once rather than at shutdown. Such values are newer than any hash of
    // ours, which always writes "FFFF" there.
    QString oldPassword;
    for (int n = 1; n <= kPasswordKeys; ++n) {
        const QString key = kOperatorParameter + QString::number(n);
        const QString value = m_store.readText(kLedgerline, key).trimmed();
        if (value.isEmpty() || value.compare(kNoCharacter, Qt::CaseInsensitive) == 0)
            break;
        bool ok = false;
        const int code = value.toInt(&ok, 10);
        if (!ok || code < 0 || code > 255)
            break;
        oldPassword.append(QChar(char16_t((code ^ kOldPasswordMask) & 0xFF)));
    }
    bool anyOld = false;
    for (int n = 1; n <= kPasswordKeys && !anyOld; ++n) {
        const QString value = m_store.readText(kLedgerline, kOperatorParameter + QString::number(n));
        anyOld = !value.isEmpty() && value.compare(kNoCharacter, Qt::CaseInsensitive) != 0;
    }
    if (!anyOld)
        return;
    if (!oldPassword.isEmpty()) {
        const QString migrated = PasswordHash::hash(oldPassword);
        if (!migrated.isEmpty())
            m_operatorPwdHash = migrated;
    }
    oldPassword.fill(QChar(u'\0'));
    writeOperatorPassword();
    m_store.sync();
}

void ProgrammerClass::writeOperatorPassword()
{
    m_store.writeText(kLedgerline, kOperatorPasswordHash, m_operatorPwdHash);
    for (int n = 1; n <= kPasswordKeys; ++n)
        m_store.writeText(kLedgerline, kOperatorParameter + QString::number(n), kNoCharacter);
}

void ProgrammerClass::SetOperatorPassword(const QString& password)
{
    if (password.isEmpty()) {
        m_operatorPwdHash.clear();
        return;
    }
    const QString hashed = PasswordHash::hash(password);
    if (!hashed.isEmpty())
        m_operatorPwdHash = hashed;
}

bool ProgrammerClass::VerifyOperatorPassword(const QString& password) const
{
    return PasswordHash::verify(m_operatorPwdHash, password);
}

bool ProgrammerClass::SaveConfigData()
{
    SettingsStore& s = m_store;
    s.writeText(kBuffer, QStringLiteral("path"), strFilePath);
    s.writeText(kBuffer, QStringLiteral("drive"), strFileDrive);
    s.writeText(kBuffer, QStringLiteral("filename"), strFileName);
    s.writeInt(kHandler, QStringLiteral("Type"), udtHandlerType);
    s.writeBool(kSkua, QStringLiteral("bEnableMarkEditor"), bEnableMarkEditor);
    s.writeBool(kSkua, QStringLiteral("bEnableCenterOfRotation"), bEnableCenterOfRotation);
    s.writeInt(kConfiguration, QStringLiteral("MasterSiteID"), lngMasterSiteID);

    s.writeInt(kConfiguration, QStringLiteral("udtCSumMethod"), udtCSumMethod);
    s.writeInt(kConfiguration, QStringLiteral("lngDefBufVal"), lngDefBufVal);
    s.writeBool(kConfiguration, QStringLiteral("bClearBeforeRead"), bClearBeforeRead);
    s.writeInt(kConfiguration, QStringLiteral("udtCSumType"), udtCSumType);
    s.writeBool(kConfiguration, QStringLiteral("blnAutoFileID"), blnAutoFileID);
    s.writeBool(kConfiguration, QStringLiteral("blnAutoLowAddr"), blnAutoLowAddr);
    s.writeBool(kConfiguration, QStringLiteral("blnLoadEntireFile"), blnLoadEntireFile);
    s.writeBool(kConfiguration, QStringLiteral("blnAutoBufLoad"), blnAutoBufLoad);
    s.writeBool(kConfiguration, QStringLiteral("bNoviceMode"), bNoviceMode);
    s.writeBool(kConfiguration, QStringLiteral("bBeepOn"), bBeepOn);
    s.writeBool(kConfiguration, QStringLiteral("blnSaveEntireContents"), blnSaveEntireContents);
    s.writeBool(kConfiguration, QStringLiteral("blnClearLoad"), blnClearLoad);
    s.writeInt(kConfiguration, QStringLiteral("lngLowAddrSave"), lngLowAddrSave);
    s.writeInt(kConfiguration, QStringLiteral("lngHighAddrSave"), lngHighAddrSave);
    s.writeInt(kConfiguration, QStringLiteral("lngLowAddrLoad"), lngLowAddrLoad);
    s.writeInt(kConfiguration, QStringLiteral("lngHighAddrLoad"), lngHighAddrLoad);
    s.writeInt(kConfiguration, QStringLiteral("lngBufLoadAddr"), lngBufLoadAddr);
    s.writeInt(kConfiguration, QStringLiteral("udtByteOrder"), udtByteOrder);
    s.writeInt(kConfiguration, QStringLiteral("lngSetWidth"), lngSetWidth);
    s.writeInt(kConfiguration, QStringLiteral("lngSetBanks"), lngSetBanks);
    s.writeInt(kConfiguration, QStringLiteral("lngPosSingle"), lngPosSingle);
    s.writeInt(kConfiguration, QStringLiteral("lngBankSingle"), lngBankSingle);
    s.writeInt(kConfiguration, QStringLiteral("udtSetMode"), udtSetMode);
    s.writeInt(kConfiguration, QStringLiteral("udtVectorDisplay"), udtVectorDisplay);
    s.writeInt(kConfiguration, QStringLiteral("udtVectorXValue"), udtVectorXValue);
    s.writeInt(kConfiguration, QStringLiteral("lngVectorSeed"), lngVectorSeed);
    s.writeInt(kConfiguration, QStringLiteral("udtRadix"), udtRadix);

    s.writeBool(kLedgerline, QStringLiteral("Default Mode"), bOperatorMode);
    s.writeText(kLedgerline, QStringLiteral("Job Name"), strJobName);
    s.writeText(kLedgerline, QStringLiteral("Job File Directory"), strJobDir);
    s.writeBool(kLedgerline, QStringLiteral("Verify Checksum of Data"), bVerifyChecksum);
    s.writeBool(kLedgerline, QStringLiteral("Reminding of Verify Checksum"), bRemindToVerifyChecksum);

    writeOperatorPassword();

    for (int t = 0; t < kGridSize; ++t) {
        const QString prefix = gridKeyPrefix(t);
        for (int b = 0; b < kStoredBoxes; ++b) {
            const QString n = QString::number(b + 1);
            s.writeInt(kConfiguration, prefix + QStringLiteral("CB_") + n, m_userCheckbox[t][b]);
            s.writeInt(kConfiguration, prefix + QStringLiteral("LB_") + n, m_userListboxIndex[t][b]);
        }
    }

    s.writeText(kDataCapture, QStringLiteral("File Name"), strDataCaptureFileName);
    s.writeText(kDataCapture, QStringLiteral("Job Path"), strDataCaptureJobPath);
    s.writeText(kDataCapture, QStringLiteral("File Path"), strDataCaptureFilePath);
    s.writeText(kDataCapture, QStringLiteral("Report File"), strDataCaptureReportFileName);
    s.writeInt(kDataCapture, QStringLiteral("Error Color"), lngDCDiffColor);

    s.writeBool(kConfiguration, QStringLiteral("Matching ChipPin and Socket"), bMatchChipPinAndSocket);
    return s.sync();
}

void ProgrammerClass::SetDefaultConfig()
{
    strDeviceName.clear();
    strDeviceSize.clear();
    strDevicePackage.clear();
    lngDeviceSize = 0;
    strFilePath = QStringLiteral("/");
    strFileDrive.clear();
    udtHandlerType = 0;
    lngFileCSum = 0;
    dtmFileDate = QDateTime();
    lngFileSize = 0;
    udtParallelPort = 1;
    udtPgmrType = (m_engine.ProgrammerType() == 20 || m_foreignTitle) ? 20 : 13;
    blnDeviceSelected = false;
    blnBufferEmpty = true;
    blnInAction = false;
    udtCSumType = 1;
    udtByteOrder = 1;
    lngSetWidth = 1;
    lngSetBanks = 1;
    blnFileLoaded = false;
    udtCSumMethod = 0;
    lngDefBufVal = 0;
    bClearBeforeRead = true;
    blnAutoFileID = true;
    blnAutoLowAddr = true;
    blnAutoBufLoad = false;
    blnLoadEntireFile = false;
    bNoviceMode = true;
    blnSaveEntireContents = true;
    lngLowAddrSave = 0;
    lngHighAddrSave = 0;
    lngLowAddrLoad = 0;
    lngHighAddrLoad = 0;
    lngBufLoadAddr = 0;
    blnClearLoad = true;
    lngBufferOffset = 0;
    lngPosSingle = 0;
    lngBankSingle = 0;
    udtSetMode = 0;
    udtVectorDisplay = 0;
    udtVectorXValue = 0;
    lngVectorSeed = 0;
    udtRadix = 0;
    strJobName.clear();
    strJobDir.clear();
    bOperatorMode = false;
    bAutoLoadJob = false;
    bMatchChipPinAndSocket = false;
    for (int t = 0; t < kGridSize; ++t) {
        for (int b = 0; b < kStoredBoxes; ++b) {
            m_userCheckbox[t][b] = 1;
            m_userListboxIndex[t][b] = 1;
        }
    }
}

qint16 ProgrammerClass::intUserCheckbox(int tabVal, int boxVal) const
{
    return inGrid(tabVal, boxVal) ? m_userCheckbox[tabVal][boxVal] : qint16(0);
}

void ProgrammerClass::setIntUserCheckbox(int tabVal, int boxVal, qint16 value)
{
    if (inGrid(tabVal, boxVal))
        m_userCheckbox[tabVal][boxVal] = value;
}

qint16 ProgrammerClass::intUserListboxIndex(int tabVal, int boxVal) const
{
    return inGrid(tabVal, boxVal) ? m_userListboxIndex[tabVal][boxVal] : qint16(0);
}

void ProgrammerClass::setIntUserListboxIndex(int tabVal, int boxVal, qint16 value)
{
    if (inGrid(tabVal, boxVal))
        m_userListboxIndex[tabVal][boxVal] = value;
}

QString ProgrammerClass::strUserListboxText(int tabVal, int boxVal) const
{
    return inGrid(tabVal, boxVal) ? m_userListboxText[tabVal][boxVal] : QString();
}

void ProgrammerClass::setStrUserListboxText(int tabVal, int boxVal, const QString& value)
{
    if (inGrid(tabVal, boxVal))
        m_userListboxText[tabVal][boxVal] = value;
}
