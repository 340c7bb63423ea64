// One builder per operation tab: which items each of the five rows offers for
// the engine's current device.

#include "OperationPanel.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

namespace {

bool automatedHandler(const ProgrammerClass& data)
{
    return data.udtHandlerType == 1 || data.udtHandlerType == 2;
}

} // namespace

void OperationPanel::buildRowsFor(int op)
{
    switch (op) {
    case OpProgram: buildProgramRows(); break;
    case OpVerify: buildVerifyRows(); break; // saves its first build itself
    case OpRead: buildReadRows(); break;
    case OpBlank: buildBlankRows(); break;
    case OpTest: buildTestRows(); break;
    case OpSecure: buildSecureRows(); break;
    case OpErase: buildEraseRows(); break;
    default: return;
    }
    if (op != OpVerify)
        firstBuildSave(op);
}

void OperationPanel::fillContinuityRow(OptionRow& row, bool withAutoContinuity)
{
    const bool continuity = m_engine.HasContinuity();
    const bool idCheck = m_engine.HasIdCheck();
    // Auto continuity is the handler's business when an automated handler feeds the sockets.
    const bool autoContinuity = withAutoContinuity && m_engine.HasAutoContinuity() && !automatedHandler(m_data);

    if (continuity) {
        row.add(QStringLiteral("Continuity"), 1);
        if (autoContinuity)
            row.add(QStringLiteral("Auto Continuity"), 29);
    }
    const int d = int(row.items.size());
    int a = d;
    if (idCheck) {
        row.add(QStringLiteral("ID Check"), 2);
        row.add(QStringLiteral("Auto Selection"), 3);
        a = d + 2;
    }
    if (idCheck && continuity) {
        row.add(QStringLiteral("Continuity & ID"), 4);
        row.add(QStringLiteral("Continuity & Auto Selection"), 5);
        if (autoContinuity) {
            row.add(QStringLiteral("Auto Continuity & ID"), 30);
            row.add(QStringLiteral("Auto Continuity & Auto Selection"), 31);
        }
        if (m_engine.NoPlainContinuity()) {
            row.items.removeFirst();
            --a;
        }
    }
    // Without both checks there is no "Continuity & ID" to point at.
    row.index = a < row.items.size() ? a : -1;
}

void OperationPanel::addNamedSecure(OptionRow& row, int base, const QString& suffix)
{
    const int count = m_engine.SecurityOptionCount();
    for (int n = 1; n <= count; ++n)
        row.add(QStringLiteral("Secure(") + m_engine.SecurityOptionName(n) + QLatin1Char(')') + suffix, base + n);
}

