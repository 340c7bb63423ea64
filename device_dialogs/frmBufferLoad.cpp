#include "frmBufferLoad.h"

#include "BufferOrigin.h"
#include "DataPatternHost.h"
#include "DataPatternText.h"
#include "DialogWidgets.h"
#include "ModalRunner.h"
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
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr quint32 kMaxLoadAddress = 0xFFFFFFFFu;

} // namespace

frmBufferLoad::frmBufferLoad(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                             QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmBufferLoad"));
    setWindowTitle(QStringLiteral("Load File Into Buffer"));
    CreateControls();

    const ProgrammerClass& data = m_settings;
    m_rule = true;
    m_startFolder = LoadStartFolder(data, QDir::homePath());
    const int defaultValue = m_engine.DefaultBufferValue();

    // The radix follows the engine's; its frame stays hidden.
    const bool h = m_engine.Radix() == 1;
    optHexadecimal->setChecked(h);
    optDecimal->setChecked(!h);
    for (QLineEdit* field : {LowAddrLoad, HighAddrLoad, BufAddrLoad})
        field->setMaxLength(h ? 8 : 10);

    AutoAddrLoad->setChecked(data.blnAutoLowAddr);
    AutoAddrLoad_Click();
    ClearBuf->setChecked(data.blnClearLoad);
    LoadEntireFile->setChecked(data.blnLoadEntireFile);
    LoadEntireFile_Click();

    for (int i = 0; i < m_engine.FileTypeCount(); ++i)
        LoadFileAs->addItem(m_engine.FileTypeName(i));
    LoadFileAs->setCurrentIndex(LoadFileAs->count() > 0 ? 0 : -1);

    if (!data.blnFileLoaded) {
        LowAddrLoad->setText(QStringLiteral("0"));
        BufAddrLoad->setText(QStringLiteral("0"));
        HighAddrLoad->setText(maxAddressText());
    } else {
        LowAddrLoad->setText(h ? AddressText(data.lngLowAddrLoad, true) : m_engine.UnsignedToText(data.lngLowAddrLoad));
        HighAddrLoad->setText(h ? AddressText(data.lngHighAddrLoad, true)
                                : m_engine.UnsignedToText(data.lngHighAddrLoad));
        BufAddrLoad->setText(AddressText(quint32(data.lngBufLoadAddr), h));
    }
    // What the fields show now is what an invalid entry falls back to.
    m_lastLow = data.blnFileLoaded ? data.lngLowAddrLoad : 0;
    m_lastHigh = data.blnFileLoaded ? data.lngHighAddrLoad : kMaxLoadAddress;
    m_lastBuf = data.blnFileLoaded ? quint32(data.lngBufLoadAddr) : 0;

    DefaultValText->addItem(QStringLiteral("0"));
    DefaultValText->addItem(h ? QStringLiteral("FF") : QStringLiteral("255"));
    DefaultValText->setCurrentIndex(defaultValue == 0 ? 0 : defaultValue == 255 ? 1 : -1);
    DefaultValText->setEditText(AddressText(quint32(defaultValue & 0xFF), h));
    m_lastDefault = defaultValue & 0xFF;

    if (data.blnFileLoaded && !data.strFileName.isEmpty())
        ShowChosenFile(JoinDataFilePath(data.strFilePath, data.strFileName));
    else
        setNoFileChosen();

    const bool word = m_engine.IntelWordAddress();
    optWord->setChecked(word);
    optByte->setChecked(!word);
    m_rule = false;
}

