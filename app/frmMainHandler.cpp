// The main window's part of the automated handler: the hidden container that
// hosts the control and answers its events, the settings handed over at load
// and read back at shutdown, connecting and disconnecting by handler type,
// the handler steps of the commands, the run cycle and the job summary, and
// the handler's counters. Without a hosted control (CorvaneSkuaAutoHandler
// null) every step does nothing and the answers are the program's own.

#include "frmMain.h"

#include "AutoHandler.h"
#include "EventPump.h"
#include "JobSummaryReport.h"
#include "Paths.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "frmProgram.h"

#include <QLineEdit>

// The main window as the handler's events see it.
class MainAutoHandlerHost : public AutoHandlerHost {
public:
    explicit MainAutoHandlerHost(frmMain& main)
        : m(main)
    { }

    bool eventsEnabled() override { return m.bEnableEvent; }
    frmProgram* programWindow() override { return m.frmP; }
    ProgrammerClass* settingsObject() override { return m.m_pgmrData.get(); }
    void WriteLogInfo(const QString& text, bool timeStamp) override { m.WriteLogInfo(text, timeStamp); }
    void HandlerStatusText(const QString& text) override { m.HandlerStatusText(text); }
    void EnableMenu(bool enable) override { m.EnableMenu(enable); }
    void ShowQuantity(int quantity) override
    {
        if (m.txtNumCopies)
            m.txtNumCopies->setText(QString::number(quantity));
    }
    void CheckQuantity() override { m.txtNumCopies_Change(); }
    QString programFolder() override { return Paths::applicationFolder(); }
    void SaveSerialNumber(const QString& serialNumber) override
    {
        if (!SaveHandlerSerialNumber(m.m_store, serialNumber))
            m.WriteLogInfo(QStringLiteral("The settings could not be saved to ") +
                               SessionLog::escapeOutside(m.m_store.filePath()),
                           true);
    }

    void LoadLgrAutoFile(const QString& name, int& result) override { m.LoadLgrAutoFile(name, result); }
    void SaveLgrAutoFile(const QString& name, int& result) override { m.SaveLgrAutoFile(name, result); }
    void LoadLgrInlineFile(const QString& name, int& result, bool parseFirst) override
    {
        m.LoadLgrInlineFile(name, result, parseFirst);
    }
    void SaveLgrInlineFile(const QString& name, int& result) override { m.SaveLgrInlineFile(name, result); }
    bool LgrConversionPrompt() override { return m.LgrConversionPrompt(); }
    void LoadJobCommand() override { m.mnuLoadJob_Click(); }

    void RequestUpdateMarkerSettings() override { m.RequestUpdateMarkerSettings(); }
    void InitLabelerPrint(const QString& name) override { m.InitLabelerPrint(name); }
    QString GetLabelText() override { return m.GetLabelText(); }
    void SetLabelerText(const QString& text) override { m.SetLabelerText(text); }
    void MoveLabelText(int direction) override { m.MoveLabelText(direction); }
    void OpenLabelFile(const QString& name) override { m.OpenLabelFile(name); }
    void PrintLabel() override { m.PrintLabel(); }
    void SaveLabelFile() override { m.SaveLabelFile(); }
    void ExitPrintApp() override { m.ExitPrintApp(); }

private:
    frmMain& m;
};

namespace {

bool skuaMode(int handlerType)
{
    return handlerType == 1 || handlerType == 2;
}

} // namespace

// --- The container ------------------------------------------------------------------------------

void frmMain::CreateHandlerContainer()
{
    if (!CorvaneSkuaAutoHandler || frmSkua)
        return;
    m_autoHandlerHost = std::make_unique<MainAutoHandlerHost>(*this);
    frmSkua = std::make_unique<frmSkuaHdlrContainer>(*CorvaneSkuaAutoHandler, CorvaneProgrammer, *m_autoHandlerHost,
                                                     [this] { UpdateSkuaMarker(false); });
    setJobHandler(&frmSkua->jobHandler());
}

void frmMain::UnloadHandlerContainer()
{
    if (!frmSkua)
        return;
    setJobHandler(nullptr);
    frmSkua.reset();
}

HandlerMarkerTarget* frmMain::markerTarget()
{
    return CorvaneSkuaAutoHandler;
}

bool frmMain::labelEditorVersion3()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->LabelEditorVersion3() : true;
}

