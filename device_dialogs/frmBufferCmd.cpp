#include "frmBufferCmd.h"

#include "BufferOrigin.h"
#include "DataPatternHost.h"
#include "DataPatternText.h"
#include "DialogWidgets.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "frmBufferLoad.h"
#include "frmBufferSave.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

frmBufferCmd::frmBufferCmd(ProgrammerEngine& engine, ProgrammerClass& settings, DataPatternHost& host,
                           std::function<QVariant()> viewBuffer, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
    , m_viewBuffer(std::move(viewBuffer))
{
    setObjectName(QStringLiteral("frmBufferCmd"));
    setWindowTitle(QStringLiteral("Data Pattern"));
    // No system menu: the dialog ends through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    CreateControls();

    m_savedChecksumType = m_engine.ChecksumType();
    m_savedChecksumMethod = m_engine.ChecksumMethod();
    ReadRadix();
    {
        const QScopedValueRollback filling(m_filling, true);
        CSumMethod->addItem(QStringLiteral("8  Bits"));
        CSumMethod->addItem(QStringLiteral("16 Bits"));
        CSumMethod->setCurrentIndex(m_engine.ChecksumMethod() == 1 ? 1 : 0);
        CSumType->addItem(QStringLiteral("Buffer"));
        CSumType->addItem(QStringLiteral("Device"));
        CSumType->addItem(QStringLiteral("Compatibility"));
    }
    if (m_engine.CompatibilityChecksumAvailable()) {
        const QScopedValueRollback filling(m_filling, true);
        const int type = m_engine.ChecksumType();
        CSumType->setCurrentIndex(type >= 0 && type <= 2 ? type : 1);
    } else {
        // Only the device checksum exists here.
        CSumType->setCurrentIndex(1);
        m_engine.ChecksumType(1);
        CSumType->setEnabled(false);
    }
    InitFileInfo();
}

void frmBufferCmd::CreateControls()
{
    auto* fraContents = new QGroupBox(QStringLiteral("Current Buffer Contents"), this);
    fraContents->setObjectName(QStringLiteral("fraContents"));
    FileNameText = readOnlyField(fraContents, "FileNameText");
    DateText = readOnlyField(fraContents, "DateText");
    SizeText = readOnlyField(fraContents, "SizeText");
    TypeText = readOnlyField(fraContents, "TypeText");
    CheckSumText = readOnlyField(fraContents, "CheckSumText");
    lblCSum = plainLabel(QStringLiteral("CSUM:"), fraContents, "lblCSum");
    auto* contents = new QGridLayout(fraContents);
    contents->addWidget(plainLabel(QStringLiteral("Pattern:"), fraContents), 0, 0);
    contents->addWidget(FileNameText, 0, 1, 1, 3);
    contents->addWidget(plainLabel(QStringLiteral("Date:"), fraContents), 1, 0);
    contents->addWidget(DateText, 1, 1);
    contents->addWidget(plainLabel(QStringLiteral("Size:"), fraContents), 1, 2);
    contents->addWidget(SizeText, 1, 3);
    contents->addWidget(plainLabel(QStringLiteral("Type:"), fraContents), 2, 0);
    contents->addWidget(TypeText, 2, 1);
    contents->addWidget(lblCSum, 2, 2);
    contents->addWidget(CheckSumText, 2, 3);

    auto* fraCheckSum = new QGroupBox(QStringLiteral("Check Sum Options"), this);
    fraCheckSum->setObjectName(QStringLiteral("fraCheckSum"));
    lblCheckSum = plainLabel(QStringLiteral("Check Sum:"), fraCheckSum, "lblCheckSum");
    CSumMethod = comboBox(fraCheckSum, "CSumMethod", QStringLiteral("Select the Check Sum Method"));
    CSumType = comboBox(fraCheckSum, "CSumType", QStringLiteral("Select the Check Sum Mode"));
    auto* sums = new QHBoxLayout(fraCheckSum);
    sums->addWidget(lblCheckSum);
    sums->addWidget(CSumMethod);
    sums->addWidget(CSumType);

    QGroupBox* fraDisplay = displayFormatFrame(this, optDecimal, optHexadecimal);

    cmdOpen = button(QStringLiteral("O&pen"), this, "cmdOpen");
    cmdEdit = button(QStringLiteral("&Edit"), this, "cmdEdit");
    cmdSave = button(QStringLiteral("&Save"), this, "cmdSave");
    cmdClear = button(QStringLiteral("C&lear"), this, "cmdClear");
    cmdOK = button(QStringLiteral("&OK"), this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = button(QStringLiteral("&Cancel"), this, "cmdCancel");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdOpen, cmdEdit, cmdSave, cmdClear})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* options = new QHBoxLayout;
    options->addWidget(fraCheckSum, 1);
    options->addWidget(fraDisplay);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraContents);
    layout->addLayout(options);
    layout->addLayout(buttons);

    connectUnlessBusy(CSumMethod, &QComboBox::currentIndexChanged, this, m_filling, &frmBufferCmd::CSumMethod_Click);
    connectUnlessBusy(CSumType, &QComboBox::currentIndexChanged, this, m_filling, &frmBufferCmd::CSumType_Click);
    connectUnlessBusy(optHexadecimal, &QRadioButton::toggled, this, m_filling, &frmBufferCmd::optRadix_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &frmBufferCmd::cmdOpen_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmBufferCmd::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmBufferCmd::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmBufferCmd::cmdClear_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBufferCmd::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBufferCmd::cmdCancel_Click);
}