void frmBufferLoad::CreateControls()
{
    FileNameText = readOnlyField(this, "FileNameText");
    cmdBrowse = button(QStringLiteral("&Browse"), this, "cmdBrowse");
    cmdBrowse->setToolTip(QStringLiteral("Select A File"));
    DateText = readOnlyField(this, "DateText");
    SizeText = readOnlyField(this, "SizeText");
    SizeText->setToolTip(QStringLiteral("Selected File Size"));
    TypeText = readOnlyField(this, "TypeText");
    TypeText->setToolTip(QStringLiteral("Selected File Type"));

    fraLoadOptions = new QGroupBox(QStringLiteral("Buffer Load Options"), this);
    fraLoadOptions->setObjectName(QStringLiteral("fraLoadOptions"));
    lblLoadFileAs = plainLabel(QStringLiteral("Load File As:"), fraLoadOptions, "lblLoadFileAs");
    LoadFileAs = comboBox(fraLoadOptions, "LoadFileAs", QStringLiteral("Select A File Type"));
    LoadEntireFile = checkBox(QStringLiteral("Load Entire File:"), fraLoadOptions, "LoadEntireFile");
    ClearBuf = checkBox(QStringLiteral("Clear Buffer Before Loading:"), fraLoadOptions, "ClearBuf");
    AutoAddrLoad = checkBox(QStringLiteral("Automatic Lowest Address To Load:"), fraLoadOptions, "AutoAddrLoad");
    lblLowAddrLoad = plainLabel(QStringLiteral("Lowest Address From File To Load:"), fraLoadOptions, "lblLowAddrLoad");
    LowAddrLoad = editField(fraLoadOptions, "LowAddrLoad");
    lblHighAddrLoad =
        plainLabel(QStringLiteral("Highest Address From File To Load:"), fraLoadOptions, "lblHighAddrLoad");
    HighAddrLoad = editField(fraLoadOptions, "HighAddrLoad");
    lblBufAddrLoad = plainLabel(QStringLiteral("Address In Buffer To Place Data:"), fraLoadOptions, "lblBufAddrLoad");
    BufAddrLoad = editField(fraLoadOptions, "BufAddrLoad");
    lblDefaultValText = plainLabel(QStringLiteral("Default Buffer Value:"), fraLoadOptions, "lblDefaultValText");
    DefaultValText = new QComboBox(fraLoadOptions);
    DefaultValText->setObjectName(QStringLiteral("DefaultValText"));
    DefaultValText->setEditable(true);
    DefaultValText->setInsertPolicy(QComboBox::NoInsert);
    cmdApply = button(QStringLiteral("&Apply"), fraLoadOptions, "cmdApply");
    optByte = radioButton(QStringLiteral("BYTE"), fraLoadOptions, "optByte");
    optWord = radioButton(QStringLiteral("WORD"), fraLoadOptions, "optWord");

    auto* grid = new QGridLayout(fraLoadOptions);
    grid->addWidget(lblLoadFileAs, 0, 0);
    grid->addWidget(LoadFileAs, 0, 1);
    grid->addWidget(LoadEntireFile, 1, 0, 1, 2);
    grid->addWidget(ClearBuf, 2, 0, 1, 2);
    grid->addWidget(AutoAddrLoad, 3, 0, 1, 2);
    grid->addWidget(lblLowAddrLoad, 4, 0);
    grid->addWidget(LowAddrLoad, 4, 1);
    grid->addWidget(lblHighAddrLoad, 5, 0);
    grid->addWidget(HighAddrLoad, 5, 1);
    grid->addWidget(lblBufAddrLoad, 6, 0);
    grid->addWidget(BufAddrLoad, 6, 1);
    grid->addWidget(lblDefaultValText, 7, 0);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(DefaultValText, 1);
    defaultRow->addWidget(cmdApply);
    grid->addLayout(defaultRow, 7, 1);
    grid->addWidget(plainLabel(QStringLiteral("Address Size for INTEL Files:"), fraLoadOptions), 8, 0);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(optByte);
    sizeRow->addWidget(optWord);
    grid->addLayout(sizeRow, 8, 1);

    fraDisplayFormat = displayFormatFrame(this, optDecimal, optHexadecimal);
    fraDisplayFormat->setVisible(false);

    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* top = new QGridLayout;
    top->addWidget(plainLabel(QStringLiteral("File Name:"), this), 0, 0);
    top->addWidget(FileNameText, 0, 1);
    top->addWidget(cmdBrowse, 0, 2);
    top->addWidget(plainLabel(QStringLiteral("Date:"), this), 1, 0);
    top->addWidget(DateText, 1, 1, 1, 2);
    top->addWidget(plainLabel(QStringLiteral("Size:"), this), 2, 0);
    top->addWidget(SizeText, 2, 1, 1, 2);
    top->addWidget(plainLabel(QStringLiteral("Type:"), this), 3, 0);
    top->addWidget(TypeText, 3, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraLoadOptions);
    layout->addWidget(fraDisplayFormat);
    layout->addLayout(buttons.row);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmBufferLoad::cmdBrowse_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmBufferLoad::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBufferLoad::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBufferLoad::cmdCancel_Click);
    connectUnlessBusy(LoadFileAs, &QComboBox::currentIndexChanged, this, m_rule, &frmBufferLoad::LoadFileAs_Click);
    connectUnlessBusy(LoadEntireFile, &QCheckBox::toggled, this, m_rule, &frmBufferLoad::LoadEntireFile_Click);
    connectUnlessBusy(AutoAddrLoad, &QCheckBox::toggled, this, m_rule, &frmBufferLoad::AutoAddrLoad_Click);
    for (auto [field, last] :
         {std::pair{LowAddrLoad, &m_lastLow}, std::pair{HighAddrLoad, &m_lastHigh}, std::pair{BufAddrLoad, &m_lastBuf}})
        watchNumberField(
            field, this, [this, field = field, last = last] { AddressChanged(field, *last); },
            [this, last = last] { return addressText(*last); });
    watchNumberField(
        DefaultValText->lineEdit(), this, [this] { DefaultValueChanged(); },
        [this] { return AddressText(quint32(m_lastDefault), hex()); });
    connect(DefaultValText, &QComboBox::activated, this, &frmBufferLoad::DefaultValueChanged);
}

