#pragma once
// What the engine's notices need of the main window: the log, its state, the
// quantity box, the buffer clearing and the Ledgerline mode switch, and the
// answers of the automated handler and the job dialogs. frmMain implements
// it; tests use a fake.

#include <QString>
#include <QVariant>

class NoticeHost {
public:
    virtual ~NoticeHost() = default;

    virtual void WriteLogInfo(const QString& text, bool timeStamp) = 0;
    // bEnableEvent: the programming window takes notices (off once it starts closing).
    virtual bool eventsEnabled() const = 0;
    // bInitialized: start-up has finished.
    virtual bool initialized() const = 0;
    // lngNumCopies and the text of the Quantity box.
    virtual int numCopies() const = 0;
    virtual QString quantityText() const = 0;
    // Clears the engine's buffer and the data-pattern record.
    virtual void ClearBuffer() = 0;
    // The Ledgerline mode switch; leaving operator mode may be refused.
    virtual void SetLgrMode(bool operatorMode) = 0;

    // --- Automated handler (asked only with a handler configured) ---------------
    virtual QVariant HandlerEngineQueryFlag() = 0;
    virtual int HandlerPassedCount() = 0;
    virtual int HandlerFailedCount() = 0;
    virtual int HandlerActiveSiteCount() = 0;
    virtual int HandlerRemainingCount() = 0;
    virtual int HandlerQuantity() = 0;

    // --- Jobs ---------------------------------------------------------------------------
    // The integrity check and report of a loaded job; its answer goes to the engine.
    virtual int LgrJobLoaded(int jobKind) = 0;
    // The job history dialog; true when the operator accepts the history.
    virtual bool ShowJobHistory(const QString& history) = 0;
    virtual void ShowSerialization() = 0;
};
