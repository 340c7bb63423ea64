#include "Entry.h"

#include "CommandLine.h"
#include "HandlerLabelOptions.h"
#include "InstanceLock.h"
#include "ProgrammerEngine.h"
#include "ProgramIcons.h"
#include "Prompter.h"
#include "SessionLog.h"
#include "SettingsStore.h"
#include "StartupValues.h"
#include "UserName.h"
#include "WidgetServices.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>

namespace {

const QString kHandlerSection = QStringLiteral("Skuahdlr");
const QString kPrintLabels = QStringLiteral("Print Labels");
const QString kLabelFile = QStringLiteral("Label File");

void readHandlerLabels(HandlerLabelOptions* options)
{
    if (!options)
        return;
    const SettingsStore store;
    options->setLabelPrinting(store.readBool(kHandlerSection, kPrintLabels, false),
                              store.readText(kHandlerSection, kLabelFile));
}

void storeHandlerLabels(HandlerLabelOptions* options)
{
    if (!options)
        return;
    SettingsStore store;
    store.writeBool(kHandlerSection, kPrintLabels, options->labelPrinting());
    store.writeText(kHandlerSection, kLabelFile, options->labelFile());
    store.sync();
}

} // namespace

int RunTessaly(ProgrammerEngine& engine, const QStringList& arguments, BufferViewer* viewer)
{
    HostedControls controls;
    controls.viewer = viewer;
    return RunTessaly(engine, arguments, controls);
}

int RunTessaly(ProgrammerEngine& engine, const QStringList& arguments, const HostedControls& controls)
{
    installWidgetServices();
    installProgramIcon();
    InstanceLock instance;
    if (!instance.acquire()) {
        showMessage(QStringLiteral("Only one instance of this application could be run at a time!"),
                    QStringLiteral("Instance Error"), PromptIcon::Error);
        return 1;
    }

    StartupValues startup;
    startup.UserName = logOnUserName();
    startup.ForeignTitle = !QApplication::applicationName().contains(QLatin1String("tessaly"), Qt::CaseInsensitive);
    startup.rawCommandLine = RawCommandLine(arguments);
    startup.BriscoFlag = BriscoFlagFrom(startup.rawCommandLine);
    startup.tokens.ParseCommandLine(startup.rawCommandLine);
    startup.StartupJobFile = StartupJobFileFrom(startup.tokens);

    // The splash comes first: the display shows it while the main window,
    // hidden until its load has run, is built.
    frmSplash splash;
    splash.ShowPainted();
    QApplication::processEvents();
    frmMain main(engine, startup, &splash);
    main.setBufferViewer(controls.viewer);
    main.setManualHandler(controls.manualHandler);
    main.setSiteBoxFactory(controls.siteBoxes);
    main.setAutoHandler(controls.autoHandler);
    splash.ShowInitStep(1);

    readHandlerLabels(controls.handlerLabels);
    main.Form_Load();

    if (main.blnTerminate) {
        main.close();
        splash.close();
        return 1;
    }

    splash.close();
    main.WriteLogInfo(QStringLiteral("Command line: ") + SessionLog::escapeOutside(startup.rawCommandLine), true);
    main.show();
    engine.SetOwnerWindow(quintptr(main.winId()));
    engine.BriscoMode(startup.BriscoFlag);
    main.txtNumCopies->setText(QString::number(main.lngNumCopies));
    startup.StartupJobFile.clear();

    // For start-up measurements: leave as soon as the shown window has been
    // painted, without the shutdown sequence.
    if (qEnvironmentVariableIntValue("TESSALY_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, [] { std::_Exit(0); });

    const int exitCode = QApplication::exec();
    storeHandlerLabels(controls.handlerLabels);
    return exitCode;
}
