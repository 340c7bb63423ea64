#include "frmDeviceConfigure.h"

#include "DeviceConfigDialogs.h"
#include "DeviceConfigRules.h"
#include "DialogWidgets.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Twips.h"
#include "frmByteOrder.h"
#include "frmDeviceArray.h"
#include "frmDeviceBufferSettings.h"
#include "frmDeviceRange.h"
#include "frmDeviceVector.h"

#include <QPushButton>
#include <QScreen>

namespace {

// The setting dialogs open in the middle of the screen.
void centerOnScreen(QDialog& dialog)
{
    dialog.adjustSize();
    if (const QScreen* screen = dialog.screen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

} // namespace

void ShowDeviceConfigure(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                         QWidget* parent)
{
    frmDeviceConfigure row(engine, settings, host, parent);
    runModal(row);
}

frmDeviceConfigure::frmDeviceConfigure(ProgrammerEngine& engine, ProgrammerClass& settings, DeviceConfigureHost& host,
                                       QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmDeviceConfigure"));
    setWindowTitle(QStringLiteral("Device Configure"));
    // No system menu: only OK closes the row.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Form_Load();
}

void frmDeviceConfigure::Form_Load()
{
    DeviceConfigureOffer offer;
    const int count = m_engine.SpecialSettingCount();
    for (int i = 0; i < count; ++i)
        offer.specialNames << m_engine.SpecialSettingName(i);
    offer.vectors = m_engine.HasVectors();
    offer.byteOrder = m_engine.HasByteOrder();
    offer.range = m_engine.HasRange();
    offer.sets = m_engine.HasSets();
    offer.bufferSettings = m_engine.HasBufferSettings();
    const ButtonRowLayout layout = LayoutButtonRow(offer);

    btnSpecial.assign(std::size_t(qMax(0, count)), nullptr);
    btnVector = button(QStringLiteral("&Vector"), this, "btnVector");
    btnByteOrder = button(QStringLiteral("&Byte Order"), this, "btnByteOrder");
    btnRange = button(QStringLiteral("&Range"), this, "btnRange");
    btnArray = button(QStringLiteral("&Set"), this, "btnArray");
    cmdBufferSettings = button(QStringLiteral("B&uffer Settings"), this, "cmdBufferSettings");
    btnDone = new QPushButton(QStringLiteral("&OK"), this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnDone->setDefault(true);
    cmdCancel = button(QStringLiteral("Cancel"), this, "cmdCancel");
    cmdCancel->setVisible(false);
    cmdCancel->setEnabled(false);
    for (QPushButton* b : {btnVector, btnByteOrder, btnRange, btnArray, cmdBufferSettings})
        b->setVisible(false);

    using namespace RowGeometry;
    const auto place = [](QPushButton* b, int left) {
        b->setGeometry(Twips::toPixels(left), Twips::toPixels(kTop), Twips::toPixels(kButtonWidth),
                       Twips::toPixels(kButtonHeight));
        b->setVisible(true);
    };
    for (const RowButton& r : layout.buttons) {
        if (r.name == QLatin1String("btnSpecial")) {
            auto* b = button(r.caption, this, "btnSpecial");
            b->setProperty("index", r.index);
            btnSpecial[std::size_t(r.index)] = b;
            connect(b, &QPushButton::clicked, this, [this, i = r.index] { btnSpecial_Click(i); });
            place(b, r.left);
        } else {
            place(findChild<QPushButton*>(r.name, Qt::FindDirectChildrenOnly), r.left);
        }
    }
    setFixedSize(Twips::toPixels(layout.width), Twips::toPixels(kTop + kButtonHeight + kTop));

    connect(btnVector, &QPushButton::clicked, this, &frmDeviceConfigure::btnVector_Click);
    connect(btnByteOrder, &QPushButton::clicked, this, &frmDeviceConfigure::btnByteOrder_Click);
    connect(btnRange, &QPushButton::clicked, this, &frmDeviceConfigure::btnRange_Click);
    connect(btnArray, &QPushButton::clicked, this, &frmDeviceConfigure::btnArray_Click);
    connect(cmdBufferSettings, &QPushButton::clicked, this, &frmDeviceConfigure::cmdBufferSettings_Click);
    connect(btnDone, &QPushButton::clicked, this, &frmDeviceConfigure::btnDone_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDeviceConfigure::cmdCancel_Click);
}

void frmDeviceConfigure::RefreshProgramWindow()
{
    m_settings.lngFileCSum = int(m_engine.BufferChecksum());
    m_settings.lngFileSize = m_engine.BufferSize();
    m_host.SetDeviceConfigureOptions();
    m_host.SetDisplayInfo();
    m_host.SetButtonStates();
}

void frmDeviceConfigure::btnSpecial_Click(int index)
{
    // What the setting means and how it is edited is the engine's own.
    m_engine.EditSpecialSetting(index);
    m_settings.udtRadix = m_engine.Radix() == 1 ? 1 : 0;
    if (m_engine.BufferSize() != 0)
        m_settings.blnBufferEmpty = false;
    RefreshProgramWindow();
}

void frmDeviceConfigure::ShowSettingDialog(QDialog& dialog)
{
    centerOnScreen(dialog);
    runModal(dialog);
    m_host.RefreshAll();
}

void frmDeviceConfigure::btnVector_Click()
{
    {
        frmDeviceVector dialog(m_engine, m_settings, this);
        ShowSettingDialog(dialog);
    }
    RefreshProgramWindow();
}

void frmDeviceConfigure::btnByteOrder_Click()
{
    {
        frmByteOrder dialog(m_settings, this);
        ShowSettingDialog(dialog);
    }
    RefreshProgramWindow();
}

void frmDeviceConfigure::btnRange_Click()
{
    {
        frmDeviceRange dialog(m_engine, m_settings, m_host, this);
        ShowSettingDialog(dialog);
    }
    RefreshProgramWindow();
}

void frmDeviceConfigure::btnArray_Click()
{
    {
        frmDeviceArray dialog(m_engine, m_settings, this);
        ShowSettingDialog(dialog);
    }
    RefreshProgramWindow();
}

void frmDeviceConfigure::cmdBufferSettings_Click()
{
    m_settings.lngDeviceSize = m_engine.DeviceSize();
    {
        frmDeviceBufferSettings dialog(m_engine, m_settings, m_host, this);
        centerOnScreen(dialog);
        runModal(dialog);
        // The offset goes to the engine whichever way the dialog closed.
        m_engine.BufferOffset(m_settings.lngBufferOffset);
    }
    RefreshProgramWindow();
}

void frmDeviceConfigure::btnDone_Click()
{
    accept();
}

void frmDeviceConfigure::cmdCancel_Click()
{
    reject();
}