bool frmBufferLoad::hex() const
{
    return optHexadecimal->isChecked();
}

QString frmBufferLoad::maxAddressText() const
{
    return hex() ? QStringLiteral("FFFFFFFF") : m_engine.UnsignedToText(kMaxLoadAddress);
}

void frmBufferLoad::setNoFileChosen()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{LoadFileAs, lblLoadFileAs, LoadEntireFile, ClearBuf, AutoAddrLoad, LowAddrLoad,
                                         lblLowAddrLoad, HighAddrLoad, lblHighAddrLoad, BufAddrLoad, lblBufAddrLoad})
        w->setEnabled(false);
}

// --- Choosing a file ----------------------------------------------------------------------

void frmBufferLoad::cmdBrowse_Click()
{
    const QString path =
        Prompter::instance().openFileName(QStringLiteral("Open"), m_startFolder, QStringLiteral("All Files (*)"));
    if (path.isEmpty())
        return;
    m_startFolder = QFileInfo(path).absolutePath();
    {
        const QScopedValueRollback rule(m_rule, true);
        ShowChosenFile(path);
        LowAddrLoad->setText(QStringLiteral("0"));
        BufAddrLoad->setText(QStringLiteral("0"));
        HighAddrLoad->setText(maxAddressText());
    }
    LoadFileAs_Click();
}

void frmBufferLoad::ShowChosenFile(const QString& path)
{
    FileNameText->setText(path);
    const QDateTime date = m_engine.FileDate(path);
    DateText->setText(date.isValid() ? GeneralDateText(date) : QString());
    SizeText->setText(SizeDisplayText(m_engine.FileSize(path), hex()));
    const int type = m_engine.DetectFileType(path);
    TypeText->setText(m_engine.FileTypeName(type));
    {
        const QScopedValueRollback rule(m_rule, true);
        LoadFileAs->setCurrentIndex(type);
    }
    LoadFileAs_Click();
}

// --- Rules of the options ---------------------------------------------------------------------

void frmBufferLoad::LoadFileAs_Click()
{
    if (FileNameText->text().isEmpty())
        return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{LoadFileAs, lblLoadFileAs, fraLoadOptions, LoadEntireFile, ClearBuf,
                                         AutoAddrLoad, DefaultValText, lblDefaultValText, BufAddrLoad, lblBufAddrLoad})
        w->setEnabled(true);
    const int index = LoadFileAs->currentIndex();
    const QScopedValueRollback rule(m_rule, true);
    if (index >= 0 && m_engine.FileTypeHasAddresses(index)) {
        LoadEntireFile_Click();
    } else {
        LoadEntireFile->setChecked(true);
        LoadEntireFile_Click();
        LowAddrLoad->setText(QStringLiteral("0"));
        HighAddrLoad->setText(maxAddressText());
        for (QWidget* w :
             std::initializer_list<QWidget*>{LowAddrLoad, lblLowAddrLoad, HighAddrLoad, lblHighAddrLoad, LoadEntireFile,
                                             ClearBuf, AutoAddrLoad, BufAddrLoad, lblBufAddrLoad})
            w->setEnabled(false);
    }
}