void OperationPanel::buildProgramRows()
{
    ProgrammerEngine& e = m_engine;
    fillContinuityRow(rows[0], true);

    // Blank/erase row.
    const bool blankCheck = e.CanBlankCheck() || (BriscoFlag && e.BlankCheckStep());
    const bool erase = e.CanErase();
    if (blankCheck)
        rows[1].add(QStringLiteral("Blank Check"), 7);
    if (erase)
        rows[1].add(QStringLiteral("Erase"), 6);
    if (blankCheck && erase)
        rows[1].add(QStringLiteral("Erase & Blank Check"), 38);

    // Program row: the plain program and the device's execute entries.
    const bool mainIsTest = e.MainOperationIsTest();
    if (e.CanProgram())
        rows[2].add(QStringLiteral("Program"), 8);
    const int kinds = e.ExecuteKind();
    bool flashException = FlashInProgress;
    for (int n = 0; n < kinds; ++n) {
        if (mainIsTest && n != 0 && !flashException)
            continue;
        const QString name = e.AlgorithmName(n);
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("Flash")) {
            rows[2].add(name, 1024 + n);
            flashException = false;
        } else if (name == QLatin1String("P_Check")) {
            if (BriscoFlag)
                rows[2].add(name, 1024 + n);
        } else {
            rows[2].add(name, 1024 + n);
        }
    }

    // Verify row.
    const bool encryption = e.HasEncryption();
    const bool vectors = e.HasVectors();
    const bool testTwice = e.CanTestTwice();
    OptionRow& verify = rows[3];
    if (e.VerifyKind() > 0) {
        if (e.CanVerifyTwice()) {
            verify.add(QStringLiteral("Verify Once"), 9);
            verify.add(QStringLiteral("Verify Twice"), 10);
            if (encryption) {
                verify.add(QStringLiteral("Verify Once & Encrypt"), 4105);
                verify.add(QStringLiteral("Verify Twice & Encrypt"), 4106);
            }
            if (vectors) {
                verify.add(QStringLiteral("Verify Once & Test Once"), 13);
                verify.add(QStringLiteral("Verify Once & Test Twice"), 14);
                verify.add(QStringLiteral("Verify Twice & Test Once"), 15);
                verify.add(QStringLiteral("Verify Twice & Test Twice"), 16);
            }
        } else {
            verify.add(QStringLiteral("Verify"), 9);
            if (encryption)
                verify.add(QStringLiteral("Verify & Encrypt"), 4105);
            if (vectors) {
                if (testTwice) {
                    verify.add(QStringLiteral("Verify & Test Once"), 11);
                    verify.add(QStringLiteral("Verify & Test Twice"), 12);
                } else {
                    verify.add(QStringLiteral("Verify & Test"), 11);
                }
            }
        }
    }
    if (encryption)
        verify.add(QStringLiteral("Encrypt"), 4096);

    // Secure/test row.
    OptionRow& secure = rows[4];
    const bool canSecure = e.CanSecure();
    const bool named = canSecure && e.SecurityOptionCount() > 0;
    if (canSecure) {
        if (named)
            addNamedSecure(secure, 256, QString());
        else
            secure.add(QStringLiteral("Secure"), 17);
    }
    if (!e.CanRead() && vectors) {
        if (testTwice) {
            secure.add(QStringLiteral("Test Once"), 18);
            secure.add(QStringLiteral("Test Twice"), 19);
        } else {
            secure.add(QStringLiteral("Test"), 18);
        }
    }
    if (canSecure && vectors) {
        if (testTwice) {
            if (named) {
                addNamedSecure(secure, 512, QStringLiteral(" & Test Once"));
                addNamedSecure(secure, 768, QStringLiteral(" & Test Twice"));
            } else {
                secure.add(QStringLiteral("Secure & Test Once"), 36);
                secure.add(QStringLiteral("Secure & Test Twice"), 37);
            }
        } else if (named) {
            addNamedSecure(secure, 512, QStringLiteral(" & Test"));
        } else {
            secure.add(QStringLiteral("Secure & Test"), 36);
        }
    }
}

void OperationPanel::buildVerifyRows()
{
    ProgrammerEngine& e = m_engine;
    fillContinuityRow(rows[0], true);

    const bool encryption = e.HasEncryption();
    OptionRow& compare = rows[3];
    if (e.CanCompare()) {
        compare.add(QStringLiteral("Compare"), 32);
        if (encryption)
            compare.add(QStringLiteral("Decrypt & Compare"), 8224);
    }
    if (encryption)
        compare.add(QStringLiteral("Encrypt"), 4096);
    if (e.CanSum())
        compare.add(QStringLiteral("Sum"), 33);
    // This tab's defaults are taken before its verify items exist.
    firstBuildSave(OpVerify);
    if (e.VerifyKind() > 0) {
        if (e.CanVerifyTwice()) {
            compare.add(QStringLiteral("Verify Once"), 9);
            compare.add(QStringLiteral("Verify Twice"), 10);
            if (encryption) {
                compare.add(QStringLiteral("Decrypt & Verify Once"), 8201);
                compare.add(QStringLiteral("Decrypt & Verify Twice"), 8202);
            }
        } else {
            compare.add(QStringLiteral("Verify"), 9);
            if (encryption)
                compare.add(QStringLiteral("Decrypt & Verify"), 8201);
        }
    }

    OptionRow& secure = rows[4];
    const bool secureInVerify = e.SecureInVerify() == -1;
    if (secureInVerify) {
        if (e.SecurityOptionCount() > 0)
            addNamedSecure(secure, 256, QString());
        else
            secure.add(QStringLiteral("Secure"), 20);
    }
    if (e.HasVectors()) {
        if (e.CanTestTwice()) {
            secure.add(QStringLiteral("Test Once"), 18);
            secure.add(QStringLiteral("Test Twice"), 19);
            if (secureInVerify) {
                secure.add(QStringLiteral("Test Once & Secure"), 25);
                secure.add(QStringLiteral("Test Twice & Secure"), 39);
            }
        } else {
            secure.add(QStringLiteral("Test"), 18);
        }
    }
}

