// The handler's jobs: its own settings in the job file the engine has open,
// the Load Job and Save Job buttons, and what an inline job reports.

#include "CorvaneSkuaAutoHandler.h"

#include "Prompter.h"

#include <QFileInfo>
#include <QLabel>

#include <limits>

namespace {

// Every value the handler keeps in a job is text (job value kind 2).
constexpr int kTextValue = 2;

QString boolText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

const QString kFormat = QStringLiteral("Format");
const QString kFormatVersion = QStringLiteral("1");

} // namespace

QList<std::pair<QString, QString>> CorvaneSkuaAutoHandler::jobValues()
{
    QList<std::pair<QString, QString>> values = {
        {kFormat, kFormatVersion},
        {QStringLiteral("PrimarySource"), m_primarySource},
        {QStringLiteral("AlternateSource"), m_alternateSource},
        {QStringLiteral("PrimaryDestination"), m_primaryDestination},
        {QStringLiteral("AlternateDestination"), m_alternateDestination},
        {QStringLiteral("Marker"), m_markerName},
        {QStringLiteral("Package"), m_packageName},
        {QStringLiteral("Quantity"), QString::number(m_quantity)},
        {QStringLiteral("SkipEmptyTrayPockets"), boolText(m_skipEmptyPockets)},
        {QStringLiteral("RejectAlignment"), boolText(m_rejectAlignment)},
        {QStringLiteral("AdvanceTapeAtStart"), boolText(m_advanceTape)},
        {QStringLiteral("SystemCheck"), QString::number(m_systemCheck)},
        {QStringLiteral("EraseBeforeMark"), boolText(m_marker.eraseBeforeMark)},
        {QStringLiteral("RetriesOnFail"), QString::number(m_retriesOnFail)},
        {QStringLiteral("LabelPrinting"), boolText(m_labelPrinting)},
        {QStringLiteral("LabelFile"), m_labelFile},
    };
    // An inline job names the manual job it runs.
    if (m_connection == Connection::Inline)
        values.append({QStringLiteral("ManualJob"), m_jobName});
    return values;
}

int CorvaneSkuaAutoHandler::SaveHandlerJobData()
{
    if (!m_sink)
        return kNoProgram;
    for (const auto& [key, value] : jobValues())
        m_sink->WriteJobValueRequest(kJobSection, key, kTextValue, QString(), int(value.size()), value);
    if (m_connection == Connection::Inline)
        m_inlineManualJob = m_jobName;
    return 0;
}

int CorvaneSkuaAutoHandler::LoadHandlerJobData()
{
    if (!m_sink)
        return kNoProgram;
    QMap<QString, QString> read;
    for (const auto& pair : jobValues()) {
        int size = 0;
        QString value;
        m_sink->ReadJobValueRequest(kJobSection, pair.first, kTextValue, QString(), size, value);
        read.insert(pair.first, value);
    }

    // Nothing is applied unless every value is there and sound.
    int result = 0;
    QString bad;
    auto fail = [&](int code, const QString& key) {
        if (result == 0) {
            result = code;
            bad = key;
        }
    };
    auto text = [&](const QString& key, bool required) {
        const QString value = read.value(key);
        if (required && value.isEmpty())
            fail(kJobDataMissing, key);
        return value;
    };
    auto number = [&](const QString& key, int minimum) {
        const QString value = read.value(key);
        bool ok = false;
        const int n = value.toInt(&ok);
        if (value.isEmpty())
            fail(kJobDataMissing, key);
        else if (!ok || n < minimum)
            fail(kJobDataInvalid, key);
        return n;
    };
    auto flag = [&](const QString& key) {
        const QString value = read.value(key);
        if (value.isEmpty())
            fail(kJobDataMissing, key);
        else if (value.compare(boolText(true), Qt::CaseInsensitive) != 0 &&
                 value.compare(boolText(false), Qt::CaseInsensitive) != 0)
            fail(kJobDataInvalid, key);
        return value.compare(boolText(true), Qt::CaseInsensitive) == 0;
    };

    if (read.value(kFormat) != kFormatVersion)
        fail(read.value(kFormat).isEmpty() ? kJobDataMissing : kJobDataInvalid, kFormat);
    const QString primarySource = text(QStringLiteral("PrimarySource"), true);
    const QString alternateSource = text(QStringLiteral("AlternateSource"), false);
    const QString primaryDestination = text(QStringLiteral("PrimaryDestination"), true);
    const QString alternateDestination = text(QStringLiteral("AlternateDestination"), false);
    const QString marker = text(QStringLiteral("Marker"), false);
    const QString package = text(QStringLiteral("Package"), true);
    const int quantity = number(QStringLiteral("Quantity"), 0);
    const bool skipEmpty = flag(QStringLiteral("SkipEmptyTrayPockets"));
    const bool rejectAlignment = flag(QStringLiteral("RejectAlignment"));
    const bool advanceTape = flag(QStringLiteral("AdvanceTapeAtStart"));
    const int systemCheck = number(QStringLiteral("SystemCheck"), std::numeric_limits<int>::min());
    const bool erase = flag(QStringLiteral("EraseBeforeMark"));
    const int retries = number(QStringLiteral("RetriesOnFail"), 0);
    const bool labels = flag(QStringLiteral("LabelPrinting"));
    const QString labelFile = text(QStringLiteral("LabelFile"), false);
    if (result != 0) {
        m_sink->LogTextNotice(
            QStringLiteral("Handler job data: \"%1\" is %2.")
                .arg(bad, result == kJobDataMissing ? QStringLiteral("missing") : QStringLiteral("invalid")));
        return result;
    }

    m_primarySource = primarySource;
    m_alternateSource = alternateSource;
    m_primaryDestination = primaryDestination;
    m_alternateDestination = alternateDestination;
    m_markerName = marker;
    m_packageName = package;
    m_quantity = quantity;
    m_skipEmptyPockets = skipEmpty;
    m_rejectAlignment = rejectAlignment;
    m_advanceTape = advanceTape;
    m_systemCheck = systemCheck;
    m_marker.eraseBeforeMark = erase;
    m_retriesOnFail = retries;
    m_labelPrinting = labels;
    m_labelFile = labelFile;
    if (m_connection == Connection::Inline)
        m_inlineManualJob = read.value(QStringLiteral("ManualJob"));
    showCounters();
    // The job's quantity goes to the program's quantity box.
    m_sink->QuantityNotice(m_quantity);
    return 0;
}

