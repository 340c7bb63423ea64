// The main window's device procedures: the engine's operation range and its
// place in the settings store, the Device Config road of the programming
// window, and the Serialization dialog.

#include "frmMain.h"

#include "DeviceConfigDialogs.h"
#include "MainWindowSettings.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "SerializationDialog.h"
#include "frmProgram.h"

namespace {

// The programming window and the main window as the device configuration
// dialogs see them.
class ProgramDeviceConfigureHost final : public DeviceConfigureHost {
public:
    ProgramDeviceConfigureHost(frmMain& main, frmProgram& program)
        : m_main(main)
        , m_program(program)
    { }

    void RefreshAll() override { m_program.RefreshAll(); }
    void SetDeviceConfigureOptions() override { m_program.SetDeviceConfigureOptions(); }
    void SetDisplayInfo() override { m_program.SetDisplayInfo(); }
    void SetButtonStates() override { m_program.SetButtonStates(); }
    void GetEngineRangeValues(int& lRangeStart, int& lRangeStop) override
    {
        m_main.GetEngineRangeValues(lRangeStart, lRangeStop);
    }
    void SetEngineRangeValues(int lRangeStart, int lRangeStop) override
    {
        m_main.SetEngineRangeValues(lRangeStart, lRangeStop);
    }
    void WriteLogInfo(const QString& text, bool timeStamp) override { m_main.WriteLogInfo(text, timeStamp); }

private:
    frmMain& m_main;
    frmProgram& m_program;
};

} // namespace

void frmMain::GetEngineRangeValues(int& lRangeStart, int& lRangeStop)
{
    lRangeStart = CorvaneProgrammer.RangeStart();
    lRangeStop = CorvaneProgrammer.RangeStop();
}

void frmMain::SetEngineRangeValues(int lRangeStart, int lRangeStop)
{
    CorvaneProgrammer.RangeStart(lRangeStart);
    CorvaneProgrammer.RangeStop(lRangeStop);
}

void frmMain::LoadRangeSettingsFromRegistry()
{
    RangeSettings range;
    range.Load(m_store);
    if (m_pgmrData)
        m_pgmrData->SetEntireDeviceRange(range.blnEntireDevice);
    SetEngineRangeValues(range.lngLowWordRange, range.lngHighWordRange);
    // The flag decides over the stored addresses, which may be missing (read
    // as 0 - 0) or left from another device: the whole device is the range.
    if (range.blnEntireDevice)
        CorvaneProgrammer.SelectEntireDeviceRange();
}

void frmMain::ShowDeviceConfigure(frmProgram& program)
{
    ProgramDeviceConfigureHost host(*this, program);
    ::ShowDeviceConfigure(CorvaneProgrammer, program.pgmrData(), host, &program);
}

void frmMain::mnuSerialization_Click()
{
    if (!CorvaneProgrammer.SerializationAvailable())
        return;
    QVariant configured = 0;
    SerialTypeDefault = CorvaneProgrammer.SerializationConfigured(configured) != 0
        ? short(CorvaneProgrammer.SerializationType())
        : short(2);
    OpenSerializationDialog(CorvaneProgrammer, SerialTypeDefault, CorvaneProgrammer.IsConcurrent(), this);
}

void frmMain::ShowSerialization()
{
    mnuSerialization_Click();
}
