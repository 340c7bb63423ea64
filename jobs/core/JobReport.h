#pragma once
// The items of the job setup verification, by job kind, as plain data: the
// dialog (frmLgrReport) only places them on its pages.

#include <QList>
#include <QString>

class JobHandler;

struct JobReportItem {
    QString name;
    QString value;
    int kind = 1; // page: 1 manual, 2 automated handler, 3 inline handler
};

// The manual job as the program shows it when the report is built.
struct ManualJobFacts {
    QString bufferFileName;
    quint32 checksum = 0;
    QString deviceName;
    QString strJobNote;
};

struct HandlerJobFacts {
    QString strJobName;
    QString strLgrAutoNote;
    QString strLgrInlineJobName;
    QString strLgrInlineNote;
};

// Kind 1: the manual items. Kind 2: the manual items, then the automated
// handler's. Kind 3: the manual items only when the manual page is shown, then
// the inline handler's, item by item until the handler names none.
QList<JobReportItem> JobReportItems(int kind, bool bShowCorvaneJobPage, const ManualJobFacts& manual,
                                    const HandlerJobFacts& handlerJob, JobHandler& handler);
