// The supervisor job data viewer: its rows, how they are read, and the window.

#include "JobDataRows.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "frmLedgerlineSupervisor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Job {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};

    Job()
    {
        engine.ChecksumMethod(1);
        engine.ChecksumType(2);
        engine.setResult(DispId::DeviceName, "AT28C256");
        engine.setResult(DispId::JobVerifyChecksum, true);
        engine.setResult(DispId::RetryFailedSerial, QVariant(false));
        engine.setResult(DispId::JobFirstSerialNumber, QVariant(1000));
        engine.setResult(DispId::ConfigureOption, -1);
        data.lngPosSingle = 2;
        data.lngBankSingle = 0;
        data.lngHighAddrLoad = 0xFFFFFFFFu;
        data.strJobName = "/jobs/pump.corvane";
        engine.clearCalls();
    }
    // value of the row with the label (the first one with it)
    static QString row(const QStringList& values, const QString& label)
    {
        return values.value(JobDataRows::Labels().indexOf(label));
    }
};

} // namespace

TEST(JobDataRows, LabelsNumberTheRowsAsTheJobDataIsLaidOut)
{
    const QStringList labels = JobDataRows::Labels();
    ASSERT_EQ(labels.size(), JobDataRows::kRowCount);
    const struct {
        int row;
        const char* label;
    } rows[] = {{1, "Create Date"},
                {5, "Device"},
                {8, "CSum"},
                {11, "Data Directory"},
                {18, "Auto Range Detection"},
                {25, "Data Path Width(Number of EPROMs)"},
                {31, "X' Value:"},
                {33, "Vector Test After Verify"},
                {42, "Serialization Method"},
                {45, "Serializtion Program"},
                {53, "Serialization log file"},
                {54, "Checksum"},
                {58, "Power"},
                {59, "Line 1"},
                {64, "Line 2"},
                {73, "Size"},
                {74, "Auto File Type"},
                {76, "Auto Load Lowest Address"},
                {77, "ConfigureOptions[ 0]"},
                {108, "ConfigureOptions[ 31]"}};
    for (const auto& r : rows)
        EXPECT_EQ(labels[r.row - 1], r.label) << r.row;
}

TEST(JobDataRows, ValuesAreTextsWithTrueFalseOneBasedPositionsAndSignedOptions)
{
    Job job;
    const QStringList values = JobDataRows::ReadValues(job.engine, job.data);
    ASSERT_EQ(values.size(), JobDataRows::kRowCount);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(values[i].isEmpty()) << "rows 1 to 4 carry labels only";
    EXPECT_EQ(Job::row(values, "Device"), "AT28C256");
    EXPECT_EQ(Job::row(values, "VerifyChecksum"), "True");
    EXPECT_EQ(Job::row(values, "Position"), "3");
    EXPECT_EQ(Job::row(values, "Bank Number"), "1");
    EXPECT_EQ(Job::row(values, "Buffer Higher Address"), "4294967295");
    EXPECT_EQ(Job::row(values, "Attempt Retry of Failed Serial Number"), "False");
    EXPECT_EQ(Job::row(values, "First Serial Number"), "1000");
    EXPECT_EQ(Job::row(values, "ConfigureOptions[ 0]"), "-1");
    EXPECT_EQ(JobDataRows::SignedText(7), " 7");
    EXPECT_EQ(Job::row(values, "CSum Format"), "1");
    EXPECT_EQ(Job::row(values, "Buffer CSum Method"), "2");
}

TEST(JobDataRows, TheChecksumIsReadPlainAndTheMethodAndTypeComeBackEvenWhenTheReadFails)
{
    Job job;
    JobDataRows::ReadValues(job.engine, job.data);
    QStringList seen;
    for (const EngineCall& c : job.engine.calls())
        if (c.id == DispId::ChecksumMethod || c.id == DispId::ChecksumType || c.id == DispId::BufferChecksum)
            seen << QStringLiteral("%1(%2)").arg(dispIdName(c.id), c.args.isEmpty() ? "" : c.args[0].toString());
    EXPECT_EQ(seen.mid(0, 7),
              (QStringList{"ChecksumMethod()", "ChecksumType()", "ChecksumMethod(0)", "ChecksumType(0)",
                           "BufferChecksum()", "ChecksumMethod(1)", "ChecksumType(2)"}));

    job.engine.onCall = [](const EngineCall& c) {
        if (c.id == DispId::BufferChecksum)
            throw std::runtime_error("no buffer");
    };
    EXPECT_THROW(JobDataRows::ReadValues(job.engine, job.data), std::runtime_error);
    job.engine.onCall = {};
    EXPECT_EQ(job.engine.ChecksumMethod(), 1);
    EXPECT_EQ(job.engine.ChecksumType(), 2);
}

TEST(frmLedgerlineSupervisor, ShowsFreshValuesEachTimeAndGridEditsStayInTheGrid)
{
    Job job;
    frmLedgerlineSupervisor viewer(job.engine, job.data);
    viewer.ShowJobData();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(viewer.isModal());
    EXPECT_EQ(viewer.windowTitle(), "Ledgerline Supervisor Options");
    EXPECT_EQ(viewer.JobName, "/jobs/pump.corvane");
    QTableWidget& grid = *viewer.fgdJob;
    EXPECT_EQ(grid.item(4, 0)->text(), "Device");
    EXPECT_EQ(grid.item(4, 1)->text(), "AT28C256");
    EXPECT_EQ(grid.item(4, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(grid.columnWidth(0), grid.width() / 5);

    // A click copies the cell into the text box; typing there changes the cell only.
    emit grid.cellClicked(4, 1);
    EXPECT_EQ(viewer.txtJob->text(), "AT28C256");
    viewer.txtJob->setText("27C512");
    EXPECT_EQ(grid.item(4, 1)->text(), "27C512");
    EXPECT_FALSE(job.engine.called(DispId::SelectDeviceByName));

    job.engine.setResult(DispId::DeviceName, "AT29C010");
    job.data.strJobName = "/jobs/valve.corvane";
    viewer.hide();
    viewer.ShowJobData();
    EXPECT_EQ(grid.item(4, 1)->text(), "AT29C010") << "reloaded: the edit is gone";
    EXPECT_EQ(viewer.JobName, "/jobs/valve.corvane");
    viewer.cmdClose->click();
    EXPECT_FALSE(viewer.isVisible());
}

TEST(frmLedgerlineSupervisor, TextFormatChoosesTheJobFileFormatAndIsASupervisorsChoice)
{
    for (int binary : {0, 1}) {
        Job job;
        job.engine.JobFileBinary(binary);
        frmLedgerlineSupervisor viewer(job.engine, job.data);
        viewer.ShowJobData();
        EXPECT_EQ(viewer.chkTextFormat->isChecked(), binary == 0);
        EXPECT_TRUE(viewer.chkTextFormat->isEnabled());
        viewer.chkTextFormat->click();
        EXPECT_EQ(job.engine.JobFileBinary() == 0, binary != 0);
    }

    Job job;
    job.data.bOperatorMode = true;
    frmLedgerlineSupervisor viewer(job.engine, job.data);
    viewer.ShowJobData();
    EXPECT_FALSE(viewer.chkTextFormat->isEnabled());
    EXPECT_TRUE(viewer.fgdJob->isEnabled()) << "the job stays readable";
    viewer.ApplyLedgerlineMode(false);
    EXPECT_TRUE(viewer.chkTextFormat->isEnabled());
}
