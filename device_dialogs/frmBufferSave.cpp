#include "frmBufferSave.h"

#include "DataPatternHost.h"
#include "DataPatternText.h"
#include "DialogWidgets.h"
#include "ModuleHelpers.h"
#include "NumberFields.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr qint64 kMaxSaveAddress = 268435455; // FFFFFFF

const QString kRangeMessage = QStringLiteral("The number you input is out of range.  Please reenter the number!") +
    QStringLiteral("\r\n") +
    QStringLiteral("The correct range is 0 to 268435455 for decimal and 0 to FFFFFFF for hex!");

} // namespace

frmBufferSave::frmBufferSave(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                             QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmBufferSave"));
    setWindowTitle(QStringLiteral("Save File From Buffer"));
    CreateControls();

    ProgrammerClass& data = m_settings;
    m_rule = true;
    m_lastLow = data.lngLowAddrSave;
    m_lastHigh = data.lngHighAddrSave;
    const bool h = m_engine.Radix() != 0;
    optHexadecimal->setChecked(h);
    optDecimal->setChecked(!h);
    m_shownHex = h;
    for (QLineEdit* field : {LowAddrSave, HighAddrSave})
        field->setMaxLength(h ? 7 : 9);

    const int current = m_engine.CurrentFileType();
    for (int i = 0; i < m_engine.FileTypeCount(); ++i) {
        if (!m_engine.FileTypeCanSave(i))
            continue;
        SaveFileAs->addItem(m_engine.FileTypeName(i), i);
        if (i == current)
            SaveFileAs->setCurrentIndex(SaveFileAs->count() - 1);
    }
    if (SaveFileAs->currentIndex() < 0 && SaveFileAs->count() > 0)
        SaveFileAs->setCurrentIndex(0);

    if (data.strFileName.isEmpty() && m_host.bufferDirty()) {
        m_lastLow = 0;
        m_lastHigh = m_engine.BufferSize() - 1;
    }
    setAddresses(m_lastLow, m_lastHigh);
    SaveEntireBuf->setChecked(data.blnSaveEntireContents);

    if (!data.strFileName.isEmpty()) {
        const QString path = JoinDataFilePath(data.strFilePath, data.strFileName);
        FileNameText->setText(path);
        m_startFolder = QFileInfo(path).absolutePath();
        m_rule = false;
        SaveFileAs_Click();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{fraSaveOptions, SaveFileAs, lblSaveFileAs, SaveEntireBuf,
                                                          LowAddrSave, lblLowAddrSave, HighAddrSave, lblHighAddrSave})
            w->setEnabled(false);
    }
    m_rule = false;
}

void frmBufferSave::CreateControls()
{
    FileNameText = readOnlyField(this, "FileNameText");
    cmdBrowse = button(QStringLiteral("&Browse"), this, "cmdBrowse");
    cmdBrowse->setToolTip(QStringLiteral("Select A File"));

    fraSaveOptions = new QGroupBox(QStringLiteral("Buffer Save Options"), this);
    fraSaveOptions->setObjectName(QStringLiteral("fraSaveOptions"));
    lblSaveFileAs = plainLabel(QStringLiteral("Save File As:"), fraSaveOptions, "lblSaveFileAs");
    SaveFileAs = comboBox(fraSaveOptions, "SaveFileAs", QStringLiteral("Select A File Type"));
    SaveEntireBuf = checkBox(QStringLiteral("Save Entire Buffer:"), fraSaveOptions, "SaveEntireBuf");
    lblLowAddrSave = plainLabel(QStringLiteral("Lowest Buffer Address to Save:"), fraSaveOptions, "lblLowAddrSave");
    LowAddrSave = editField(fraSaveOptions, "LowAddrSave");
    lblHighAddrSave = plainLabel(QStringLiteral("Highest Buffer Address to Save:"), fraSaveOptions, "lblHighAddrSave");
    HighAddrSave = editField(fraSaveOptions, "HighAddrSave");
    auto* grid = new QGridLayout(fraSaveOptions);
    grid->addWidget(lblSaveFileAs, 0, 0);
    grid->addWidget(SaveFileAs, 0, 1);
    grid->addWidget(SaveEntireBuf, 1, 0, 1, 2);
    grid->addWidget(lblLowAddrSave, 2, 0);
    grid->addWidget(LowAddrSave, 2, 1);
    grid->addWidget(lblHighAddrSave, 3, 0);
    grid->addWidget(HighAddrSave, 3, 1);

    fraDisplayFormat = displayFormatFrame(this, optDecimal, optHexadecimal);

    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* top = new QHBoxLayout;
    top->addWidget(plainLabel(QStringLiteral("Pattern:"), this));
    top->addWidget(FileNameText, 1);
    top->addWidget(cmdBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraSaveOptions);
    layout->addWidget(fraDisplayFormat);
    layout->addLayout(buttons.row);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmBufferSave::cmdBrowse_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBufferSave::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBufferSave::cmdCancel_Click);
    connectUnlessBusy(SaveFileAs, &QComboBox::currentIndexChanged, this, m_rule, &frmBufferSave::SaveFileAs_Click);
    connectUnlessBusy(SaveEntireBuf, &QCheckBox::toggled, this, m_rule, &frmBufferSave::SaveEntireBuf_Click);
    connectUnlessBusy(optHexadecimal, &QRadioButton::toggled, this, m_rule, &frmBufferSave::Radix_Click);
    for (auto [field, last] : {std::pair{LowAddrSave, &m_lastLow}, std::pair{HighAddrSave, &m_lastHigh}})
        watchNumberField(
            field, this, [this, field = field, last = last] { AddressChanged(field, *last); },
            [this, last = last] { return AddressText(quint64(*last), hex()); });
}

