// The programming window's upper half: device selection and reloads, the
// device, data-pattern and option lines, the set selectors, the caption, the
// buffer-origin record and the device configuration handed to the engine.

#include "frmProgram.h"

#include "DeviceConfiguration.h"
#include "DisplayText.h"
#include "EventPump.h"
#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "WindowCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>

#include <new>

namespace {

// Shows the hourglass until the scope ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

QDateTime withoutFraction(const QDateTime& date)
{
    QDateTime d = date;
    d.setTime(QTime(date.time().hour(), date.time().minute(), date.time().second()));
    return d;
}

} // namespace

// --- Loading and reloading ----------------------------------------------------------------

void frmProgram::Form_Load()
{
    ensurePanel();
    bEnableStatusTextUpdate = true;
    BufferType(QString(), QDateTime::currentDateTime(), BufferOrigin::Cleared);
    m_caption.clearSuffix();
    Form_Reload(false, QString());
}

void frmProgram::Form_Reload(bool bLedgerlineMode, const QString& deviceName)
{
    ProgrammerClass& data = pgmrData();
    OperationPanel& p = panel();
    bSpecialConcurrent = false;
    blnRunningConcurrent = false;
    mbActionClicked = false;
    p.setFirstBuildPending(false);

    UpdateFormCaption(true);

    data.blnDeviceSelected = bLedgerlineMode
        ? true
        : m_host.settingsStore().readBool(QStringLiteral("Device"), QStringLiteral("DevSelected"), false);
    if (data.blnDeviceSelected) {
        QString name = bLedgerlineMode
            ? deviceName
            : m_host.settingsStore().readText(QStringLiteral("Device"), QStringLiteral("SelectedDeviceName"));
        SetDeviceConfigureOptions();
        // A stored device that no longer fits warns through the engine; not now.
        m_host.EnablePgmrWarningMessage(false);
        int result = 0;
        if (bLedgerlineMode) {
            result = -1;
            if (!name.isEmpty()) {
                result = m_engine.SelectDeviceByName(name);
                if (result == -1)
                    m_engine.ApplyDefaultConfiguration(0, 0, 0);
            }
        } else {
            result = m_engine.SelectDeviceByName(name);
        }
        if (result != 0) {
            data.blnDeviceSelected = false;
        } else {
            int start = m_engine.RangeStart();
            int stop = m_engine.RangeStop();
            int offset = data.lngBufferOffset;
            if (!m_engine.ValidateRange(start, stop, offset)) {
                // The engine's corrected range and offset win.
                m_engine.RangeStart(start);
                m_engine.RangeStop(stop);
                data.lngBufferOffset = offset;
            }
        }
        m_host.EnablePgmrWarningMessage(true);
    }

    SetSelectedDevice();
    p.udtAction = OpNone;
    DisableCheckboxesAsNecessary();
    bBufferDirty = false;
}

void frmProgram::Reload()
{
    ProgrammerClass& data = pgmrData();
    bSpecialConcurrent = false;
    blnRunningConcurrent = false;
    panel().setFirstBuildPending(false);
    UpdateFormCaption(true);
    data.blnDeviceSelected = false;
    SetSelectedDevice();
    panel().udtAction = OpNone;
    DisableCheckboxesAsNecessary();
}

// --- Choosing a device ----------------------------------------------------------------------

void frmProgram::DeviceButton_Click()
{
    ProgrammerClass& data = pgmrData();
    const bool wasEnabled = DeviceButton->isEnabled();
    DeviceButton->setEnabled(false);
    struct Restore {
        QPushButton* b;
        bool enabled;
        ~Restore() { b->setEnabled(enabled); }
    } restore{DeviceButton, wasEnabled};

    panel().setFirstBuildPending(true);
    m_engine.Radix(data.udtRadix);
    TakeOverChosenDevice(m_engine.ShowDeviceSelection());
}

void frmProgram::SelectDevice(const QString& deviceName)
{
    panel().setFirstBuildPending(true);
    bool chosen = false;
    if (!deviceName.isEmpty()) {
        QString name = deviceName;
        chosen = m_engine.SelectDeviceByName(name) == 0;
    } else {
        chosen = m_engine.ShowDeviceSelection();
    }
    TakeOverChosenDevice(chosen);
}

