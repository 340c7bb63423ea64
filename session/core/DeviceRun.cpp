#include "DeviceRun.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "SessionLog.h"

#include <QCoreApplication>

namespace {

QString title()
{
    return QCoreApplication::applicationName();
}

} // namespace

DeviceRun::DeviceRun(ProgrammerEngine& engine, const ProgrammerClass& data, DeviceRunView& view, RunCounts& counts)
    : m_engine(engine)
    , m_data(data)
    , m_view(view)
    , m_counts(counts)
{ }

void DeviceRun::RunOperation(int operationCode, int quantity, bool repeatable, Selection selected)
{
    Walk w;
    w.kind = Kind::Operation;
    w.code = operationCode;
    const bool testMain = m_engine.MainOperationIsTest();
    w.promptAfterFirst = !testMain;
    w.devices = (testMain || repeatable) ? DevicesFor(quantity) : 1;

    const bool hasSets = m_engine.HasSets();
    const bool severalInSet = m_data.lngSetWidth >= 2 || m_data.lngSetBanks >= 2;
    w.setMode = hasSets && m_data.udtSetMode == 1 && severalInSet;
    w.width = qMax(1, m_data.lngSetWidth);
    w.banks = qMax(1, m_data.lngSetBanks);
    if (w.setMode)
        w.devices = w.devices * w.banks * w.width;
    if (hasSets && m_data.udtSetMode == 0 && severalInSet) {
        w.position = qMax(0, selected.position);
        w.bank = qMax(0, selected.bank);
    }
    walk(w);
}

void DeviceRun::RunExecuteEntry(int entry, int quantity, bool briscoChecksum)
{
    Walk w;
    w.kind = Kind::ExecuteEntry;
    w.code = entry;
    w.briscoChecksum = briscoChecksum;
    const bool testMain = m_engine.MainOperationIsTest();
    w.promptAfterFirst = !testMain;
    w.devices = testMain ? 1 : DevicesFor(quantity);
    walk(w);
}

void DeviceRun::walk(const Walk& w)
{
    int position = w.position;
    int bank = w.bank;
    for (qint64 d = 0; d < w.devices;) {
        if (w.setMode) {
            if (!promptNextDevice(QStringLiteral("Insert device at data position ") + QString::number(position) +
                                  QStringLiteral(" in bank ") + QString::number(bank)))
                break;
        } else if (d > 0 && w.promptAfterFirst) {
            if (!promptNextDevice(QStringLiteral("Insert next device")))
                break;
        }
        m_view.setOperationOptions();
        m_engine.DataPosition(position);
        m_engine.BankNumber(bank);
        int code = w.code;
        const int result = runDevice(w, code);
        ++d;

        if (m_view.stopClicked()) {
            countFailure();
            showMessage(QStringLiteral("Operation aborted"), title(), PromptIcon::Warning);
        } else if (result != 0) {
            reportFailure(w, result, code);
        } else {
            if (m_counts.lngNumPassed == 0) {
                m_view.fillCheckedBars();
                // Full bars of an execute entry stay up a moment before the
                // next device clears them.
                if (w.kind == Kind::ExecuteEntry)
                    m_view.pause(1);
            }
            ++m_counts.lngNumPassed;
        }

        // STOP and the window get their turn; a run of fast devices is not
        // slowed by a repaint after every one of them.
        m_view.letEventsRun();
        if (m_view.stopClicked())
            break;
        m_view.clearBars();

        if (w.setMode && ++position >= w.width) {
            position = 0;
            if (++bank >= w.banks)
                bank = 0;
        }
    }
}

int DeviceRun::runDevice(const Walk& w, int& code)
{
    // Every device gets the code the walk started with, whatever the engine
    // wrote back for the one before.
    if (w.kind == Kind::ExecuteEntry)
        return m_engine.RunExecuteEntry(code, false);
    return m_engine.RunOperation(code, false, false);
}

void DeviceRun::reportFailure(const Walk& w, int result, int code)
{
    if (w.kind == Kind::ExecuteEntry) {
        countFailure();
        // The checksum entry reports its own result.
        if (!w.briscoChecksum)
            showMessage(QStringLiteral("Failed to perform operation on device"), title(), PromptIcon::Warning);
        return;
    }
    // An engine that turns the code into 1 says the device is not at fault.
    if (code == 1 && w.code != 1)
        return;
    countFailure();
    const QString head = QStringLiteral("Failed to perform operation on device.") + QStringLiteral("\r\n");
    const QString errorText = m_engine.ErrorText(result);
    // Our own line break stays; the engine's text cannot start a line of its own.
    m_view.writeLog(QStringLiteral("Error Message: ") + head + SessionLog::escapeOutside(errorText));
    if (m_engine.ShowMessages())
        showMessage(head + errorText, title(), PromptIcon::Warning);
}

void DeviceRun::countFailure()
{
    // One socket has no failure categories of its own.
    ++m_counts.lngNumFailed;
    ++m_counts.lngNumFailedOther;
}

bool DeviceRun::promptNextDevice(const QString& text)
{
    return Prompter::instance().message(text, title(), PromptIcon::None, PromptButtons::OkCancel) !=
        PromptAnswer::Cancel;
}
