#pragma once
// The main window as the programming window sees it, for the session tests:
// its own settings object on a per-test store, a quantity the test sets, and
// a record of what the window hands to the main window.

#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "SettingsStore.h"

#include <QList>
#include <QStringList>

class FakeProgramHost : public ProgramHost {
public:
    explicit FakeProgramHost(ProgrammerEngine& engine)
        : data(engine, store)
    { }

    void WriteLogInfo(const QString& text, bool) override { log << text; }
    void SetButtonMenuLogic() override { }
    void EnableMenu(bool enable) override { menus << enable; }
    int numCopies() const override { return copies; }
    bool initialized() const override { return true; }
    void ClearBuffer() override { }
    ProgrammerClass& pgmrData() override { return data; }
    SettingsStore& settingsStore() override { return store; }
    void EnablePgmrWarningMessage(bool enable) override { warnings << enable; }
    void EnableEngineEvents(bool enable) override { events << enable; }
    void ShowExtraProgress(const QString& caption) override { progress << "show " + caption; }
    void ExtraProgressPercentage(int percent) override { progress << QString::number(percent); }
    void HideExtraProgress() override { progress << "hide"; }

    SettingsStore store;
    ProgrammerClass data;
    // The Quantity box.
    int copies = 1;
    // Session-log lines, in order.
    QStringList log;
    // Every EnableMenu, EnablePgmrWarningMessage and EnableEngineEvents value, in order.
    QList<bool> menus;
    QList<bool> warnings;
    QList<bool> events;
    // The progress window: "show <caption>", each percentage, "hide".
    QStringList progress;
};