void frmProgram::TakeOverChosenDevice(bool chosen)
{
    if (chosen) {
        ProgrammerClass& data = pgmrData();
        data.blnDeviceSelected = true;
        data.lngFileCSum = int(m_engine.BufferChecksum());
        data.lngFileSize = m_engine.BufferSize();
        if (data.lngFileSize == 0)
            data.blnBufferEmpty = true;
        // A device chosen by hand ends the job.
        data.strJobName.clear();
        UpdateFormCaption(true);
    }
    SetSelectedDevice();
    DisableCheckboxesAsNecessary();
}

void frmProgram::SetSelectedDevice()
{
    ProgrammerClass& data = pgmrData();
    const WaitCursor wait;
    GetDeviceConfigureOptions();
    panel().BuildTabs();
    rebuildTabStrip();
    if (data.blnDeviceSelected) {
        data.strDeviceName = m_engine.DeviceName();
        setLineText(txtDevice, data.strDeviceName);
        m_engine.DeviceSelectionApplied();
    } else {
        setLineText(txtDevice, QStringLiteral("None Selected"));
    }
    data.strDeviceSize = m_engine.DeviceOrganization(data.udtRadix == 1);
    data.strDevicePackage = m_engine.DevicePackage();
    SetButtonStates();
    SetDisplayInfo();
}

// --- The three lines -----------------------------------------------------------------------

void frmProgram::SetDisplayInfo()
{
    ProgrammerClass& data = pgmrData();

    if (data.blnBufferEmpty) {
        data.blnFileLoaded = false;
        bBufferDirty = false;
        BufferType(QString(), QDateTime::currentDateTime(), BufferOrigin::Cleared);
        setLineText(txtFile, m_origin.BufferOriginName);
    } else {
        data.dtmFileDate = m_origin.BufferOriginDate;
        DataPatternLineInfo info;
        info.originName = m_origin.BufferOriginName;
        info.checksum = quint32(data.lngFileCSum);
        info.date = data.dtmFileDate;
        info.size = data.lngFileSize;
        info.radix = data.udtRadix;
        info.fileType = m_engine.CurrentFileType();
        if (info.fileType == 13)
            info.fuseChecksum = m_engine.FuseChecksum();
        setLineText(txtFile, DataPatternLine(info));
    }

    data.strDeviceSize = m_engine.DeviceOrganization(data.udtRadix == 1);
    DeviceLineInfo device;
    device.selected = data.blnDeviceSelected;
    device.name = data.strDeviceName;
    device.organization = data.strDeviceSize;
    device.package = data.strDevicePackage;
    device.mainOperationIsTest = m_engine.MainOperationIsTest();
    setLineText(txtDevice, DeviceLine(device));

    OptionLineInfo options;
    options.radix = data.udtRadix;
    options.hasRange = m_engine.HasRange();
    if (options.hasRange) {
        options.entireDevice = data.IsEntireDeviceRange();
        options.rangeStart = m_engine.RangeStart();
        options.rangeStop = m_engine.RangeStop();
    }
    options.hasSets = m_engine.HasSets();
    options.setWidth = data.lngSetWidth;
    options.setBanks = data.lngSetBanks;
    options.setMode = data.udtSetMode;
    options.hasByteOrder = m_engine.HasByteOrder();
    options.byteOrder = data.udtByteOrder;
    options.hasVectors = m_engine.HasVectors();
    options.vectorDisplay = data.udtVectorDisplay;
    options.vectorXValue = data.udtVectorXValue;
    options.vectorSeed = data.lngVectorSeed;
    setLineText(txtOptions, OptionLine(options));

    fillSetSelectors();
    Form_Resize();
    RefreshAll();
}

void frmProgram::fillSetSelectors()
{
    ProgrammerClass& data = pgmrData();
    const bool show = m_engine.HasSets() && (data.lngSetWidth >= 2 || data.lngSetBanks >= 2) && data.udtSetMode == 0;
    fraSets->setVisible(show);
    if (!show)
        return;
    auto fill = [](QComboBox* list, int count, int selected) {
        list->clear();
        for (int n = 1; n <= count; ++n)
            list->addItem(DecimalWithBlank(n));
        // A remembered position beyond the set selects the last one.
        list->setCurrentIndex(qMin(qMax(selected, 0), list->count() - 1));
    };
    fill(cboDatPos, data.lngSetWidth, data.lngPosSingle);
    fill(cboBankNum, data.lngSetBanks, data.lngBankSingle);
}