DataPatternStep frmBufferCmd::run()
{
    m_step = {};
    runModal(*this);
    return m_step;
}

void frmBufferCmd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    InitFileInfo();
}

QString frmBufferCmd::originDateText() const
{
    return GeneralDateText(m_host.bufferOrigin().BufferOriginDate);
}

bool frmBufferCmd::hex() const
{
    return optHexadecimal->isChecked();
}

void frmBufferCmd::ReadRadix()
{
    const QScopedValueRollback filling(m_filling, true);
    const bool h = m_engine.Radix() == 1;
    optHexadecimal->setChecked(h);
    optDecimal->setChecked(!h);
}

void frmBufferCmd::CommitRadix()
{
    const int radix = hex() ? 1 : 0;
    m_engine.Radix(radix);
    m_settings.udtRadix = radix;
}

void frmBufferCmd::showNumbers()
{
    SizeText->setText(SizeDisplayText(m_engine.BufferSize(), hex()));
    CheckSumText->setText(ChecksumDisplayText(m_engine.BufferChecksum(), hex()));
}

// --- Information fields ----------------------------------------------------------------------

void frmBufferCmd::InitFileInfo()
{
    if (m_settings.blnFileLoaded) {
        ShowFileInfo();
        return;
    }
    for (QLineEdit* field : {FileNameText, DateText, SizeText, TypeText, CheckSumText})
        field->clear();
    lblCSum->setVisible(false);
    CheckSumText->setVisible(false);
    CSumMethod->setEnabled(false);
    CSumType->setEnabled(false);
    lblCheckSum->setEnabled(false);
    const int size = m_engine.BufferSize();
    if (size > 0) {
        // Data that came from no file (a device read).
        showNumbers();
        FileNameText->setText(m_host.bufferOrigin().BufferOriginName);
        DateText->setText(originDateText());
        lblCSum->setVisible(true);
        CheckSumText->setVisible(true);
        CSumMethod->setEnabled(true);
        CSumType->setEnabled(m_engine.CompatibilityChecksumAvailable());
        lblCheckSum->setEnabled(true);
    }
    cmdSave->setEnabled(size > 0);
    m_host.setBufferDirty(false);
    RefreshProgramWindow();
}

void frmBufferCmd::ShowFileInfo()
{
    if (m_inFileInfo)
        return;
    m_inFileInfo = true;
    const QString path = JoinDataFilePath(m_settings.strFilePath, m_settings.strFileName);
    if (m_host.bufferDirty()) {
        FileNameText->setText(EditedPatternName(m_host.bufferOrigin(), path));
        DateText->setText(m_engine.BufferSize() != 0 ? originDateText() : QString());
        TypeText->clear();
    } else {
        FileNameText->setText(path);
        const QDateTime date = m_engine.FileDate(path);
        DateText->setText(date.isValid() ? GeneralDateText(date) : QString());
        TypeText->setText(m_engine.FileTypeName(m_engine.DetectFileType(path)));
        m_host.bufferOrigin().BufferType(m_settings.strFileName, date.isValid() ? date : QDateTime::currentDateTime(),
                                         BufferOrigin::FileLoaded);
    }
    showNumbers();
    for (QWidget* w : std::initializer_list<QWidget*>{CSumMethod, lblCSum, CheckSumText, lblCheckSum}) {
        w->setEnabled(true);
        w->setVisible(true);
    }
    // The type list stays fixed to "Device" where nothing else exists.
    CSumType->setEnabled(m_engine.CompatibilityChecksumAvailable());
    cmdSave->setEnabled(true);
    m_inFileInfo = false;
}

