// The tabs, rows, defaults, forced rows and run codes of real demo-engine
// devices, one per capability road.

#include "DemoEngine.h"
#include "OptionCodes.h"
#include "DemoPanelFixture.h"
#include "TestEnvironment.h"

namespace {

struct DemoFixture : DemoPanelFixture<> {
    // One line per tab: caption, key, run code, then per visible row
    // "<row>:<check>:<selected text>:<item count>", and the run code.
    QStringList describe()
    {
        QStringList out;
        for (int p = 1; p <= panel->tabs().count(); ++p) {
            panel->SelectTab(p);
            const OperationTab* tab = panel->tabs().at(p);
            QString line = tab->caption + " " + tab->key + " =" + QString::number(panel->OperationCode());
            for (int r = 0; r < kOptionRows; ++r) {
                const OptionRow& row = panel->rows[r];
                if (row.visible)
                    line +=
                        QStringLiteral(" | %1:%2:%3:%4").arg(r).arg(row.check).arg(row.text()).arg(row.items.size());
            }
            out << line;
        }
        panel->SelectTab(1);
        return out;
    }
};

} // namespace

TEST_F(DemoFixture, DevicesOfEveryRoad)
{
    const QMap<QString, QStringList> expected = {
        {"27C256",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:8 | 1:1:Blank Check:1 | 2:2:Program:1 | 3:1:Verify Twice:2",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:8 | 3:2:Verify Twice:4",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:8 | 2:2:Blank Check:1",
         }},
        {"AM29F040B",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:8 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Verify "
             "Twice:2",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:8 | 3:2:Verify Twice:4",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:8 | 2:2:Blank Check:1",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:8 | 1:2:Erase:2",
         }},
        {"ATmega328P",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:7 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Verify:1 "
             "| 4:1:Secure(Lock Mode 3):2",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:7 | 3:2:Verify:1 | 4:1:Secure(Lock Mode 3):2",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:4 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:7 | 2:2:Blank Check:1",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:7 | 4:2:Secure(Lock Mode 3):2",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:7 | 1:2:Erase:2",
             "Calibrate Calibrate =14 | 0:2:Read Oscillator Calibration:1 | 1:0:Store Calibration At Buffer End:1",
         }},
        {"74HC00",
         {
             "Te&st &TEST =4 | 0:1:Continuity:1 | 2:1:Functional Test:1 | 4:1:Test Twice:2",
             "T&est &TEST =8 | 0:1:Continuity:1 | 4:2:Test Twice:2",
         }},
        {"SST49LF008A",
         {
             "&Program &EXECUTE =4 | 0:1:Continuity & ID:5 | 1:1:Erase & Blank Check:3 | 2:2:Verify_ChkSum:3 | "
             "3:1:Verify Twice:2",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:5 | 3:2:Verify Twice:3",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:2",
         }},
        {"GAL16V8",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:5 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:2:Verify & "
             "Test Twice:3 | 4:1:Secure & Test Twice:3",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:5 | 3:2:Verify:1 | 4:1:Test Twice:2",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "T&est &TEST =8 | 0:1:Continuity & ID:5 | 4:2:Test Twice:2",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:5 | 4:2:Secure & Test Twice:3",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:2",
         }},
        {"W25Q128JV",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:5 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Encrypt:3 "
             "| 4:1:Secure(Status Register Lock):2",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:5 | 3:2:Decrypt & Verify:6",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Decrypt & Read:2",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:5 | 4:2:Secure(Status Register Lock):2",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:2",
             "Unlock Unlock =14 | 0:2:Global Block Unlock:1 | 1:0:Verify Status Register:1",
             "Status Register Status Register =14 | 0:1:Write Status Registers:2",
         }},
        {"AT89C51",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:5 | 1:2:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Encrypt:5 "
             "| 4:1:Secure(Lock Bits 1+2+3):3",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:5 | 3:2:Decrypt & Verify Twice:6 | 4:1:Secure(Lock Bits "
             "1+2+3):3",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Decrypt & Read:2",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:5 | 4:2:Secure(Lock Bits 1+2+3):3",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:2",
         }},
        {"PIC16F84A",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:5 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Verify "
             "Twice:2 | 4:1:Secure:1",
             "&Verify VERIF&Y =9 | 0:1:Continuity & ID:5 | 3:2:Verify Twice:2 | 4:1:Secure:1",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity & ID:5 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:5 | 4:2:Secure:1",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:2",
         }},
        {"STAPL EPM7064S",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity & ID:5 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Verify:1 "
             "| 4:1:Secure(Design Security):2",
             "&Blank B&LANK =1 | 0:1:Continuity & ID:5 | 2:2:Blank Check:1",
             "&Secure SEC&URE =6 | 0:1:Continuity & ID:5 | 4:2:Secure(Design Security):2",
             "&Erase ER&ASE =3 | 0:1:Continuity & ID:5 | 1:2:Erase:1",
         }},
        {"24LC256",
         {
             "&Program PROGRA&M =4 | 0:1:Continuity:1 | 1:1:Erase & Blank Check:3 | 2:2:Program:1 | 3:1:Verify:1",
             "&Verify VERIF&Y =9 | 0:1:Continuity:1 | 3:2:Verify:2",
             "&Read REA&D =5 | 0:1:Clear Buffer First:1 | 1:1:Continuity:1 | 2:2:Read:1",
             "&Blank B&LANK =1 | 0:1:Continuity:1 | 2:2:Blank Check:1",
             "&Erase ER&ASE =3 | 0:1:Continuity:1 | 1:2:Erase:2",
         }},
        {"CD4011B",
         {
             "Te&st &TEST =4 | 0:1:Continuity:1 | 2:1:Functional Test:1 | 4:1:Test:1",
             "T&est &TEST =8 | 0:1:Continuity:1 | 4:2:Test:1",
         }},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        select(it.key());
        const QStringList got = describe();
        EXPECT_EQ(got, it.value()) << "\n" << got.join("\n").toStdString();
    }
}