void frmBufferLoad::LoadEntireFile_Click()
{
    const QScopedValueRollback rule(m_rule, true);
    if (LoadEntireFile->isChecked()) {
        // The two never stay checked together.
        AutoAddrLoad->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{LowAddrLoad, lblLowAddrLoad, HighAddrLoad, lblHighAddrLoad,
                                                          BufAddrLoad, lblBufAddrLoad})
            w->setEnabled(false);
        LowAddrLoad->setText(QStringLiteral("0"));
        HighAddrLoad->setText(maxAddressText());
        BufAddrLoad->setText(QStringLiteral("0"));
        m_lastLow = 0;
        m_lastHigh = kMaxLoadAddress;
        m_lastBuf = 0;
    } else {
        AutoAddrLoad_Click();
        BufAddrLoad->setEnabled(true);
        lblBufAddrLoad->setEnabled(true);
    }
}

void frmBufferLoad::AutoAddrLoad_Click()
{
    const QScopedValueRollback rule(m_rule, true);
    HighAddrLoad->setEnabled(true);
    lblHighAddrLoad->setEnabled(true);
    if (AutoAddrLoad->isChecked()) {
        if (LoadEntireFile->isChecked()) {
            LoadEntireFile->setChecked(false);
            BufAddrLoad->setEnabled(true);
            lblBufAddrLoad->setEnabled(true);
        }
        const quint32 low = quint32(m_engine.AutoLowAddressValue());
        LowAddrLoad->setText(hex() ? AddressText(low, true) : m_engine.UnsignedToText(low));
        m_lastLow = low;
        LowAddrLoad->setEnabled(false);
        lblLowAddrLoad->setEnabled(false);
    } else {
        LowAddrLoad->setEnabled(true);
        lblLowAddrLoad->setEnabled(true);
    }
}

// --- Validation of typed numbers -------------------------------------------------------------

QString frmBufferLoad::addressText(quint32 value) const
{
    return hex() ? AddressText(value, true) : m_engine.UnsignedToText(value);
}

void frmBufferLoad::AddressChanged(QLineEdit* field, quint32& lastAccepted)
{
    if (m_rule)
        return;
    TypedNumberRule rule;
    rule.judgeDecimal = [this](const QString& text, qint64& value) {
        if (m_engine.IsDecimalText(text)) {
            const quint32 typed = m_engine.TextToUnsigned(text);
            if (m_engine.UnsignedGreater(typed, kMaxLoadAddress))
                return DecimalEntry::OutOfRange;
            value = typed;
            return DecimalEntry::Accepted;
        }
        // A number, but more than 32 bits hold.
        return AllDecimalDigits(text) ? DecimalEntry::OutOfRange : DecimalEntry::NotDecimal;
    };
    rule.decimalRangeText = QStringLiteral("You must enter a value between 0 and 4294967295");
    if (const auto value =
            checkTypedNumber(m_engine, field->text(), hex(), rule, [&] { field->setText(addressText(lastAccepted)); }))
        lastAccepted = quint32(*value);
}

void frmBufferLoad::DefaultValueChanged()
{
    if (m_rule)
        return;
    TypedNumberRule rule;
    rule.judgeDecimal = [this](const QString& text, qint64& value) {
        if (!m_engine.IsDecimalText(text) && !AllDecimalDigits(text))
            return DecimalEntry::NotDecimal;
        const bool fits = m_engine.IsDecimalText(text) && m_engine.TextToUnsigned(text) <= 255;
        if (!fits)
            return DecimalEntry::OutOfRange;
        value = m_engine.TextToUnsigned(text);
        return DecimalEntry::Accepted;
    };
    rule.decimalRangeText = QStringLiteral("You must enter a value between 0 and 255");
    rule.hexLimit = 255;
    rule.hexRangeText = QStringLiteral("You must enter a value between 0 and FF");
    const bool h = hex();
    if (const auto value = checkTypedNumber(m_engine, DefaultValText->currentText(), h, rule, [&] {
            DefaultValText->setEditText(AddressText(quint32(m_lastDefault), h));
        }))
        m_lastDefault = int(*value);
}

