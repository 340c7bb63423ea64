#include "SerializationFrm.h"

#include "DialogWidgets.h"
#include "ModuleHelpers.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SerializationDialog.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kFileLength = 120;
constexpr int kAddressLength = 10;
constexpr int kSerialLength = 32;

QLineEdit* limitedField(QWidget* parent, const char* name, int length, const QString& toolTip)
{
    QLineEdit* field = editField(parent, name);
    field->setMaxLength(length);
    field->setToolTip(toolTip);
    return field;
}

QPushButton* browseButton(QWidget* parent, const char* name, const QString& toolTip)
{
    QPushButton* b = button(QStringLiteral("Browse ..."), parent, name);
    b->setToolTip(toolTip);
    return b;
}

} // namespace

QString SerializationProgramFile(const QString& program)
{
    const QString text = program.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        const int close = text.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

QDialog* OpenSerializationDialog(ProgrammerEngine& engine, int serialTypeDefault, bool isConcurrent, QWidget* owner)
{
    auto* dialog = new SerializationFrm(engine, isConcurrent, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SelectKind(serialTypeDefault);
    dialog->setModal(false);
    dialog->show();
    return dialog;
}

SerializationFrm::SerializationFrm(ProgrammerEngine& engine, bool isConcurrent, QWidget* parent)
    : QDialog(parent)
    , IsConcurrent(isConcurrent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("SerializationFrm"));
    setWindowTitle(QStringLiteral("Serialization"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CreateControls();
    Form_Load();
}

void SerializationFrm::CreateControls()
{
    fraSerialType = new QGroupBox(QStringLiteral("Serialization Type"), this);
    fraSerialType->setObjectName(QStringLiteral("fraSerialType"));
    optNone = radioButton(QStringLiteral("None"), fraSerialType, "optNone");
    optNone->setToolTip(QStringLiteral("No serialization"));
    optSimple = radioButton(QStringLiteral("Simple"), fraSerialType, "optSimple");
    optSimple->setToolTip(QStringLiteral("Simple linear serialization with out serialization program."));
    optComplex = radioButton(QStringLiteral("Complex"), fraSerialType, "optComplex");
    optComplex->setToolTip(QStringLiteral("Uses serialization program or more complex selection."));
    auto* typeLayout = new QHBoxLayout(fraSerialType);
    typeLayout->addWidget(optNone);
    typeLayout->addWidget(optSimple);
    typeLayout->addWidget(optComplex);

    lblDataFile = plainLabel(QStringLiteral("Serialization Data File"), this, "lblDataFile");
    Serial_DataFile = limitedField(this, "Serial_DataFile", kFileLength,
                                   QStringLiteral("Contains all information on serial numbers."));
    BrowseData = browseButton(this, "BrowseData", QStringLiteral("Look for serialization file."));
    lblLogFile = plainLabel(QStringLiteral("Serializaton Log File"), this, "lblLogFile");
    SerialLogFile =
        limitedField(this, "SerialLogFile", kFileLength,
                     QStringLiteral("A list of all serial numbers used and whether used on passed or failed device."));
    BrowseLog = browseButton(this, "BrowseLog", QStringLiteral("Look for serialization log file"));

    fraActions = new QGroupBox(QStringLiteral("Actions"), this);
    fraActions->setObjectName(QStringLiteral("fraActions"));
    VerifySerNum = checkBox(QStringLiteral("Verify Serial Number"), fraActions, "VerifySerNum");
    VerifySerNum->setToolTip(QStringLiteral("Verify serial number turned on."));
    Attempt_Retry = checkBox(QStringLiteral("Attempt Retry of Failed Serial Numbers"), fraActions, "Attempt_Retry");
    Attempt_Retry->setToolTip(QStringLiteral("For use when used on a failed chip, to reuse serial number."));
    auto* actionsLayout = new QVBoxLayout(fraActions);
    actionsLayout->addWidget(VerifySerNum);
    actionsLayout->addWidget(Attempt_Retry);

    fraSimple = new QGroupBox(QStringLiteral("Simple Serialization"), this);
    fraSimple->setObjectName(QStringLiteral("fraSimple"));
    Buffer_Address = limitedField(fraSimple, "Buffer_Address", kAddressLength,
                                  QStringLiteral("Specify location for starting serialization."));
    SerialNumSizeCombo = comboBox(fraSimple, "SerialNumSizeCombo", QStringLiteral("Size of numbering 1-8 bytes."));
    Bytes2SkipCombo = comboBox(fraSimple, "Bytes2SkipCombo", QStringLiteral("Specify none or every other."));
    ByteOrderCombo =
        comboBox(fraSimple, "ByteOrderCombo", QStringLiteral("Forward or reverse - specifies write bytes in."));
    fraRadix = new QGroupBox(QStringLiteral("Radix"), fraSimple);
    fraRadix->setObjectName(QStringLiteral("fraRadix"));
    fraRadix->setToolTip(QStringLiteral("Specification of how serial number and address will be displayed."));
    optHex = radioButton(QStringLiteral("Hex"), fraRadix, "optHex");
    optDecimal = radioButton(QStringLiteral("Decimal"), fraRadix, "optDecimal");
    auto* radixLayout = new QHBoxLayout(fraRadix);
    radixLayout->addWidget(optDecimal);
    radixLayout->addWidget(optHex);
    auto* simpleLayout = new QGridLayout(fraSimple);
    simpleLayout->addWidget(plainLabel(QStringLiteral("Buffer Address for Serial Number"), fraSimple), 0, 0);
    simpleLayout->addWidget(Buffer_Address, 0, 1);
    simpleLayout->addWidget(plainLabel(QStringLiteral("Serial Number Size"), fraSimple), 1, 0);
    simpleLayout->addWidget(SerialNumSizeCombo, 1, 1);
    simpleLayout->addWidget(plainLabel(QStringLiteral("Buffer Bytes to Skip"), fraSimple), 2, 0);
    simpleLayout->addWidget(Bytes2SkipCombo, 2, 1);
    simpleLayout->addWidget(plainLabel(QStringLiteral("Byte Order"), fraSimple), 3, 0);
    simpleLayout->addWidget(ByteOrderCombo, 3, 1);
    simpleLayout->addWidget(fraRadix, 4, 0, 1, 2);

    fraComplex = new QGroupBox(QStringLiteral("Complex Serialization"), this);
    fraComplex->setObjectName(QStringLiteral("fraComplex"));
    SerializeProgram = limitedField(fraComplex, "SerializeProgram", kFileLength,
                                    QStringLiteral("Implement an outside source/file for serialization."));
    BrowseProgram = browseButton(fraComplex, "BrowseProgram", QStringLiteral("Look for serialization program file."));
    First_Ser_Num = limitedField(fraComplex, "First_Ser_Num", kSerialLength,
                                 QStringLiteral("User specify starting serial number."));
    Last_Ser_Num = limitedField(fraComplex, "Last_Ser_Num", kSerialLength, QStringLiteral("Ending serial number."));
    CompatModeCombo =
        comboBox(fraComplex, "CompatModeCombo",
                 QStringLiteral("Compatibility functionality with competitor's serialization process and numbering."));
    auto* complexLayout = new QGridLayout(fraComplex);
    complexLayout->addWidget(plainLabel(QStringLiteral("Serialization Program"), fraComplex), 0, 0);
    complexLayout->addWidget(SerializeProgram, 0, 1);
    complexLayout->addWidget(BrowseProgram, 0, 2);
    complexLayout->addWidget(plainLabel(QStringLiteral("First Serial Number"), fraComplex), 1, 0);
    complexLayout->addWidget(First_Ser_Num, 1, 1);
    complexLayout->addWidget(plainLabel(QStringLiteral("Last Serial Number"), fraComplex), 2, 0);
    complexLayout->addWidget(Last_Ser_Num, 2, 1);
    complexLayout->addWidget(plainLabel(QStringLiteral("Compatibility Mode"), fraComplex), 3, 0);
    complexLayout->addWidget(CompatModeCombo, 3, 1);

    OK = button(QStringLiteral("OK"), this, "OK");
    Cancel = button(QStringLiteral("Cancel"), this, "Cancel");
    OK2 = button(QStringLiteral("OK"), this, "OK2");
    Cancel2 = button(QStringLiteral("Cancel"), this, "Cancel2");

    auto* files = new QGridLayout;
    files->addWidget(lblDataFile, 0, 0);
    files->addWidget(Serial_DataFile, 0, 1);
    files->addWidget(BrowseData, 0, 2);
    files->addWidget(lblLogFile, 1, 0);
    files->addWidget(SerialLogFile, 1, 1);
    files->addWidget(BrowseLog, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OK, Cancel, OK2, Cancel2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSerialType);
    layout->addLayout(files);
    layout->addWidget(fraActions);
    layout->addWidget(fraSimple);
    layout->addWidget(fraComplex);
    layout->addStretch();
    layout->addLayout(buttons);

    QWidget* order[] = {
        optNone,      optSimple,        optComplex,     Serial_DataFile,    BrowseData,      SerialLogFile,  BrowseLog,
        VerifySerNum, Attempt_Retry,    Buffer_Address, SerialNumSizeCombo, Bytes2SkipCombo, ByteOrderCombo, optHex,
        optDecimal,   SerializeProgram, BrowseProgram,  First_Ser_Num,      Last_Ser_Num,    CompatModeCombo};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    const auto onChecked = [this](QRadioButton* option, void (SerializationFrm::*procedure)()) {
        connect(option, &QRadioButton::toggled, this, [this, procedure](bool on) {
            if (on && !m_loading)
                (this->*procedure)();
        });
    };
    onChecked(optNone, &SerializationFrm::optNone_Click);
    onChecked(optSimple, &SerializationFrm::optSimple_Click);
    onChecked(optComplex, &SerializationFrm::optComplex_Click);
    onChecked(optHex, &SerializationFrm::optHex_Click);
    onChecked(optDecimal, &SerializationFrm::optDecimal_Click);
    // Typed names become the stored ones; while the dialog fills itself the stored ones stay.
    connect(Serial_DataFile, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading)
            Serial_DataFile->setText(Serial_File);
        else
            Serial_File = text;
    });
    connect(SerialLogFile, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading)
            SerialLogFile->setText(Serial_Log_File);
        else
            Serial_Log_File = text;
    });
    connect(SerializeProgram, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_loading)
            SerializeProgram->setText(SerialProgram);
        else
            SerialProgram = text;
    });
    connect(BrowseData, &QPushButton::clicked, this, &SerializationFrm::BrowseData_Click);
    connect(BrowseLog, &QPushButton::clicked, this, &SerializationFrm::BrowseLog_Click);
    connect(BrowseProgram, &QPushButton::clicked, this, &SerializationFrm::BrowseProgram_Click);
    connect(OK, &QPushButton::clicked, this, &SerializationFrm::OK_Click);
    connect(OK2, &QPushButton::clicked, this, &SerializationFrm::OK2_Click);
    connect(Cancel, &QPushButton::clicked, this, &SerializationFrm::Cancel_Click);
    connect(Cancel2, &QPushButton::clicked, this, &SerializationFrm::Cancel_Click);
}

