#pragma once
// The main window as data capture sees it (CaptureHost): frmMain's engine,
// settings, log, programming window and job load.

#include "CaptureHost.h"

class frmMain;

class MainCaptureHost : public CaptureHost {
public:
    explicit MainCaptureHost(frmMain& main)
        : m_main(main)
    { }

    ProgrammerEngine& engine() override;
    ProgrammerClass& pgmrData() override;
    void WriteLogInfo(const QString& text, bool timeStamp) override;
    void AddStatusTextLine(const QString& text) override;
    void AddSuffix(const QString& suffix, bool append) override;
    void UpdateFormCaption() override;
    void SelectTab(int position) override;
    void SetQuantityText(const QString& text) override;
    void AbortCommand() override;
    void PressActionButton() override;
    void SetHandlerStateInfo() override;
    bool LoadJob(const QString& path) override;
    std::optional<QString> ChooseFolder(const QString& folder) override;
    void DoEvents() override;
    QWidget* dialogParent() override;

private:
    frmMain& m_main;
};
