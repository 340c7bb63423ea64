#include "MainWindowSettings.h"

#include "SettingsStore.h"

namespace {

const QString kDevice = QStringLiteral("Device");
const QString kSettings = QStringLiteral("Settings");
const QString kSkua = QStringLiteral("Skuahdlr");
const QString kConfiguration = QStringLiteral("Configuration");

} // namespace

void MainWindowSettings::Load(const SettingsStore& s)
{
    NumDevices = s.readInt(kDevice, QStringLiteral("NumDevices"), 1);
    MainLeft = s.readInt(kSettings, QStringLiteral("MainLeft"), 0);
    MainTop = s.readInt(kSettings, QStringLiteral("MainTop"), 0);
    ShowInHex = s.readBool(kSettings, QStringLiteral("ShowInHex"), true);
    PrimarySource = s.readText(kSkua, QStringLiteral("Primary Source"), QStringLiteral("SHUTTLE1"));
    AlternateSource = s.readText(kSkua, QStringLiteral("Alternate Source"), QStringLiteral("SHUTTLE2"));
    PrimaryDestination = s.readText(kSkua, QStringLiteral("Primary Destination"), QStringLiteral("SHUTTLE1"));
    AlternateDestination = s.readText(kSkua, QStringLiteral("Alternate Destination"), QStringLiteral("SHUTTLE2"));
    Marker = s.readText(kSkua, QStringLiteral("Marker"));
    Package = s.readText(kSkua, QStringLiteral("Package"), QStringLiteral("TSOP32"));
    DoRejectAlignment = s.readBool(kSkua, QStringLiteral("DoRejectAlignment"), true);
    LgrAutoFileDirectory = s.readText(kSkua, QStringLiteral("LgrAuto File Directory"));
    LgrInlineFileName = s.readText(kSkua, QStringLiteral("LgrInline File Name"));
    bDoTADTest = s.readBool(kSkua, QStringLiteral("bDoTADTest"), true);
    SystemCheck = s.readInt(kSkua, QStringLiteral("System Check"), 0);
    SerialNumber = s.readText(kSkua, QStringLiteral("Serial Number"), QStringLiteral("SNSkua"));
}

void MainWindowSettings::Save(SettingsStore& s) const
{
    s.writeInt(kDevice, QStringLiteral("NumDevices"), NumDevices);
    s.writeText(kSkua, QStringLiteral("Primary Source"), PrimarySource);
    s.writeText(kSkua, QStringLiteral("Alternate Source"), AlternateSource);
    s.writeText(kSkua, QStringLiteral("Primary Destination"), PrimaryDestination);
    s.writeText(kSkua, QStringLiteral("Alternate Destination"), AlternateDestination);
    s.writeText(kSkua, QStringLiteral("Marker"), Marker);
    s.writeText(kSkua, QStringLiteral("Package"), Package);
    s.writeText(kSkua, QStringLiteral("LgrAuto File Directory"), LgrAutoFileDirectory);
    s.writeText(kSkua, QStringLiteral("LgrInline File Name"), LgrInlineFileName);
    s.writeBool(kSettings, QStringLiteral("ShowInHex"), ShowInHex);
    s.writeInt(kSkua, QStringLiteral("System Check"), SystemCheck);
    s.writeBool(kSkua, QStringLiteral("DoRejectAlignment"), DoRejectAlignment);
    s.writeBool(kSkua, QStringLiteral("bDoTADTest"), bDoTADTest);
    s.writeText(kSkua, QStringLiteral("Serial Number"), SerialNumber);
}

namespace {

// Enough of a window to see it and drag it by its title.
constexpr int kTitleStrip = 30;
constexpr int kGrabWidth = 100;

bool titleStripOnAScreen(const QPoint& at, const QSize& size, const QList<QRect>& screens)
{
    const QRect strip(at, QSize(qMax(1, size.width()), qBound(1, size.height(), kTitleStrip)));
    const int wanted = qMin(kGrabWidth, strip.width());
    for (const QRect& screen : screens) {
        const QRect shown = strip.intersected(screen);
        if (shown.height() == strip.height() && shown.width() >= wanted)
            return true;
    }
    return false;
}

} // namespace

QPoint VisibleWindowPosition(const QPoint& stored, const QSize& size, const QList<QRect>& screens)
{
    if (screens.isEmpty() || titleStripOnAScreen(stored, size, screens))
        return stored;
    const QPoint fallback(0, 0);
    if (titleStripOnAScreen(fallback, size, screens))
        return fallback;
    return screens.first().topLeft();
}

void SaveMainWindowPlacement(SettingsStore& s, int left, int top, int width, int height)
{
    s.writeInt(kSettings, QStringLiteral("MainLeft"), left);
    s.writeInt(kSettings, QStringLiteral("MainTop"), top);
    s.writeInt(kSettings, QStringLiteral("MainWidth"), width);
    s.writeInt(kSettings, QStringLiteral("MainHeight"), height);
}

bool SaveHandlerSerialNumber(SettingsStore& s, const QString& serialNumber)
{
    s.writeText(kSkua, QStringLiteral("Serial Number"), serialNumber);
    return s.sync();
}

void RangeSettings::Load(const SettingsStore& s)
{
    blnEntireDevice = s.readBool(kConfiguration, QStringLiteral("blnEntireDevice"), true);
    lngLowWordRange = s.readInt(kConfiguration, QStringLiteral("lngLowWordRange"), 0);
    lngHighWordRange = s.readInt(kConfiguration, QStringLiteral("lngHighWordRange"), 0);
}

void RangeSettings::Save(SettingsStore& s) const
{
    s.writeBool(kConfiguration, QStringLiteral("blnEntireDevice"), blnEntireDevice);
    s.writeInt(kConfiguration, QStringLiteral("lngLowWordRange"), lngLowWordRange);
    s.writeInt(kConfiguration, QStringLiteral("lngHighWordRange"), lngHighWordRange);
}