void SerializationFrm::Form_Load()
{
    m_loading = true;
    ProgrammerEngine& engine = m_engine;
    Serial_File = engine.SerialDataFile();
    Serial_DataFile->setText(Serial_File);
    Serial_Log_File = IsConcurrent ? engine.SerialLogFile() : QString();
    SerialLogFile->setText(Serial_Log_File);
    Buffer_Address->setText(QStringLiteral("0"));
    const bool hex = engine.SerialRadix() == 1;
    optHex->setChecked(hex);
    optDecimal->setChecked(!hex);
    const qint64 address = engine.SerialBufferAddress().trimmed().toLongLong();
    Buffer_Address->setText(hex ? QString::number(address, 16).toUpper() : QString::number(address));
    VerifySerNum->setChecked(engine.VerifySerialNumber());
    Attempt_Retry->setChecked(IsConcurrent && engine.SerialRetryFailed());

    SerialNumSizeCombo->addItems({QStringLiteral("None"), QStringLiteral("1 Byte"), QStringLiteral("2 Bytes"),
                                  QStringLiteral("3 Bytes"), QStringLiteral("4 Bytes"), QStringLiteral("5 Bytes"),
                                  QStringLiteral("6 Bytes")});
    Bytes2SkipCombo->addItems({QStringLiteral("None"), QStringLiteral("Every Other")});
    ByteOrderCombo->addItems({QStringLiteral("Reverse"), QStringLiteral("Forward")});
    CompatModeCombo->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});
    const auto select = [](QComboBox* list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    };
    select(SerialNumSizeCombo, engine.SerialNumberSizeIndex());
    select(Bytes2SkipCombo, engine.SerialBytesToSkip());
    select(ByteOrderCombo, engine.SerialByteOrder());
    select(CompatModeCombo, engine.SerialCompatMode());

    SerialProgram = engine.SerialProgram();
    SerializeProgram->setText(SerialProgram);
    First_Ser_Num->setText(engine.FirstSerialNumber());
    Last_Ser_Num->setText(engine.LastSerialNumber());
    m_loading = false;
}

