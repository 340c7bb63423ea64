#pragma once
// The settings object (pgmrData): the run's settings in named members, read
// from the settings store when created and written back when released. One
// instance, owned by the main window; the programming window and the dialogs
// reach it through their hosts. Members keep the program's own names so that
// every window reads and writes them directly.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

class ProgrammerEngine;
class SettingsStore;

class ProgrammerClass {
public:
    // Creation: the load, in the program's order (see LoadConfigData). The
    // engine and the store must outlive the object. numCopies gives the main
    // window's quantity (lngNumCopies).
    ProgrammerClass(ProgrammerEngine& engine, SettingsStore& store, std::function<int()> numCopies = {});
    ~ProgrammerClass();
    ProgrammerClass(const ProgrammerClass&) = delete;
    ProgrammerClass& operator=(const ProgrammerClass&) = delete;

    // Reads the stored configuration (steps 1 to 7 of the load).
    void LoadConfigData();
    // Release: writes every setting back to the store, in the program's order,
    // and flushes the store. False when the file could not be written. Called
    // by the programming window's unload; the destructor does not save, so a
    // start that ends before the window unloads keeps the previous values.
    bool SaveConfigData();
    // Tools, Default Configure.
    void SetDefaultConfig();

    bool IsEntireDeviceRange() const { return m_entireDevice; }
    void SetEntireDeviceRange(bool bNewStatus) { m_entireDevice = bNewStatus; }

    // The main window's quantity.
    int lngNumCopies() const;

    // Per-tab option memory; tab and box 0..7. Outside that range a read gives
    // 0 (or empty text) and a write changes nothing. Boxes 0..6 of the first
    // two grids are stored; the texts are not.
    qint16 intUserCheckbox(int tabVal, int boxVal) const;
    void setIntUserCheckbox(int tabVal, int boxVal, qint16 value);
    qint16 intUserListboxIndex(int tabVal, int boxVal) const;
    void setIntUserListboxIndex(int tabVal, int boxVal, qint16 value);
    QString strUserListboxText(int tabVal, int boxVal) const;
    void setStrUserListboxText(int tabVal, int boxVal, const QString& value);

    // Operator password. Only its salted hash is kept (empty: no password).
    QString strOperatorPwdHash() const { return m_operatorPwdHash; }
    // Takes a new password (first 15 characters); the clear text is not kept.
    void SetOperatorPassword(const QString& password);
    bool VerifyOperatorPassword(const QString& password) const;
    bool HasOperatorPassword() const { return !m_operatorPwdHash.isEmpty(); }

    // The program's title does not name the program: the programmer type then
    // defaults to the alternate family (Default Configure).
    void setForeignTitle(bool foreign) { m_foreignTitle = foreign; }

    // --- Device and data pattern -------------------------------------------------
    QString strDeviceName, strDeviceSize, strDevicePackage;
    int lngDeviceSize = 0;
    QString strFileName, strFilePath, strFileDrive;
    int lngFileCSum = 0;
    int lngFileSize = 0;
    QDateTime dtmFileDate; // null: no date (the date 0)
    QString strDisplayedFileName;

    // --- Buffer and checksum options ----------------------------------------------
    int udtCSumMethod = 0; // 0 = 8-bit sum, 1 = 16-bit sum
    int udtCSumType = 1;   // 0 = buffer, 1 = device, 2 = compatibility
    bool bClearBeforeRead = true;
    bool blnAutoFileID = true;
    bool blnAutoBufLoad = false;
    bool blnSaveEntireContents = true;
    bool blnClearLoad = true;
    bool blnAutoLowAddr = true;
    bool blnLoadEntireFile = true;
    int lngLowAddrSave = 0;
    int lngHighAddrSave = 0;
    quint32 lngLowAddrLoad = 0; // unsigned use: up to FFFFFFFF
    quint32 lngHighAddrLoad = 0;
    int lngBufLoadAddr = 0;
    int lngDefBufVal = 0; // 0..255
    int lngBufferOffset = 0;

    // --- Device configuration -----------------------------------------------------------
    bool bNoviceMode = true;
    int udtByteOrder = 1; // 1 = little endian
    int udtSetMode = 0;
    int lngSetWidth = 1;
    int lngSetBanks = 1;
    int lngPosSingle = 0;
    int lngBankSingle = 0;
    int udtVectorDisplay = 0;
    int udtVectorXValue = 0;
    int lngVectorSeed = 0;
    int udtRadix = 0; // 0 = decimal, 1 = hexadecimal
    bool bBeepOn = true;
    bool bMatchChipPinAndSocket = false;

    // --- Programmer and handler ------------------------------------------------------------
    int udtPgmrType = 13;
    int udtParallelPort = 0; // 0 = DEMO
    int udtHandlerType = 0;  // 0 none, 1 HX-70, 2 HX-80, 3 HX-90 inline
    bool bEnableCenterOfRotation = false;
    bool bEnableMarkEditor = false;
    QString strSerialNumber;
    qint16 lngMasterSiteID = 1;

    // --- Session state -------------------------------------------------------------------------
    bool blnDeviceSelected = false;
    bool blnBufferEmpty = true;
    bool blnInAction = false;
    bool blnFileLoaded = false;

    // --- Ledgerline -----------------------------------------------------------------------------
    QString strJobName, strJobID, strJobNote, strLgrAutoNote, strLgrInlineNote;
    QString strJobDir;
    QString strLgrAutoDir, strLgrInlineJobName;
    bool bOperatorMode = false;
    bool bAutoLoadJob = false;
    int lgrType = 1; // 1 manual, 2 automated handler, 3 inline handler
    bool bVerifyChecksum = true;
    bool bRemindToVerifyChecksum = true;

    // --- Data capture -------------------------------------------------------------------------------
    QString strDataCaptureFileName, strDataCaptureJobPath, strDataCaptureFilePath, strDataCaptureReportFileName;
    int lngDCDiffColor = 255;

    static constexpr int kGridSize = 8;
    // Boxes 0..6 are stored.
    static constexpr int kStoredBoxes = 7;
    // Key prefixes of the stored grids, by tab.
    static QString gridKeyPrefix(int tabVal);

private:
    void readOperatorPassword();
    void writeOperatorPassword();

    ProgrammerEngine& m_engine;
    SettingsStore& m_store;
    std::function<int()> m_numCopies;
    bool m_foreignTitle = false;
    bool m_entireDevice = false;
    QString m_operatorPwdHash;

    template <typename T>
    using Grid = std::array<std::array<T, kGridSize>, kGridSize>;
    Grid<qint16> m_userCheckbox{};
    Grid<qint16> m_userListboxIndex{};
    Grid<QString> m_userListboxText{};
};