void frmBufferCmd::RefreshProgramWindow()
{
    m_settings.lngFileCSum = int(m_engine.BufferChecksum());
    m_settings.lngFileSize = m_engine.BufferSize();
    const int engineRadix = m_engine.Radix();
    {
        // The lines show the dialog's number format while it is open.
        const QScopedValueRollback radix(m_settings.udtRadix, hex() ? 1 : 0);
        m_host.RefreshProgramWindow();
    }
    m_engine.Radix(engineRadix);
}

// --- Options -----------------------------------------------------------------------------------

void frmBufferCmd::CSumMethod_Click()
{
    m_engine.ChecksumMethod(CSumMethod->currentIndex());
    CheckSumText->setText(ChecksumDisplayText(m_engine.BufferChecksum(), hex()));
    RefreshProgramWindow();
}

void frmBufferCmd::CSumType_Click()
{
    m_engine.ChecksumType(CSumType->currentIndex());
    CheckSumText->setText(ChecksumDisplayText(m_engine.BufferChecksum(), hex()));
    RefreshProgramWindow();
}

void frmBufferCmd::optRadix_Click()
{
    if (m_engine.BufferSize() > 0 || m_settings.blnFileLoaded)
        showNumbers();
    RefreshProgramWindow();
}

// --- Buttons -------------------------------------------------------------------------------------

void frmBufferCmd::cmdClear_Click()
{
    int clear = 10;
    m_engine.RunOperation(clear, false, false);
    m_settings.blnBufferEmpty = true;
    m_settings.blnFileLoaded = false;
    m_host.setBufferDirty(false);
    m_host.bufferOrigin().BufferType(QString(), QDateTime::currentDateTime(), BufferOrigin::Cleared);
    InitFileInfo();
}

void frmBufferCmd::cmdEdit_Click()
{
    CommitRadix();
    const QVariant result = m_viewBuffer ? m_viewBuffer() : QVariant();
    if (result.isValid() && result.toInt() == 1) {
        cmdSave->setEnabled(true);
        if (m_engine.KeepFileTypeAfterEdit())
            m_engine.BufferDataFlags(256);
        else
            m_engine.CurrentFileType(0);
        m_engine.BufferDataFlags(258);
        m_host.setBufferDirty(true);
        m_host.bufferOrigin().BufferType(QStringLiteral("User Input"), QDateTime::currentDateTime(),
                                         BufferOrigin::Edited);
        if (!m_settings.blnFileLoaded)
            m_settings.strFileName.clear();
        ShowFileInfo();
        DateText->setText(originDateText());
        m_settings.blnBufferEmpty = false;
        m_settings.blnFileLoaded = true;
        m_engine.Radix(m_settings.udtRadix);
    }
    ReadRadix();
    RefreshProgramWindow();
}

void frmBufferCmd::cmdOpen_Click()
{
    CommitRadix();
    // Hidden but still open: the programming window loads, then shows it again.
    done(QDialog::Accepted);
    QString size;
    {
        frmBufferLoad load(m_engine, m_settings, m_host, parentWidget());
        m_step.load = load.run();
        size = load.SizeText->text();
    }
    SizeText->setText(size);
    if (m_settings.blnFileLoaded)
        ShowFileInfo();
    ReadRadix();
}

void frmBufferCmd::cmdSave_Click()
{
    CommitRadix();
    {
        frmBufferSave save(m_engine, m_settings, m_host, this);
        runModal(save);
    }
    ShowFileInfo();
    ReadRadix();
    RefreshProgramWindow();
}

void frmBufferCmd::cmdOK_Click()
{
    m_step.open = false;
    CommitRadix();
    m_settings.udtCSumMethod = CSumMethod->currentIndex();
    m_settings.udtCSumType = CSumType->currentIndex();
    InitFileInfo();
    done(QDialog::Accepted);
}

void frmBufferCmd::cmdCancel_Click()
{
    m_step.open = false;
    m_engine.ChecksumType(m_savedChecksumType);
    m_engine.ChecksumMethod(m_savedChecksumMethod);
    InitFileInfo();
    done(QDialog::Rejected);
}

void frmBufferCmd::reject()
{
    // Escape and closing the window count as Cancel.
    cmdCancel_Click();
}