void SerializationFrm::SelectKind(int serialTypeDefault)
{
    QRadioButton* option = serialTypeDefault == 0 ? optSimple : serialTypeDefault == 1 ? optComplex : optNone;
    m_loading = true;
    option->setChecked(true);
    m_loading = false;
    if (option == optSimple)
        optSimple_Click();
    else if (option == optComplex)
        optComplex_Click();
    else
        optNone_Click();
}

void SerializationFrm::ShowLayout(bool detailed, bool complex)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblDataFile, Serial_DataFile, BrowseData, lblLogFile,
                                                      SerialLogFile, BrowseLog, fraActions, OK, Cancel})
        w->setVisible(detailed);
    fraSimple->setVisible(detailed && !complex);
    fraComplex->setVisible(detailed && complex);
    OK2->setVisible(!detailed);
    Cancel2->setVisible(!detailed);
    // The log file and retries belong to programmers with several sites.
    for (QWidget* w : std::initializer_list<QWidget*>{lblLogFile, SerialLogFile, BrowseLog, Attempt_Retry})
        w->setEnabled(IsConcurrent);
    (detailed ? OK : OK2)->setDefault(true);
    (detailed ? OK2 : OK)->setDefault(false);
    if (detailed)
        resize(Twips::toPixels(7000), Twips::toPixels(6525));
    else
        resize(width(), Twips::toPixels(1900));
}

