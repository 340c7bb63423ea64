#pragma once
// The job procedures' view of the automated-handler control: every switch,
// handler job-data call and report item goes to the control. The marker
// update after a job loaded is the main window's (it is given as a call).

#include "JobHandler.h"

#include <functional>

class AutoHandlerControl;

class AutoJobHandler : public JobHandler {
public:
    AutoJobHandler(AutoHandlerControl& control, std::function<void()> updateSkuaMarker);

    void JobFileBusy(bool busy) override;
    void HandlerEnabled(bool on) override;
    bool OperatorMode() override;
    void OperatorMode(bool on) override;
    int LoadHandlerJobData() override;
    int SaveHandlerJobData() override;
    void StartupAutoJobFile(const QString& path) override;
    void LgrInlineJobName(const QString& name) override;
    QString InlineJobEntry(int i) override;
    void UpdateSkuaMarker() override;
    QString PrimarySource() override;
    QString AlternateSource() override;
    QString PrimaryDestination() override;
    QString AlternateDestination() override;
    QString MarkerName() override;
    QString PackageName() override;
    QString InlineJobItemName(int i) override;
    QString InlineJobItemValue(int i) override;

private:
    AutoHandlerControl& m_control;
    std::function<void()> m_updateSkuaMarker;
};