void OperationPanel::buildReadRows()
{
    rows[0].add(QStringLiteral("Clear Buffer First"), 26);
    fillContinuityRow(rows[1], false);
    rows[2].add(QStringLiteral("Read"), 28);
    if (m_engine.HasEncryption())
        rows[2].add(QStringLiteral("Decrypt & Read"), 8220);
}

void OperationPanel::buildBlankRows()
{
    fillContinuityRow(rows[0], true);
    rows[2].add(QStringLiteral("Blank Check"), 7);
}

void OperationPanel::buildTestRows()
{
    fillContinuityRow(rows[0], true);
    if (m_engine.HasVectors()) {
        if (m_engine.CanTestTwice()) {
            rows[4].add(QStringLiteral("Test Once"), 18);
            rows[4].add(QStringLiteral("Test Twice"), 19);
        } else {
            rows[4].add(QStringLiteral("Test"), 18);
        }
    }
}

void OperationPanel::buildSecureRows()
{
    fillContinuityRow(rows[0], true);
    if (!m_engine.CanSecure())
        return;
    if (m_engine.SecurityOptionCount() > 0)
        addNamedSecure(rows[4], 256, QString());
    else
        rows[4].add(QStringLiteral("Secure"), 17);
    if (m_engine.HasVectors()) {
        if (m_engine.CanTestTwice()) {
            rows[4].add(QStringLiteral("Secure & Test Once"), 36);
            rows[4].add(QStringLiteral("Secure & Test Twice"), 37);
        } else {
            rows[4].add(QStringLiteral("Secure & Test"), 36);
        }
    }
}

void OperationPanel::buildEraseRows()
{
    fillContinuityRow(rows[0], true);
    if ((m_engine.CanEraseAndBlank() && m_engine.CanBlankCheck()) || (BriscoFlag && m_engine.BlankCheckStep()))
        rows[1].add(QStringLiteral("Erase & Blank Check"), 38);
    rows[1].add(QStringLiteral("Erase"), 6);
}

void OperationPanel::buildExtraRows()
{
    const OperationTab* tab = m_tabs.at(m_selected);
    if (!tab)
        return;
    const QList<ExtraRow> extra = ExtraOperationRows(m_engine.ExtraOperations(), tab->caption);
    for (int r = 0; r < extra.size() && r < kOptionRows; ++r) {
        OptionRow& row = rows[r];
        for (const QString& text : extra.at(r).items)
            row.add(text, 0);
        const QString& marker = extra.at(r).marker;
        int state = -1;
        if (marker == QLatin1String("OPT|")) {
            state = CheckOff;
            row.checkEnabled = true;
        } else if (marker == QLatin1String("REC|")) {
            state = CheckOn;
            row.checkEnabled = true;
        } else if (marker == QLatin1String("REQ|")) {
            state = CheckForced;
            row.checkEnabled = false;
            m_extraForced[r] = true;
        }
        if (state >= 0) {
            row.check = state;
            setMemCheck(m_selected, r, state);
        }
    }
    firstBuildSave(udtAction);
}