// --- Settings handed over at load and read back at shutdown ------------------------------------

void frmMain::PushHandlerSettings()
{
    AutoHandlerControl* handler = CorvaneSkuaAutoHandler;
    if (!handler || !m_pgmrData)
        return;
    const MainWindowSettings& s = m_mainSettings;
    handler->PrimarySource(s.PrimarySource);
    handler->AlternateSource(s.AlternateSource);
    handler->PrimaryDestination(s.PrimaryDestination);
    handler->AlternateDestination(s.AlternateDestination);
    handler->MarkerName(s.Marker);
    handler->PackageName(s.Package);
    handler->RejectAlignment(s.DoRejectAlignment);
    handler->SetAdvanceTapeAtStart(s.bDoTADTest);
    handler->SystemCheck(s.SystemCheck);
    // The settings object took the folder, inline job name and serial number
    // from the store with the window's settings. The serial number is read
    // back from the handler at shutdown, so the handler starts with it.
    handler->SerialNumber(m_pgmrData->strSerialNumber);
    handler->LgrAutoDirectory(m_pgmrData->strLgrAutoDir);
    handler->MarkEditorEnabled(m_pgmrData->bEnableMarkEditor);
    handler->LgrInlineJobName(m_pgmrData->strLgrInlineJobName);
}

void frmMain::ReadBackHandlerSettings()
{
    AutoHandlerControl* handler = CorvaneSkuaAutoHandler;
    if (!handler || !m_pgmrData)
        return;
    m_pgmrData->strLgrAutoDir = handler->LgrAutoDirectory();
    m_pgmrData->strLgrInlineJobName = handler->LgrInlineJobName();
    MainWindowSettings& s = m_mainSettings;
    s.PrimarySource = handler->PrimarySource();
    s.AlternateSource = handler->AlternateSource();
    s.PrimaryDestination = handler->PrimaryDestination();
    s.AlternateDestination = handler->AlternateDestination();
    s.Marker = handler->MarkerName();
    s.Package = handler->PackageName();
    s.SystemCheck = handler->SystemCheck();
    s.DoRejectAlignment = handler->RejectAlignment();
    // The handler's serial number is stored only while a handler is configured.
    if (m_pgmrData->udtHandlerType != 0)
        m_pgmrData->strSerialNumber = handler->SerialNumber();
}

// --- Connection ---------------------------------------------------------------------------------

void frmMain::SetHandlerStateInfo()
{
    AutoHandlerControl* handler = CorvaneSkuaAutoHandler;
    if (handler && m_pgmrData) {
        ProgrammerClass& data = *m_pgmrData;
        const int type = data.udtHandlerType;
        if (type == 0) {
            handler->CloseAutoHandler();
            handler->CloseInlineHandler();
        } else {
            const bool alternate = CorvaneProgrammer.AlternateFamily();
            if (!alternate)
                data.bEnableCenterOfRotation = false;
            handler->CenterOfRotation(data.bEnableCenterOfRotation);
            handler->MarkEditorEnabled(data.bEnableMarkEditor);
            if (skuaMode(type)) {
                handler->CloseInlineHandler();
                handler->SerialNumber(data.strSerialNumber);
                handler->OpenAutoHandler();
            } else if (type == 3 && (data.strSerialNumber.mid(2, 1) == QLatin1String("6") || alternate)) {
                // Only an inline handler of the right series is connected; one
                // that cannot be reached turns handler mode off.
                handler->CloseAutoHandler();
                if (!handler->OpenInlineHandler()) {
                    handler->CloseInlineHandler();
                    data.udtHandlerType = 0;
                    HandlerStatusText(QStringLiteral("The HX-90 inline handler does not answer; handler mode is off."));
                }
            } else if (type == 3) {
                // Nothing runs without the handler's window: say why it is missing.
                HandlerStatusText(
                    QStringLiteral("No HX-90 inline handler is connected: the handler serial number %1 "
                                   "is not an HX-90's (theirs have 6 as the third character).")
                        .arg(data.strSerialNumber.isEmpty() ? QStringLiteral("(none)") : data.strSerialNumber));
            }
        }
    }
    if (frmP)
        frmP->SetButtonStates();
}

void frmMain::CloseAutoHandler()
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->CloseAutoHandler();
}

void frmMain::CloseInlineHandler()
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->CloseInlineHandler();
}