bool frmBufferSave::hex() const
{
    return optHexadecimal->isChecked();
}

void frmBufferSave::setAddresses(qint64 low, qint64 high)
{
    LowAddrSave->setText(AddressText(quint64(qMax<qint64>(0, low)), hex()));
    HighAddrSave->setText(high < 0 ? QStringLiteral("-1") : AddressText(quint64(high), hex()));
}

int frmBufferSave::GetFileTypeIndex(const QString& name)
{
    for (int i = 0; i < m_engine.FileTypeCount(); ++i)
        if (m_engine.FileTypeName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// --- Rules -----------------------------------------------------------------------------------

void frmBufferSave::cmdBrowse_Click()
{
    QString path =
        Prompter::instance().saveFileName(QStringLiteral("Save As"), m_startFolder, QStringLiteral("All Files (*)"));
    if (path.isEmpty())
        return;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    m_startFolder = QFileInfo(path).absolutePath();
    FileNameText->setText(path);
    for (QWidget* w : std::initializer_list<QWidget*>{fraSaveOptions, SaveFileAs, lblSaveFileAs})
        w->setEnabled(true);
    SaveFileAs_Click();
    m_lastLow = 0;
    m_lastHigh = m_engine.BufferSize() - 1;
    setAddresses(m_lastLow, m_lastHigh);
}

void frmBufferSave::SaveFileAs_Click()
{
    const int index = GetFileTypeIndex(SaveFileAs->currentText());
    if (index >= 0 && m_engine.FileTypeHasAddresses(index)) {
        SaveEntireBuf->setEnabled(true);
        SaveEntireBuf_Click();
    } else {
        for (QWidget* w :
             std::initializer_list<QWidget*>{SaveEntireBuf, LowAddrSave, lblLowAddrSave, HighAddrSave, lblHighAddrSave})
            w->setEnabled(false);
    }
}

void frmBufferSave::SaveEntireBuf_Click()
{
    const bool entire = SaveEntireBuf->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LowAddrSave, lblLowAddrSave, HighAddrSave, lblHighAddrSave})
        w->setEnabled(!entire);
    if (entire) {
        m_lastLow = 0;
        m_lastHigh = m_engine.BufferSize() - 1;
        setAddresses(m_lastLow, m_lastHigh);
    }
}