void SerializationFrm::optNone_Click()
{
    ShowLayout(false, false);
}

void SerializationFrm::optSimple_Click()
{
    SerialType = IsConcurrent ? 1 : 0;
    ShowLayout(true, false);
}

void SerializationFrm::optComplex_Click()
{
    SerialType = IsConcurrent ? 3 : 2;
    ShowLayout(true, true);
}

void SerializationFrm::BrowseData_Click()
{
    const QString path = Prompter::instance().openFileName(QStringLiteral("Serialization Data File"), QDir::homePath(),
                                                           QStringLiteral("Data Files (*.dat);;All Files (*)"));
    // A chosen path replaces the stored one; the field holds at most 120 characters of it.
    const QString stored = path.isEmpty() ? Serial_File : path;
    Serial_DataFile->setText(stored);
    Serial_File = stored;
}

void SerializationFrm::BrowseLog_Click()
{
    const QString path = Prompter::instance().openFileName(QStringLiteral("Serialization Log File"), QDir::homePath(),
                                                           QStringLiteral("Log Files (*.log);;All Files (*)"));
    // A chosen path replaces the stored one; the field holds at most 120 characters of it.
    const QString stored = path.isEmpty() ? Serial_Log_File : path;
    SerialLogFile->setText(stored);
    Serial_Log_File = stored;
}

void SerializationFrm::BrowseProgram_Click()
{
    const QString path = Prompter::instance().openFileName(QStringLiteral("Serialization Program"), QDir::homePath(),
                                                           QStringLiteral("Executable Files (*)"));
    // A chosen path replaces the stored one; the field holds at most 120 characters of it.
    const QString stored = path.isEmpty() ? SerialProgram : path;
    SerializeProgram->setText(stored);
    SerialProgram = stored;
}

bool SerializationFrm::hexRadix() const
{
    return optHex->isChecked();
}

