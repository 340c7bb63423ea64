#pragma once
// The settings the main window reads during its load and writes at shutdown
// (quantity, window position, display preference, and what the automated
// handler keeps between runs), and the address-range settings kept alongside.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class SettingsStore;

struct MainWindowSettings {
    // "Device"
    int NumDevices = 1;
    // "Settings" (twips)
    int MainLeft = 0;
    int MainTop = 0;
    bool ShowInHex = true;
    // "Skuahdlr"
    QString PrimarySource = QStringLiteral("SHUTTLE1");
    QString AlternateSource = QStringLiteral("SHUTTLE2");
    QString PrimaryDestination = QStringLiteral("SHUTTLE1");
    QString AlternateDestination = QStringLiteral("SHUTTLE2");
    QString Marker;
    QString Package = QStringLiteral("TSOP32");
    bool DoRejectAlignment = true;
    QString LgrAutoFileDirectory;
    QString LgrInlineFileName;
    bool bDoTADTest = true;
    // A stored "TRUE"/"FALSE" from older versions reads as 0.
    int SystemCheck = 0;
    QString SerialNumber = QStringLiteral("SNSkua");

    // Main load.
    void Load(const SettingsStore& store);
    // Shutdown: every value above except the window position, in the order the
    // shutdown writes them. Does not flush the store.
    void Save(SettingsStore& store) const;
};

// Where a window of the given size opens, in pixels, given the screens'
// available areas: at the stored position when the window's title strip (its
// top 30 pixels, at least 100 pixels of its width) lies on one screen; a
// position that would hide it reads as the default (0, 0); should that be off
// every screen too, the first screen's top-left corner. Without screens the
// stored position stays.
QPoint VisibleWindowPosition(const QPoint& stored, const QSize& size, const QList<QRect>& screens);

// Shutdown, when the window is not minimized: its position and size in twips.
void SaveMainWindowPlacement(SettingsStore& store, int left, int top, int width, int height);

// The handler reported a new serial number: stored at once.
bool SaveHandlerSerialNumber(SettingsStore& store, const QString& serialNumber);

// The device address range given to the engine and the entire-device flag
// (main load / shutdown).
struct RangeSettings {
    bool blnEntireDevice = true;
    int lngLowWordRange = 0;
    int lngHighWordRange = 0;

    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;
};