void frmBufferSave::Radix_Click()
{
    const bool h = hex();
    if (h == m_shownHex)
        return;
    m_shownHex = h;
    for (auto [field, last] : {std::pair{LowAddrSave, &m_lastLow}, std::pair{HighAddrSave, &m_lastHigh}}) {
        const QString text = field->text().trimmed();
        bool ok = false;
        qint64 value = 0;
        if (h) {
            value = text.toLongLong(&ok);
            ok = ok && value >= 0 && value <= kMaxSaveAddress;
        } else {
            ok = m_engine.IsHexText(text);
            if (ok)
                value = HexTextToLong(QStringLiteral("&H") + text);
            ok = ok && value <= kMaxSaveAddress;
        }
        if (!ok) {
            showMessage(kRangeMessage, QStringLiteral("Input Error"), PromptIcon::Error);
            value = qBound<qint64>(0, *last, kMaxSaveAddress);
        }
        *last = value;
        field->setText(AddressText(quint64(value), h));
        field->setMaxLength(h ? 7 : 9);
    }
}

void frmBufferSave::AddressChanged(QLineEdit* field, qint64& lastAccepted)
{
    if (m_rule)
        return;
    TypedNumberRule rule;
    rule.judgeDecimal = [this](const QString& text, qint64& value) {
        if (!m_engine.IsDecimalText(text) && !AllDecimalDigits(text))
            return DecimalEntry::NotDecimal;
        value = m_engine.IsDecimalText(text) ? qint64(m_engine.TextToUnsigned(text)) : kMaxSaveAddress + 1;
        return value > kMaxSaveAddress ? DecimalEntry::OutOfRange : DecimalEntry::Accepted;
    };
    rule.decimalRangeText = QStringLiteral("You must enter a value between 0 and 268435455");
    // The field holds at most seven hex digits: no further range check.
    const bool h = hex();
    if (const auto value = checkTypedNumber(m_engine, field->text(), h, rule, [&] {
            field->setText(AddressText(quint64(qMax<qint64>(0, lastAccepted)), h));
        }))
        lastAccepted = *value;
}

// --- Buttons -------------------------------------------------------------------------------------

void frmBufferSave::cmdOK_Click()
{
    try {
        ProgrammerClass& data = m_settings;
        const QString path = FileNameText->text();
        if (path.isEmpty()) {
            showMessage(QStringLiteral("You must specify a file name!"), QStringLiteral("File Name Error"),
                        PromptIcon::Error);
            return;
        }
        const QString folder = QFileInfo(path).path();
        if (!QFileInfo(folder).isDir())
            MakeDirectoryPath(folder);
        if (!QFileInfo(folder).isDir()) {
            showMessage(QStringLiteral("You must specify a valid path!"), QStringLiteral("File Name Error"),
                        PromptIcon::Error);
            return;
        }
        const qint64 low = TypedAddress(LowAddrSave->text(), hex(), m_lastLow);
        const qint64 high = TypedAddress(HighAddrSave->text(), hex(), m_lastHigh);
        const bool entire = SaveEntireBuf->isChecked();
        if (!entire && high < low) {
            LowAddrSave->setFocus();
            showMessage(QStringLiteral("Lowest address is larger than Highest address!") + QStringLiteral("\r\n") +
                            QStringLiteral("Please check your configuration!"),
                        QStringLiteral("Configuration Error"), PromptIcon::Error);
            return;
        }
        if (QFileInfo::exists(path) &&
            Prompter::instance().message(QStringLiteral("Do you want to overwrite the existing file?"), QString(),
                                         PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
            return;

        const int index = GetFileTypeIndex(SaveFileAs->currentText());
        int result = 0;
        if (index >= 0 && m_engine.FileTypeHasAddresses(index)) {
            data.lngLowAddrSave = int(low);
            data.lngHighAddrSave = int(high);
            result = m_engine.SaveFileRange(path, index, entire, quint32(low), quint32(high));
        } else {
            result = m_engine.SaveFile(path, index);
        }
        if (result != 0) {
            showMessage(QStringLiteral("    Error Saving the File!      "), QStringLiteral("File Saving"),
                        PromptIcon::Error);
        } else {
            // Only a file that was written becomes the current data file.
            StoreDataFilePath(data, path);
            m_host.setBufferDirty(false);
        }
        data.blnSaveEntireContents = entire;
        const int radix = hex() ? 1 : 0;
        m_engine.Radix(radix);
        data.udtRadix = radix;
        accept();
    } catch (const std::exception&) {
        showMessage(QStringLiteral("You must specify a valid path!"), QStringLiteral("File Name Error"),
                    PromptIcon::Error);
    }
}

void frmBufferSave::cmdCancel_Click()
{
    reject();
}