void SerializationFrm::optHex_Click()
{
    const QString text = Buffer_Address->text().trimmed();
    bool ok = m_engine.IsDecimalText(text);
    const qint64 value = ok ? text.toLongLong(&ok) : 0;
    if (!ok) {
        refuse(QStringLiteral("Illegal charactor! Please check the settings."), Buffer_Address,
               QStringLiteral("Radix"));
        return;
    }
    Buffer_Address->setText(QString::number(value, 16).toUpper());
}

void SerializationFrm::optDecimal_Click()
{
    const QString text = Buffer_Address->text().trimmed();
    if (!m_engine.IsHexText(text)) {
        refuse(QStringLiteral("Illegal charactor! Please check the settings."), Buffer_Address,
               QStringLiteral("Radix"));
        return;
    }
    Buffer_Address->setText(QString::number(HexTextToLong(QStringLiteral("&H") + text)));
}

void SerializationFrm::refuse(const QString& text, QLineEdit* field, const QString& title)
{
    // The radix box carries the error icon; the other checks show plain boxes.
    showMessage(text, title, title == QLatin1String("Radix") ? PromptIcon::Error : PromptIcon::None);
    field->setFocus();
    if (title == QLatin1String("Radix"))
        field->selectAll();
}

void SerializationFrm::OK_Click()
{
    const QString address = Buffer_Address->text().trimmed();
    const bool hex = hexRadix();
    if (hex ? !m_engine.IsHexText(address) : !m_engine.IsDecimalText(address)) {
        Buffer_Address->clear();
        refuse(hex ? QStringLiteral("The value entered is not a Valid optHex value, Please enter a new value.")
                   : QStringLiteral("The Value Entered is not a Valid Decimal value, Please enter a new value."),
               Buffer_Address);
        return;
    }
    if (SerialType == 2 || SerialType == 3) {
        if (Serial_File.isEmpty())
            return refuse(QStringLiteral("Error, You must enter a Serialization Data File."), Serial_DataFile);
        if (Serial_Log_File.isEmpty() && SerialLogFile->isEnabled())
            return refuse(QStringLiteral("Error, You must enter a Serialization Log File."), SerialLogFile);
        if (SerialProgram.trimmed().isEmpty())
            return refuse(QStringLiteral("Error, You must enter a Serialization Program File."), SerializeProgram);
        if (!QFileInfo(SerializationProgramFile(SerialProgram)).isFile())
            return refuse(QStringLiteral("Error, You must enter an existing Serialization Program File."),
                          SerializeProgram);
        if (First_Ser_Num->text().isEmpty())
            return refuse(QStringLiteral("Error, You must enter a starting serial number."), First_Ser_Num);
        if (Last_Ser_Num->text().isEmpty())
            return refuse(QStringLiteral("Error, You must enter a last serial number."), Last_Ser_Num);
    }
    const QString plainTitle = QApplication::applicationName();
    if (Serial_File.size() > kFileLength)
        return refuse(QStringLiteral("Error, The Maximum character input for the Serialization File is 120."),
                      Serial_DataFile, plainTitle);
    if (Serial_Log_File.size() > kFileLength)
        return refuse(QStringLiteral("Error, The Maximum character input for the Serialization LogFile is 120."),
                      SerialLogFile, plainTitle);
    if (SerialProgram.size() > kFileLength)
        return refuse(QStringLiteral("Error, The Maximum character input for the Serialization Program is 120."),
                      SerializeProgram, plainTitle);

    const int result = m_engine.SetSerialization(
        SerialType, SerialNumSizeCombo->currentIndex(), Serial_File, address, Bytes2SkipCombo->currentIndex(),
        ByteOrderCombo->currentIndex(), VerifySerNum->isChecked(), IsConcurrent ? Serial_Log_File : QString(),
        IsConcurrent && Attempt_Retry->isChecked(), hex ? 1 : 0, First_Ser_Num->text(), Last_Ser_Num->text(),
        SerialProgram, CompatModeCombo->currentIndex());
    if (result != 0)
        showMessage(QStringLiteral("Error in Serialization Process. Please Contact Customer Support"),
                    QStringLiteral("SEVERE"), PromptIcon::None);
    else
        m_engine.VerifySerialNumber(VerifySerNum->isChecked());
    accept();
}

void SerializationFrm::OK2_Click()
{
    m_engine.ClearSerialization();
    accept();
}

void SerializationFrm::Cancel_Click()
{
    reject();
}