// --- Handler steps of the commands ---------------------------------------------------------------

void frmMain::SetHandlerQuantity(int quantity)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->Quantity(quantity);
}

void frmMain::SetHandlerCenterOfRotation(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->CenterOfRotation(on);
}

void frmMain::SetHandlerOperatorMode(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->OperatorMode(on);
}

void frmMain::SetHandlerMarkEditorEnabled(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->MarkEditorEnabled(on);
}

void frmMain::SetHandlerJobName(const QString& name)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->JobName(name);
}

// Without a hosted control the options are the stored ones.
bool frmMain::HandlerRejectAlignment()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->RejectAlignment() : m_mainSettings.DoRejectAlignment;
}

void frmMain::SetHandlerRejectAlignment(bool on)
{
    m_mainSettings.DoRejectAlignment = on;
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->RejectAlignment(on);
}

bool frmMain::HandlerSkipEmptyTrayPockets()
{
    return CorvaneSkuaAutoHandler && CorvaneSkuaAutoHandler->SkipEmptyTrayPockets();
}

void frmMain::SetHandlerSkipEmptyTrayPockets(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->SkipEmptyTrayPockets(on);
}

void frmMain::HandlerSetAdvanceTapeAtStart(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->SetAdvanceTapeAtStart(on);
}

void frmMain::HandlerStatusText(const QString& szText)
{
    WriteLogInfo(QStringLiteral("Status Text ") + SessionLog::escapeOutside(szText), true);
    if (!bEnableEvent)
        return;
    if (frmP && m_notices.statusMessagesEnabled())
        frmP->AddStatusTextLine(szText);
    EventPump::LetWaitingEventsRun();
}

// --- The run cycle and sessions --------------------------------------------------------------------

void frmMain::HandlerEnabled(bool on)
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->HandlerEnabled(on);
}

bool frmMain::SkuaSessionRunning()
{
    return CorvaneSkuaAutoHandler && CorvaneSkuaAutoHandler->SkuaSessionRunning();
}

bool frmMain::HeronSessionRunning()
{
    return CorvaneSkuaAutoHandler && CorvaneSkuaAutoHandler->HeronSessionRunning();
}

void frmMain::AbortHandlerSession()
{
    if (CorvaneSkuaAutoHandler)
        CorvaneSkuaAutoHandler->AbortHandlerSession();
}

int frmMain::RunHandlerSession(int quantity)
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->RunHandlerSession(quantity) : 0;
}

// --- Counters and answers ---------------------------------------------------------------------------

QVariant frmMain::HandlerEngineQueryFlag()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->EngineQueryFlag() : QVariant(false);
}

int frmMain::HandlerPassedCount()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->PassedCount() : 0;
}

int frmMain::HandlerFailedCount()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->FailedCount() : 0;
}

int frmMain::HandlerActiveSiteCount()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->ActiveSiteCount() : 0;
}

int frmMain::HandlerRemainingCount()
{
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->RemainingCount() : 0;
}

int frmMain::HandlerQuantity()
{
    // Without a control it is kept equal to the Quantity box.
    return CorvaneSkuaAutoHandler ? CorvaneSkuaAutoHandler->Quantity() : lngNumCopies;
}

void frmMain::FillHandlerSummary(JobSummaryData& d)
{
    AutoHandlerControl* handler = CorvaneSkuaAutoHandler;
    if (!handler)
        return;
    d.mediaTransferOnly = d.handlerType != 0 && handler->MediaTransferOnly();
    d.delayDays = handler->DelayTime();
    d.boardsToDo = handler->BoardsToDo();
    d.passedBoards = handler->PassedBoards();
    d.rejectedBoards = handler->RejectedBoards();
    d.visionInspection = handler->VisionInspection() == 1;
    if (!d.visionInspection)
        return;
    d.visionProgramNumber = handler->VisionProgramNumber().toString();
    d.visionFileName = handler->VisionFileName();
    d.visionPartsInspected = handler->VisionPartsInspected();
    for (int i = 0; i < int(d.visionCategories.size()); ++i) {
        JobSummaryData::VisionCategory& category = d.visionCategories[std::size_t(i)];
        category.name = handler->VisionCategoryName(i);
        category.passed = handler->VisionCategoryPassed(i);
        category.failed = handler->VisionCategoryFailed(i);
    }
}
