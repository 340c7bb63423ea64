#pragma once
// The settings a first start leaves in an empty store, as the store keeps
// them as text: the one table the tests of defaults check against.

#include "Paths.h"
#include "TestEnvironment.h"

#include <QList>
#include <QString>

struct DefaultSetting {
    QString section;
    QString key;
    QString text;
};

// Built on each call: two of the defaults are folders of the test's environment.
inline QList<DefaultSetting> defaultSettings()
{
    const QString T = QStringLiteral("True");
    const QString F = QStringLiteral("False");
    QList<DefaultSetting> table = {
        {"Device", "NumDevices", "1"},
        {"Settings", "ShowInHex", T},
        {"Skuahdlr", "Primary Source", "SHUTTLE1"},
        {"Skuahdlr", "Alternate Source", "SHUTTLE2"},
        {"Skuahdlr", "Primary Destination", "SHUTTLE1"},
        {"Skuahdlr", "Alternate Destination", "SHUTTLE2"},
        {"Skuahdlr", "Marker", QString()},
        {"Skuahdlr", "Package", "TSOP32"},
        {"Skuahdlr", "DoRejectAlignment", T},
        {"Skuahdlr", "LgrAuto File Directory", QString()},
        {"Skuahdlr", "LgrInline File Name", QString()},
        {"Skuahdlr", "bDoTADTest", T},
        {"Skuahdlr", "System Check", "0"},
        {"Skuahdlr", "Serial Number", "SNSkua"},
        {"Skuahdlr", "bEnableMarkEditor", F},
        {"Skuahdlr", "bEnableCenterOfRotation", F},
        {"Handler", "Type", "0"},
        {"buffer", "filename", QString()},
        {"buffer", "drive", QString()},
        {"buffer", "path", "/"},
        {"Configuration", "MasterSiteID", "1"},
        {"Configuration", "udtCSumMethod", "0"},
        {"Configuration", "lngDefBufVal", "0"},
        {"Configuration", "bClearBeforeRead", T},
        {"Configuration", "udtCSumType", "1"},
        {"Configuration", "blnAutoFileID", T},
        {"Configuration", "blnAutoLowAddr", T},
        {"Configuration", "blnLoadEntireFile", T},
        {"Configuration", "blnAutoBufLoad", F},
        {"Configuration", "bNoviceMode", T},
        {"Configuration", "bBeepOn", T},
        {"Configuration", "blnSaveEntireContents", T},
        {"Configuration", "blnClearLoad", T},
        {"Configuration", "lngLowAddrSave", "0"},
        {"Configuration", "lngHighAddrSave", "0"},
        {"Configuration", "lngLowAddrLoad", "0"},
        {"Configuration", "lngHighAddrLoad", "0"},
        {"Configuration", "lngBufLoadAddr", "0"},
        {"Configuration", "udtByteOrder", "1"},
        {"Configuration", "lngSetWidth", "1"},
        {"Configuration", "lngSetBanks", "1"},
        {"Configuration", "lngPosSingle", "0"},
        {"Configuration", "lngBankSingle", "0"},
        {"Configuration", "udtSetMode", "0"},
        {"Configuration", "udtVectorDisplay", "0"},
        {"Configuration", "udtVectorXValue", "0"},
        {"Configuration", "lngVectorSeed", "0"},
        {"Configuration", "udtRadix", "0"},
        {"Configuration", "Matching ChipPin and Socket", F},
        {"Configuration", "blnEntireDevice", T},
        {"Configuration", "lngLowWordRange", "0"},
        {"Configuration", "lngHighWordRange", "0"},
        {"Ledgerline", "Default Mode", F},
        {"Ledgerline", "Job Name", QString()},
        {"Ledgerline", "Job File Directory", Paths::applicationFolder()},
        {"Ledgerline", "Verify Checksum of Data", T},
        {"Ledgerline", "Reminding of Verify Checksum", T},
        {"Ledgerline", "Operator Password Hash", QString()},
        {"Data Capture", "File Name", QString()},
        {"Data Capture", "Job Path", QString()},
        {"Data Capture", "File Path", QString()},
        {"Data Capture", "Report File", TestEnvironment::dataRoot() + QStringLiteral("/Corvane/DataCaptureReport.Txt")},
        {"Data Capture", "Error Color", "255"},
    };
    // The older password cells, each marked unused.
    for (int n = 1; n <= 15; ++n)
        table.append({"Ledgerline", QStringLiteral("Operator Parameter%1").arg(n), "FFFF"});
    // The option grids: check box and list of rows 1 to 7 of each of the eight tabs.
    for (const char* prefix :
         {"", "USR_PGM_", "USR_VFY_", "USR_READ_", "USR_BLANKCHECK_", "USR_TEST_", "USR_SECURE_", "USR_ERASE_"}) {
        for (int n = 1; n <= 7; ++n) {
            table.append({"Configuration", QStringLiteral("%1CB_%2").arg(QLatin1String(prefix)).arg(n), "1"});
            table.append({"Configuration", QStringLiteral("%1LB_%2").arg(QLatin1String(prefix)).arg(n), "1"});
        }
    }
    return table;
}
