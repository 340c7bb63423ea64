#include "OptionCodes.h"

#include "ProgrammerEngine.h"

namespace {

int onOff(bool on, int value)
{
    return on ? value : 0;
}

void verifyPasses(ProgrammerEngine& e, bool on, int verify, int test)
{
    e.VerifyPasses(onOff(on, verify));
    e.TestPasses(onOff(on, test));
}

} // namespace

void ApplyOptionCode(ProgrammerEngine& e, qint32 code, bool on, int defaultBufferValue)
{
    switch (code) {
    case 1: // Continuity
        e.ContinuityCheck(on);
        e.AutoContinuity(false);
        e.AutoSelection(0);
        break;
    case 29: // Auto Continuity
        e.ContinuityCheck(on);
        e.AutoContinuity(on);
        e.AutoSelection(0);
        break;
    case 2: // ID Check
        e.ContinuityCheck(false);
        e.AutoSelection(0);
        e.IdCheck(on);
        break;
    case 3: // Auto Selection
        e.ContinuityCheck(false);
        e.IdCheck(false);
        e.AutoSelection(onOff(on, 2));
        break;
    case 4: // Continuity & ID
        e.ContinuityCheck(on);
        e.AutoContinuity(false);
        e.AutoSelection(0);
        e.IdCheck(on);
        break;
    case 5: // Continuity & Auto Selection
        e.ContinuityCheck(on);
        e.AutoContinuity(false);
        e.IdCheck(false);
        e.AutoSelection(onOff(on, 2));
        break;
    case 30: // Auto Continuity & ID
        e.ContinuityCheck(on);
        e.AutoContinuity(on);
        e.AutoSelection(0);
        e.IdCheck(on);
        break;
    case 31: // Auto Continuity & Auto Selection
        e.ContinuityCheck(on);
        e.AutoContinuity(on);
        e.IdCheck(false);
        e.AutoSelection(onOff(on, 2));
        break;
    case 7: // Blank Check
        e.BlankCheckStep(on);
        e.EraseStep(false);
        break;
    case 6: // Erase
        e.BlankCheckStep(false);
        e.EraseStep(on);
        break;
    case 38: // Erase & Blank Check
        e.EraseStep(on);
        e.BlankCheckStep(on);
        break;
    case 9:
    case 4105:
    case 8201:
        e.VerifyPasses(onOff(on, 1));
        e.TestPasses(0);
        break;
    case 10:
    case 4106:
    case 8202:
        e.VerifyPasses(onOff(on, 2));
        e.TestPasses(0);
        break;
    case 11:
    case 13: verifyPasses(e, on, 1, 1); break;
    case 12:
    case 14: verifyPasses(e, on, 1, 2); break;
    case 15: verifyPasses(e, on, 2, 1); break;
    case 16: verifyPasses(e, on, 2, 2); break;
    case 17: // Secure (Program and Secure tabs)
        e.SecureStep(on);
        e.SecureTestPasses(0);
        break;
    case 20: // Secure (Verify tab)
        e.VerifySecure(onOff(on, 1));
        break;
    case 36:
        e.SecureStep(on);
        e.VerifySecure(0);
        e.SecureTestPasses(onOff(on, 1));
        break;
    case 37:
        e.SecureStep(on);
        e.VerifySecure(0);
        e.SecureTestPasses(onOff(on, 2));
        break;
    case 18:
        e.SecureStep(false);
        e.TestPasses(onOff(on, 1));
        break;
    case 19:
        e.SecureStep(false);
        e.TestPasses(onOff(on, 2));
        break;
    case 25:
        e.VerifySecure(onOff(on, 1));
        e.TestPasses(onOff(on, 1));
        break;
    case 39:
        e.VerifySecure(onOff(on, 1));
        e.TestPasses(onOff(on, 2));
        break;
    case 26: // Clear Buffer First
        if (on) {
            e.DefaultBufferValue(defaultBufferValue);
            e.ClearBufferBeforeRead(true);
        } else {
            e.ClearBufferBeforeRead(false);
        }
        break;
    default:
        // Program, algorithm entries, Compare, Sum, Read and the extra
        // operations' items set nothing of their own; the families below
        // cover encryption and the named security options.
        break;
    }

    // Code families.
    if ((code & 0xF000) == 0x1000)
        e.CryptOption(1, onOff(on, 1));
    if (code == 0x1000) {
        e.VerifyPasses(0);
        e.TestPasses(0);
    }
    if ((code & 0xF000) == 0x2000)
        e.CryptOption(2, onOff(on, 1));

    const int n = code & 0xFF;
    if ((code & 0x0F00) == 0x100) { // Secure(name n)
        e.SecurityOption(onOff(on, n));
        e.VerifySecure(onOff(on, n));
        e.SecureStep(on);
        e.SecureTestPasses(0);
    } else if ((code & 0x0F00) == 0x200 || (code & 0xFF00) == 0x300) { // Secure(name n) & Test
        e.SecurityOption(onOff(on, n));
        e.SecureStep(on);
        e.SecureTestPasses(onOff(on, (code & 0x0F00) == 0x200 ? 1 : 2));
        if (!on)
            e.VerifySecure(0);
    }
}

int OperationCode(int operation, const OptionRows& rows)
{
    switch (operation) {
    case OpProgram:
        if (rows[2].check != CheckOff)
            return 4;
        return rows[4].check == CheckOn ? 0 : 6;
    case OpVerify: {
        if (rows[3].check == CheckOn)
            return 9;
        const qint32 code = rows[3].code();
        if (code == 33)
            return 7;
        if ((code & 0xFF) == 32)
            return 2;
        if (code >= 4096 && code <= 8191)
            return 15;
        return 9;
    }
    case OpRead: return 5;
    case OpBlank: return 1;
    case OpTest: return 8;
    case OpSecure: return 6;
    case OpErase: return 3;
    default: return isExtraOperation(operation) ? 14 : 9;
    }
}

QString BuildExtraOptionString(const QString& caption, const OptionRows& rows)
{
    QString text = QLatin1Char('@') + caption + QLatin1Char(':');
    for (const OptionRow& row : rows) {
        if (!row.visible)
            continue;
        text += row.check != CheckOff ? QString::number(row.index + 1) + QLatin1Char(',') : QStringLiteral("0,");
    }
    return text;
}

QString LettersOnly(const QString& text)
{
    QString out;
    for (QChar c : text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out += c;
    return out;
}
