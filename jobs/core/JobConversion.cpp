#include "JobConversion.h"

#include "JobFileNames.h"
#include "Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString olderParagraph(const QString& path, const QString& lastLine)
{
    return QStringLiteral("The ' ") + JobFileNames::DisplayName(path) +
        QStringLiteral(" ' Ledger Line file is an older version.\r\nA backup of this file will be saved.\r\n") +
        lastLine;
}

bool readOnly(const QString& path)
{
    return !(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
}

QString title()
{
    return QCoreApplication::applicationName();
}

} // namespace

namespace JobConversion {

QString ConversionMessage(const JobConversionState& state)
{
    QStringList paragraphs;
    if (state.bOldManualJob)
        paragraphs << olderParagraph(
            state.strOldManualJob,
            QStringLiteral("To convert to the current version, select Save or SaveAs from the Ledgerline menu."));
    if (state.bOldAutoJob)
        paragraphs << olderParagraph(
            state.strOldAutoJob,
            QStringLiteral("To convert to the current version, click Save or SaveAs in the handler window."));
    if (state.bOldInlineJob)
        paragraphs << olderParagraph(state.strOldInlineJob,
                                     QStringLiteral("To convert to the current version, simply Save or SaveAs."));
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

bool BackUpJobFile(const QString& path)
{
    const QString backup = JobFileNames::BackupName(path);
    if (backup.isEmpty())
        return false;
    if (QFileInfo::exists(backup)) {
        if (Prompter::instance().message(path + QStringLiteral(" backup already exists!\r\n\t   Overwrite?"), title(),
                                         PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
            return true;
        if (readOnly(backup)) {
            Prompter::instance().message(backup + QStringLiteral(" is Read-Only and cannot be overwritten."), title(),
                                         PromptIcon::None, PromptButtons::Ok);
            return true;
        }
        QFile::remove(backup);
    }
    if (!QFile::copy(path, backup)) {
        showMessage(QStringLiteral("The current directory has read only access.\r\nUnable to backup:  ") + path,
                    QStringLiteral("Error"), PromptIcon::Error);
        return false;
    }
    // The copy keeps the original's permissions; the backup itself stays writable.
    if (readOnly(backup))
        QFile::setPermissions(backup, QFile::permissions(backup) | QFileDevice::WriteOwner);
    return true;
}

bool BackUpOldJobFiles(const JobConversionState& state)
{
    const struct {
        bool flagged;
        const QString& path;
    } kinds[] = {{state.bOldManualJob, state.strOldManualJob},
                 {state.bOldAutoJob, state.strOldAutoJob},
                 {state.bOldInlineJob, state.strOldInlineJob}};
    for (const auto& kind : kinds) {
        if (!kind.flagged)
            continue;
        if (kind.path.isEmpty() || !BackUpJobFile(kind.path)) {
            showMessage(QStringLiteral("\t!Error!\r\nCould not back up older version of Ledger Line!"), title(),
                        PromptIcon::Error);
            return false;
        }
    }
    return true;
}

bool LgrConversionPrompt(JobConversionState& state)
{
    if (!state.anyOlder())
        return true;
    showMessage(ConversionMessage(state), title(), PromptIcon::Information);
    const bool backedUp = BackUpOldJobFiles(state);
    if (backedUp)
        state.bConversionPending = state.bOldManualJob;
    state.bOldManualJob = state.bOldAutoJob = state.bOldInlineJob = false;
    return backedUp;
}

} // namespace JobConversion
