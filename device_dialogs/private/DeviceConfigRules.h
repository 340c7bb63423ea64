#pragma once
// The plain rules of the device configuration dialogs: which special settings
// get a button, where the buttons of the "Device Configure" row go, and the
// number fields shown in decimal or hexadecimal.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Highest address, range bound or offset the dialogs accept (FFFFFFF).
constexpr qint64 kMaxDeviceAddress = 268435455;
// Highest vector seed.
constexpr qint64 kMaxVectorSeed = 65535;

// A special setting without a name, or named "E-Field"/"EField" in any case, gets no button.
bool SpecialSettingGetsButton(const QString& name);

// What the selected device offers, as the row asks the engine.
struct DeviceConfigureOffer {
    QStringList specialNames; // SpecialSettingName(0 .. count - 1)
    bool vectors = false;
    bool byteOrder = false;
    bool range = false;
    bool sets = false;
    bool bufferSettings = false;
};

// One button of the row; places in twips.
struct RowButton {
    QString name;    // objectName: "btnSpecial", "btnVector", ... "btnDone"
    QString caption; // "&OK" for btnDone
    int index = -1;  // the special setting's index for btnSpecial
    int left = 0;
};

struct ButtonRowLayout {
    QList<RowButton> buttons; // left to right, only those shown
    int width = 0;            // window width: right edge of "&OK" plus 240
};

namespace RowGeometry {
constexpr int kMargin = 120;
constexpr int kTop = 120;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kSpacing = 120;
constexpr int kRightMargin = 240;
} // namespace RowGeometry

ButtonRowLayout LayoutButtonRow(const DeviceConfigureOffer& offer);

// A number as the fields show it: decimal digits or upper-case hexadecimal digits without
// prefix; a negative number keeps its sign in front of the digits.
QString NumberText(qint64 value, bool hex);
// The number a field holds in the shown format: decimal text as a number, hexadecimal text
// through HexTextToLong with prefix in front ("&H" or "&H0"). Empty or unreadable text gives last.
qint64 FieldNumber(const QString& text, bool hex, qint64 last, const QString& prefix = QStringLiteral("&H"));
// The field's text converted for the other display format; nullopt when the text is not a
// number up to limit (a sign in front kept) in the format it is shown in.
std::optional<QString> ConvertFieldText(const QString& text, bool toHex, qint64 limit);