void frmProgram::cboDatPos_LostFocus()
{
    if (!fraSets->isVisible() || cboDatPos->currentIndex() < 0)
        return;
    pgmrData().lngPosSingle = cboDatPos->currentIndex();
    m_engine.DataPosition(cboDatPos->currentIndex());
}

void frmProgram::cboBankNum_LostFocus()
{
    if (!fraSets->isVisible() || cboBankNum->currentIndex() < 0)
        return;
    pgmrData().lngBankSingle = cboBankNum->currentIndex();
    m_engine.BankNumber(cboBankNum->currentIndex());
}

QString frmProgram::GetDeviceInfo() const
{
    return txtDevice->text();
}

QString frmProgram::GetBufferInfo() const
{
    return txtFile->text();
}

void frmProgram::RefreshAll()
{
    tabOperation->update();
    for (int i = 0; i < kOptionRows; ++i) {
        Check1[i]->update();
        cboOperation[i]->update();
        if (ProgressBar1[i]->isVisible()) {
            // Hidden and shown again, so that it is drawn anew.
            ProgressBar1[i]->hide();
            ProgressBar1[i]->show();
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{btnAction, btnStop, cboDatPos, cboBankNum, lblDatPos, lblBankNum,
                                                      fraConcurrent})
        w->update();
}

// --- Caption ----------------------------------------------------------------------------------

void frmProgram::UpdateFormCaption(bool bDoSMLog)
{
    ProgrammerClass& data = pgmrData();
    const CaptionInfo info = WindowCaption::Read(m_engine, data, [&] {
        if (tabOperation->isEnabled() && !m_host.IsRec() && bDoSMLog)
            m_host.SocketModuleLocation();
    });
    setWindowTitle(FormCaption(info));
    if (!data.strJobName.isEmpty())
        m_host.SetHandlerJobName(data.strJobName);
    AddSuffix(m_caption.suffix(), false);
}

void frmProgram::AddSuffix(const QString& strSuffix, bool bAppend)
{
    setWindowTitle(m_caption.AddSuffix(windowTitle(), strSuffix, bAppend));
}

// --- Device configuration ----------------------------------------------------------------------

void frmProgram::SetDeviceConfigureOptions()
{
    DeviceConfiguration::Push(m_engine, pgmrData());
}

void frmProgram::GetDeviceConfigureOptions()
{
    DeviceConfiguration::ReadBack(m_engine, pgmrData());
}

// --- Buffer origin -------------------------------------------------------------------------------

void frmProgram::BufferType(const QString& name, const QDateTime& date, int event)
{
    m_origin.BufferType(name, date, event);
}

void frmProgram::ShowBufferCleared()
{
    ProgrammerClass& data = pgmrData();
    BufferType(QString(), QDateTime::currentDateTime(), BufferOrigin::Cleared);
    data.blnBufferEmpty = true;
    data.blnFileLoaded = false;
    setLineText(txtFile, QStringLiteral("<Empty>"));
}

void frmProgram::BufferLoaded()
{
    ProgrammerClass& data = pgmrData();
    data.blnBufferEmpty = false;
    data.lngFileCSum = m_engine.MainOperationIsTest() ? 0 : int(m_engine.BufferChecksum());
    // The size belongs with the checksum: the line is shown at once, while the
    // Data Pattern dialog may still be open.
    data.lngFileSize = int(m_engine.BufferSize());

    QString full = data.strFilePath;
    if (!full.isEmpty() && !full.endsWith(QLatin1Char('/')) && !full.endsWith(QLatin1Char('\\')))
        full += QLatin1Char('/');
    full += data.strFileName;

    QDateTime date;
    if (!data.strFileName.isEmpty() && QFileInfo(full).isFile())
        date = m_engine.FileDate(full);
    if (!date.isValid()) {
        const QString text = QStringLiteral(
            "Failed to retrieve the data pattern date. The current date is going to be used for data pattern.");
        m_host.WriteLogInfo(text, true);
        AddStatusTextLine(text);
        date = QDateTime::currentDateTime();
    }
    data.dtmFileDate = withoutFraction(date);
    data.blnFileLoaded = true;
    BufferType(data.strFileName, data.dtmFileDate, BufferOrigin::FileLoaded);
    SetDisplayInfo();
}

void frmProgram::DeviceReloadRequested()
{
    ProgrammerClass& data = pgmrData();
    const int start = m_engine.RangeStart();
    const int stop = m_engine.RangeStop();
    const int offset = m_engine.BufferOffset();
    // The reload writes no status lines.
    const QScopedValueRollback<bool> statusLines(bEnableStatusTextUpdate, false);
    Form_Reload(true, data.strDeviceName);
    m_engine.RangeStart(start);
    m_engine.RangeStop(stop);
    m_engine.BufferOffset(offset);
    data.lngBufferOffset = offset;
    SetDisplayInfo();
}

void frmProgram::AddStatusTextLine(const QString& text)
{
    if (bEnableStatusTextUpdate) {
        if (cboStatus->count() > 31999)
            cboStatus->clear();
        cboStatus->appendLine(text);
    }
    EventPump::LetWaitingEventsRun();
}

// --- The Data Pattern and Device Config buttons ---------------------------------------------------

void frmProgram::FileButton_Click()
{
    ProgrammerClass& data = pgmrData();
    try {
        bOpen = true;
        FileButton->setEnabled(false);
        while (bOpen) {
            bOK = false;
            // The file the buffer holds now, should the chosen one fail to load.
            const QString filePath = data.strFilePath, fileName = data.strFileName, fileDrive = data.strFileDrive,
                          displayedName = data.strDisplayedFileName;
            const bool fileLoaded = data.blnFileLoaded;
            if (!showDataPatternDialog) {
                // Nothing to show: the road ends as a cancelled dialog would end it.
                bOpen = false;
                break;
            }
            showDataPatternDialog(*this);
            if (!bOK)
                continue;
            const QString path = QDir(data.strFilePath).filePath(data.strFileName);
            if (data.blnClearLoad) {
                int clear = 10;
                m_engine.RunOperation(clear, false, false);
            }
            const int result = m_engine.FileTypeHasAddresses(FileType)
                ? m_engine.LoadFileRange(path, FileType, data.blnClearLoad, data.blnAutoLowAddr, data.lngLowAddrLoad,
                                         data.lngHighAddrLoad, quint32(data.lngBufLoadAddr))
                : m_engine.LoadFile(path, FileType);
            if (result != 0) {
                showMessage(QStringLiteral("    Error loading the file!     "), QStringLiteral("File Loading"),
                            PromptIcon::Error);
                // A file that did not load does not become the data pattern.
                data.strFilePath = filePath;
                data.strFileName = fileName;
                data.strFileDrive = fileDrive;
                data.strDisplayedFileName = displayedName;
                data.blnFileLoaded = fileLoaded && m_engine.BufferSize() > 0;
                data.blnBufferEmpty = m_engine.BufferSize() == 0;
            } else {
                data.udtSetMode = m_engine.SetMode();
            }
            data.lngLowAddrSave = 0;
            data.lngHighAddrSave = m_engine.BufferSize() - 1;
            update();
            RefreshAll();
        }
        FileButton->setEnabled(true);

        if (!m_engine.MainOperationIsTest())
            data.lngFileCSum = int(m_engine.BufferChecksum());
        data.lngFileSize = m_engine.BufferSize();
        if (data.blnFileLoaded)
            SetDeviceConfigureOptions();
        SetDisplayInfo();
        applySecureOptionFromFile();
        SetButtonStates();
        const int fileType = m_engine.CurrentFileType();
        if (fileType == 16 || fileType == 4) {
            // The file names its device.
            data.blnDeviceSelected = true;
            SetSelectedDevice();
            DisableCheckboxesAsNecessary();
        }
    } catch (const std::bad_alloc&) {
        FileButton->setEnabled(true);
        showMessage(QStringLiteral("There is not enough memory! Please restart your computer!"),
                    QStringLiteral("System Error"), PromptIcon::Error);
    }
}

void frmProgram::applySecureOptionFromFile()
{
    panel().ApplySecureOptionFromFile();
    showRows();
}

void frmProgram::OptionsButton_Click()
{
    if (!pgmrData().blnDeviceSelected) {
        showMessage(QStringLiteral("Please choose a device before selecting to modify it!"),
                    QApplication::applicationName(), PromptIcon::None);
        return;
    }
    if (showDeviceConfigureDialog)
        showDeviceConfigureDialog(*this);
    RefreshAll();
}
