#include "JobReport.h"

#include "JobHandler.h"

namespace {

void addManualItems(QList<JobReportItem>& items, const ManualJobFacts& m)
{
    const QString blank = QStringLiteral(" ");
    items << JobReportItem{QStringLiteral("Buffer File Name"), blank + m.bufferFileName, 1}
          << JobReportItem{QStringLiteral("Checksum"), blank + QString::number(m.checksum, 16).toUpper(), 1}
          << JobReportItem{QStringLiteral("Device Name"), blank + m.deviceName, 1}
          << JobReportItem{QStringLiteral("Note"), m.strJobNote, 1};
}

} // namespace

QList<JobReportItem> JobReportItems(int kind, bool bShowCorvaneJobPage, const ManualJobFacts& manual,
                                    const HandlerJobFacts& job, JobHandler& handler)
{
    QList<JobReportItem> items;
    const QString blank = QStringLiteral(" ");
    switch (kind) {
    case 1: addManualItems(items, manual); break;
    case 2:
        addManualItems(items, manual);
        items << JobReportItem{QStringLiteral("Lgr File Name"), job.strJobName, 2}
              << JobReportItem{QStringLiteral("Primary Source"), handler.PrimarySource(), 2}
              << JobReportItem{QStringLiteral("Alternate Source"), handler.AlternateSource(), 2}
              << JobReportItem{QStringLiteral("Primary Destination"), handler.PrimaryDestination(), 2}
              << JobReportItem{QStringLiteral("Alternate Destination"), handler.AlternateDestination(), 2}
              << JobReportItem{QStringLiteral("Marker"), handler.MarkerName(), 2}
              << JobReportItem{QStringLiteral("Package"), handler.PackageName(), 2}
              << JobReportItem{QStringLiteral("Note"), blank + job.strLgrAutoNote, 2};
        break;
    case 3:
        if (bShowCorvaneJobPage)
            addManualItems(items, manual);
        items << JobReportItem{QStringLiteral("Inline File Name"), job.strLgrInlineJobName, 3};
        for (int i = 1;; ++i) {
            const QString name = handler.InlineJobItemName(i);
            if (name.isEmpty())
                break;
            items << JobReportItem{name, handler.InlineJobItemValue(i), 3};
        }
        items << JobReportItem{QStringLiteral("Note"), blank + job.strLgrInlineNote, 3};
        break;
    default: break;
    }
    return items;
}
