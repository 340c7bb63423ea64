#include "JobSettingsTransfer.h"

#include "OperationPanel.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

namespace {

const QString kJobInfo = QStringLiteral("JobInfo");
const QString kActiveTab = QStringLiteral("ActiveTab");
const QString kOperation = QStringLiteral("Operation");
constexpr int kText = 2;
constexpr int kNoteText = 4;

QString section(const QString& caption)
{
    return QStringLiteral("GUI-") + JobTabName(caption);
}

QString selectionKey(int row)
{
    return QStringLiteral("Selection") + QString::number(row);
}

QString enableKey(int row)
{
    return QStringLiteral("EnableSelection") + QString::number(row);
}

// The first entry equal to the stored text, or to "Secure(" + text + ")".
int findStoredOption(const OptionRow& row, const QString& stored)
{
    const QString secure = QStringLiteral("Secure(") + stored + QLatin1Char(')');
    for (int k = 0; k < row.items.size(); ++k) {
        const QString& text = row.items.at(k).text;
        if (text == stored || (text.startsWith(QLatin1String("Secure(")) && text == secure))
            return k;
    }
    return -1;
}

} // namespace

QString JobTabName(const QString& caption)
{
    QString name;
    for (const QChar c : caption)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            name += c;
    return name;
}

QString JobOperation(const OperationPanel& panel)
{
    if (panel.udtAction == OpNone)
        return QString();
    // Another algorithm in the Program row runs as an execute entry.
    const OptionRow& row2 = panel.rows[2];
    if (panel.udtAction == OpProgram && row2.hasSelection() && row2.code() != 8)
        return QLatin1Char('E') + QString::number(row2.code() & 0xFF);
    return QString::number(panel.OperationCode());
}

bool ContainsViewableCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.isPrint() && !c.isSpace())
            return true;
    return false;
}

JobSettingsTransfer::JobSettingsTransfer(ProgrammerEngine& engine, OperationPanel& panel, bool operatorMode)
    : m_engine(engine)
    , m_panel(panel)
    , m_operatorMode(operatorMode)
{ }

QString JobSettingsTransfer::read(const QString& sectionName, const QString& key, int kind, bool& ok)
{
    int size = 0;
    QString value;
    ok = m_engine.ReadJobValue(sectionName, key, kind, QString(), size, value) == 0;
    return ok ? value : QString();
}

void JobSettingsTransfer::write(const QString& sectionName, const QString& key, int kind, const QString& value)
{
    // A key the engine does not take is left out; the import then leaves its row as it is.
    m_engine.WriteJobValue(sectionName, key, kind, QString(), int(value.size()), value);
}

void JobSettingsTransfer::LgrExport()
{
    const TabTable& tabs = m_panel.tabs();
    const int remembered = m_panel.selectedTab();
    const OperationTab* active = tabs.at(remembered);
    write(kJobInfo, kActiveTab, kText, active ? active->caption : QString());

    for (int t = 1; t <= tabs.count(); ++t) {
        // Selected as a click does, so that its rows are filled.
        m_panel.SelectTab(t);
        const QString name = section(tabs.at(t)->caption);
        for (int i = 0; i < kOptionRows; ++i) {
            const OptionRow& row = m_panel.rows[i];
            write(name, selectionKey(i), kNoteText, row.items.isEmpty() ? QString() : row.text());
            write(name, enableKey(i), kText, QString::number(row.check));
        }
    }
    for (const char* standard : {"Program", "Verify", "Read", "Blank", "Test", "Secure", "Erase"}) {
        const QString name = QStringLiteral("GUI-") + QLatin1String(standard);
        for (int i = 0; i < kOptionRows; ++i) {
            write(name, selectionKey(i), kNoteText, QStringLiteral("No_Content"));
            write(name, enableKey(i), kText, QStringLiteral("0"));
        }
    }
    m_panel.SelectTab(remembered);

    // How a run of the job goes, so that the job alone says it: the action
    // button's operation on the active tab, and the options its rows push
    // (the engine stores the options it holds once the keys are written).
    const QString operation = JobOperation(m_panel);
    if (!operation.isEmpty())
        write(kJobInfo, kOperation, kText, operation);
    m_panel.SetOperationOptions();
    if (isExtraOperation(m_panel.udtAction)) {
        QString options = m_panel.BuildExtraOptionString();
        m_engine.SetOperationOptionString(options);
    }
}

void JobSettingsTransfer::LgrImport()
{
    const TabTable& tabs = m_panel.tabs();
    bool ok = false;
    const QString storedCaption = read(kJobInfo, kActiveTab, kText, ok);
    const int remembered = m_panel.selectedTab();
    int toShow = 0;

    for (int t = 1; t <= tabs.count(); ++t) {
        m_panel.SelectTab(t);
        const QString caption = tabs.at(t)->caption;
        if (caption == storedCaption)
            toShow = t;
        const QString name = section(caption);
        for (int i = 0; i < kOptionRows; ++i) {
            OptionRow& row = m_panel.rows[i];
            if (!row.visible)
                continue;
            const QString stored = read(name, selectionKey(i), kNoteText, ok);
            if (ok) {
                const int found = findStoredOption(row, stored);
                if (found >= 0) {
                    m_panel.setRowIndex(i, found);
                } else if (ContainsViewableCharacters(stored)) {
                    if (m_engine.ShowMessages())
                        showMessage(QLatin1Char('\'') + stored + QLatin1Char('\'') +
                                        QStringLiteral(" operation option is not found in ") + JobTabName(caption) +
                                        QStringLiteral(" tab. ") +
                                        QStringLiteral("The ledgerline file may be obsolete.") + QLatin1Char('\r') +
                                        QStringLiteral("Please review the selected options and re-save the job."),
                                    QStringLiteral("Load Ledgerline"), PromptIcon::Error);
                    if (m_operatorMode) {
                        m_engine.ImportFinished();
                        return;
                    }
                }
            }
            const QString state = read(name, enableKey(i), kText, ok);
            bool number = false;
            const int value = state.trimmed().toInt(&number);
            // Only the operator's two states are taken; a greyed box stays as the device forces it.
            if (ok && number && (value == CheckOff || value == CheckOn) && row.check != CheckForced)
                m_panel.setRowCheck(i, value);
        }
    }
    m_panel.SelectTab(toShow ? toShow : remembered);
    m_engine.ImportFinished();
}