int frmBufferLoad::defaultValue() const
{
    const QString text = DefaultValText->currentText().trimmed();
    if (text.isEmpty())
        return m_lastDefault;
    const qint64 value = hex() ? HexTextToLong(QStringLiteral("&H") + text) : text.toLongLong();
    return int(value & 0xFF);
}

// --- Buttons ------------------------------------------------------------------------------------

std::optional<LoadOutcome> frmBufferLoad::run()
{
    m_outcome.reset();
    runModal(*this);
    return m_outcome;
}

void frmBufferLoad::cmdApply_Click()
{
    ProgrammerClass& data = m_settings;
    data.lngDefBufVal = defaultValue();
    m_engine.DefaultBufferValue(data.lngDefBufVal);
    m_engine.IntelWordAddress(optWord->isChecked());
}

void frmBufferLoad::cmdOK_Click()
{
    ProgrammerClass& data = m_settings;
    const QString path = FileNameText->text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("You must select a valid file!"), QStringLiteral("File Name Error"),
                    PromptIcon::Error);
        return;
    }
    struct WordAddress {
        frmBufferLoad* dialog;
        // Whatever happens from here on, the engine learns BYTE or WORD.
        ~WordAddress() { dialog->m_engine.IntelWordAddress(dialog->optWord->isChecked()); }
    } wordAddress{this};

    const bool h = hex();
    auto read = [&](QLineEdit* field, quint32 last) -> quint32 {
        const QString text = field->text().trimmed();
        if (text.isEmpty())
            return last;
        return h ? quint32(HexTextToLong(QStringLiteral("&H") + text)) : m_engine.TextToUnsigned(text);
    };
    const quint32 low = read(LowAddrLoad, m_lastLow);
    const quint32 high = read(HighAddrLoad, m_lastHigh);
    const quint32 buf = BufAddrLoad->text().trimmed().isEmpty()
        ? m_lastBuf
        : (h ? quint32(HexTextToLong(QStringLiteral("&H") + BufAddrLoad->text().trimmed()))
             : quint32(BufAddrLoad->text().trimmed().toULongLong()));
    if (!AutoAddrLoad->isChecked() && m_engine.UnsignedGreater(low, high)) {
        showMessage(
            QStringLiteral("The lowest address is larger than the highest address! Please check the configuration!"),
            QStringLiteral("Configuration Error"), PromptIcon::Error);
        return;
    }
    const int format = LoadFileAs->currentIndex();
    if (format >= 0 && m_engine.FileTypeHasAddresses(format)) {
        data.lngLowAddrLoad = low;
        data.lngHighAddrLoad = high;
        data.lngBufLoadAddr = int(buf);
        if (AutoAddrLoad->isChecked()) {
            m_engine.AutoLowAddressEnabled(true);
            int first = 0, last = 0;
            m_engine.ReadAutoAddressRange(first, last); // results not used
        } else {
            m_engine.AutoLowAddressEnabled(false);
        }
        data.blnAutoLowAddr = AutoAddrLoad->isChecked();
        data.blnClearLoad = ClearBuf->isChecked();
        data.blnLoadEntireFile = LoadEntireFile->isChecked();
    }

    cmdApply_Click();
    m_engine.Radix(h ? 1 : 0);
    data.udtRadix = h ? 1 : 0;
    StoreDataFilePath(data, path);
    m_host.setBufferDirty(false);
    m_outcome = LoadOutcome{format};
    data.blnBufferEmpty = false;
    data.blnFileLoaded = true;
    accept();
}

void frmBufferLoad::cmdCancel_Click()
{
    reject();
}
