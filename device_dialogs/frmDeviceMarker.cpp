#include "frmDeviceMarker.h"

#include "DeviceMarkerDialog.h"
#include "DialogWidgets.h"
#include "ModalRunner.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString kMarkerError = QStringLiteral("Marker Error");

void ShowLineIndexError()
{
    showMessage(QStringLiteral("The marker only allows 3 text lines."), kMarkerError, PromptIcon::Error);
}

bool IsLineIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < frmDeviceMarker::kTextLines;
}

// The characters the marker prints, not the UTF-16 units holding them.
qsizetype Characters(const QString& text)
{
    return text.toUcs4().size();
}

} // namespace

frmDeviceMarker::frmDeviceMarker(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDeviceMarker"));
    setWindowTitle(QStringLiteral("Device Marker"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblPackage = plainLabel(QStringLiteral("Marker Package:"), this, "lblPackage");
    cboPackage = comboBox(this, "cboPackage", QStringLiteral("Package"));
    cboPackage->addItems({QStringLiteral("Plastic"), QStringLiteral("Ceramic")});
    auto* grid = new QGridLayout;
    grid->addWidget(lblPackage, 0, 0);
    grid->addWidget(cboPackage, 0, 1);
    for (int i = 0; i < kTextLines; ++i) {
        const QByteArray index = QByteArray::number(i);
        lblText[i] = plainLabel(QStringLiteral("Text %1: ").arg(i + 1), this, ("lblText_" + index).constData());
        txtText[i] = editField(this, ("txtText_" + index).constData());
        grid->addWidget(lblText[i], i + 1, 0);
        grid->addWidget(txtText[i], i + 1, 1);
    }
    txtText[0]->setToolTip(QStringLiteral("Text Line"));
    CheckBox_EraseState = checkBox(QStringLiteral("Erase before Mark"), this, "CheckBox_EraseState");
    const OkCancelButtons buttons = createOkCancelButtons(this, QStringLiteral("OK"), QStringLiteral("Cancel"));
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(CheckBox_EraseState);
    layout->addLayout(buttons.row);

    connect(cmdOK, &QPushButton::clicked, this, &frmDeviceMarker::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceMarker::cmdCancel_Click);
}

void frmDeviceMarker::SetTextLine(int nIndex, const QString& strTextLine)
{
    if (!IsLineIndex(nIndex)) {
        ShowLineIndexError();
        return;
    }
    m_lines[nIndex] = strTextLine;
}

QString frmDeviceMarker::GetTextLine(int nIndex)
{
    if (!IsLineIndex(nIndex)) {
        ShowLineIndexError();
        return {};
    }
    return m_lines[nIndex];
}

void frmDeviceMarker::SetEraseState(int iNewState)
{
    m_eraseState = iNewState;
}

int frmDeviceMarker::GetEraseState() const
{
    return m_eraseState;
}

void frmDeviceMarker::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void frmDeviceMarker::Form_Load()
{
    CheckBox_EraseState->setEnabled(true);
    for (int i = 0; i < kTextLines; ++i)
        txtText[i]->setText(m_lines[i]);
    // Only the two packages the list offers are selected; the marker may
    // report another one, which then shows no selection.
    cboPackage->setCurrentIndex(udtPackage == 0 || udtPackage == 1 ? udtPackage : -1);
    CheckBox_EraseState->setChecked(m_eraseState == 1);
    bCancel = true;
}

// Stores the lines in order; the first one that is too long gets the focus
// and the dialog stays open.
bool frmDeviceMarker::AcceptLines()
{
    for (int i = 0; i < kTextLines; ++i) {
        const QString text = txtText[i]->text();
        if (Characters(text) > kMaxTextLength) {
            showMessage(QStringLiteral("The length of the text field exceeds the limit(20 charactors)."),
                        QStringLiteral("Text Line Error"), PromptIcon::Error);
            txtText[i]->setFocus();
            return false;
        }
        m_lines[i] = text;
    }
    return true;
}

void frmDeviceMarker::cmdOK_Click()
{
    try {
        if (!AcceptLines())
            return;
        // With no entry selected the package stays what the marker reported.
        if (cboPackage->currentIndex() >= 0)
            udtPackage = qint16(cboPackage->currentIndex());
        m_eraseState = CheckBox_EraseState->isChecked() ? 1 : 0;
        bCancel = false;
        accept();
    } catch (...) {
        // Whatever went wrong, the operator corrects the data or cancels.
        showMessage(QStringLiteral("The marker configuration have illegal data. Please correct the error or click "
                                   "\"Cancel\"."),
                    kMarkerError, PromptIcon::Error);
    }
}

void frmDeviceMarker::cmdCancel_Click()
{
    reject();
}

bool EditMarkerData(ProgrammerEngine& engine, QWidget* parent)
{
    frmDeviceMarker dialog(parent);
    for (int i = 0; i < frmDeviceMarker::kTextLines; ++i)
        dialog.SetTextLine(i, engine.MarkerLineText(i));
    dialog.udtPackage = engine.MarkerPackage();
    dialog.SetEraseState(engine.MarkerEditFlag() == QLatin1String("Y") ? 1 : 0);
    runModal(dialog);
    if (dialog.bCancel)
        return false;
    // A package the list does not offer was not changed by the operator.
    if (dialog.udtPackage == 0 || dialog.udtPackage == 1)
        engine.MarkerPackage(dialog.udtPackage);
    for (int i = 0; i < frmDeviceMarker::kTextLines; ++i)
        engine.MarkerLineText(i, dialog.GetTextLine(i));
    engine.MarkerEditFlag(dialog.GetEraseState() == 1 ? QStringLiteral("Y") : QStringLiteral("N"));
    return true;
}