QString CorvaneSkuaAutoHandler::InlineJobEntry(int i)
{
    return i == 1 ? m_inlineManualJob : QString();
}

QList<std::pair<QString, QString>> CorvaneSkuaAutoHandler::inlineItems()
{
    return {
        {QStringLiteral("Handler"), QStringLiteral("=== HX-90 Inline Handler ===")},
        {QStringLiteral("Manual Job"), m_inlineManualJob},
        {QStringLiteral("Package"), m_packageName},
        {QStringLiteral("Marker"), m_markerName},
        {QStringLiteral("Source"), m_primarySource},
        {QStringLiteral("Destination"), m_primaryDestination},
        {QStringLiteral("Quantity"), QString::number(m_quantity)},
    };
}

QString CorvaneSkuaAutoHandler::InlineJobItemName(int i)
{
    const auto items = inlineItems();
    return i >= 1 && i <= items.size() ? items.at(i - 1).first : QString();
}

QString CorvaneSkuaAutoHandler::InlineJobItemValue(int i)
{
    const auto items = inlineItems();
    return i >= 1 && i <= items.size() ? items.at(i - 1).second : QString();
}

// --- The job buttons -------------------------------------------------------------------------

void CorvaneSkuaAutoHandler::loadJobFromWindow()
{
    if (!m_sink || m_running || m_connection == Connection::None || m_jobFileBusy)
        return;
    const bool inlineJob = m_connection == Connection::Inline;
    const QString file = m_scripted ? m_script.loadJobFile
        : inlineJob
        ? Prompter::instance().openFileName(QStringLiteral("Load Inline Job"), QFileInfo(m_lgrInlineJobName).path(),
                                            QStringLiteral("Ledgerline Inline File (*.lgrinline);;All Files (*)"))
        : Prompter::instance().openFileName(QStringLiteral("Load Auto Handler Job"), m_lgrAutoDirectory,
                                            QStringLiteral("Ledgerline Auto File (*.lgrauto);;All Files (*)"));
    if (file.isEmpty())
        return;
    int result = -1;
    if (inlineJob)
        m_sink->LoadLgrInlineFileRequested(file, result);
    else
        m_sink->LoadLgrAutoFileRequested(file, result);
    if (result == 0) {
        if (inlineJob)
            m_lgrInlineJobName = file;
        else
            m_lgrAutoDirectory = QFileInfo(file).absolutePath();
    }
    showStatus(result == 0 ? QStringLiteral("%1 loaded.").arg(file)
                           : QStringLiteral("Could not load %1 (%2).").arg(file).arg(result));
}

void CorvaneSkuaAutoHandler::saveJobFromWindow()
{
    if (!m_sink || m_running || m_connection == Connection::None || m_jobFileBusy || m_operatorMode)
        return;
    const bool inlineJob = m_connection == Connection::Inline;
    const QString file = m_scripted ? m_script.saveJobFile
        : inlineJob
        ? Prompter::instance().saveFileName(QStringLiteral("Save Inline Job"), m_lgrInlineJobName,
                                            QStringLiteral("Ledgerline Inline File (*.lgrinline);;All Files (*)"))
        : Prompter::instance().saveFileName(QStringLiteral("Save Auto Handler Job"), m_lgrAutoDirectory,
                                            QStringLiteral("Ledgerline Auto File (*.lgrauto);;All Files (*)"));
    if (file.isEmpty())
        return;
    int result = -1;
    if (inlineJob)
        m_sink->SaveLgrInlineFileRequested(file, result);
    else
        m_sink->SaveLgrAutoFileRequested(file, result);
    if (result == 0) {
        if (inlineJob)
            m_lgrInlineJobName = file;
        else
            m_lgrAutoDirectory = QFileInfo(file).absolutePath();
    }
    showStatus(result == 0 ? QStringLiteral("%1 saved.").arg(file)
                           : QStringLiteral("Could not save %1 (%2).").arg(file).arg(result));
}
