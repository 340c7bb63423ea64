#pragma once
// What the job procedures need of the automated-handler control (handler types
// 1 to 3): its busy and enabled switches, its own settings kept in handler job
// files, the job it names and the items it reports. This base answers as a
// program without a handler control does: nothing is switched, its settings
// load and save as empty (result 0), and it names no job and no item. The
// handler bridge overrides what its control offers.

#include <QString>

class JobHandler {
public:
    virtual ~JobHandler() = default;

    virtual void JobFileBusy(bool) { }
    virtual void HandlerEnabled(bool) { }
    virtual bool OperatorMode() { return false; }
    virtual void OperatorMode(bool) { }

    // The control's own settings in the open handler job file (0 = done).
    virtual int LoadHandlerJobData() { return 0; }
    virtual int SaveHandlerJobData() { return 0; }
    // A job file named on the command line, handed over after a handler job loaded.
    virtual void StartupAutoJobFile(const QString&) { }
    virtual void LgrInlineJobName(const QString&) { }
    // The inline job's entry (1: the manual job it names, if any).
    virtual QString InlineJobEntry(int) { return {}; }

    // The marker data of the loaded buffer.
    virtual void UpdateSkuaMarker() { }

    // Items of the job setup verification.
    virtual QString PrimarySource() { return {}; }
    virtual QString AlternateSource() { return {}; }
    virtual QString PrimaryDestination() { return {}; }
    virtual QString AlternateDestination() { return {}; }
    virtual QString MarkerName() { return {}; }
    virtual QString PackageName() { return {}; }
    // Item i = 1, 2, ... of an inline job; an empty name ends the list.
    virtual QString InlineJobItemName(int) { return {}; }
    virtual QString InlineJobItemValue(int) { return {}; }
};
