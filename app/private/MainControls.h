#pragma once
// The main window's menus, entries and toolbar controls under the system's
// names. frmMain creates them (frmMainMenus.cpp); its commands and idle/busy
// rules (MainCommands) work on them. Each carries its name as objectName.

#include <QList>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

struct MainControls {
    QToolBar* tbToolBar = nullptr;
    QFrame* fraButtons = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtNumCopies = nullptr;
    QToolButton* cmdLoadJob = nullptr;
    QToolButton* cmdSaveJob = nullptr;
    QToolButton* cmdDeviceMarker = nullptr;
    QToolButton* cmdAutoCompare = nullptr;
    QToolButton* cmdRec = nullptr;
    QToolButton* cmdStopDC = nullptr;
    QToolButton* btnLedgerline = nullptr;
    QToolButton* cmdVerify = nullptr;
    QToolButton* cmdTest = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuLedgerline = nullptr;
    QMenu* mnuDataCapture = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuConfigure = nullptr;
    QAction* mnuSessionLog = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuDiagnostics = nullptr;
    QAction* mnuDefaultConfigure = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuDeviceMarker = nullptr;
    QAction* mnuOptimization = nullptr;
    QAction* mnuSocketModuleCounter = nullptr;
    QAction* mnuSerialization = nullptr;
    QAction* mnuPowerSupply = nullptr;
    QAction* mnuSetProgrammerID = nullptr;
    QAction* mnuFlashBIOS = nullptr;
    QAction* mnuEnterNewMode = nullptr;
    QAction* mnuLoadJob = nullptr;
    QAction* mnuSaveJob = nullptr;
    QAction* mnuSaveJobAs = nullptr;
    QAction* mnuLgrConfigure = nullptr;
    QAction* mnuChangePassword = nullptr;
    QAction* mnuViewJob = nullptr;
    QAction* mnuViewNote = nullptr;
    QAction* mnuViewNoteSeparator = nullptr;
    QList<QAction*> mnuTasks;
    QAction* mnuFileName = nullptr;
    QAction* mnuCapture = nullptr;
    QAction* mnuJobPath = nullptr;
    QAction* mnuDataCaptureFilePath = nullptr;
    QAction* mnuAutoCompare = nullptr;
    QAction* mnuDCReportFile = nullptr;
    QAction* mnuTechSupport = nullptr;
    QAction* mnuAbout = nullptr;
    // The toolbar's pop-up menu (right button on fraButtons, alternate family only).
    QMenu* mnuPopup = nullptr;
    QAction* mnuCopies = nullptr;
    QAction* mnuLedgerlinePopup = nullptr;
};
