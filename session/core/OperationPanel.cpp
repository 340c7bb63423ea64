#include "OperationPanel.h"

#include "OptionCodes.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

OperationPanel::OperationPanel(ProgrammerEngine& engine, ProgrammerClass& data)
    : m_engine(engine)
    , m_data(data)
{ }

// --- Tabs ------------------------------------------------------------------------------------

void OperationPanel::BuildTabs()
{
    m_tabs = BuildOperationTabs(m_engine, udtAction);
    m_selected = m_tabs.count() > 0 ? 1 : 0;
}

void OperationPanel::tabOperation_Click(int position)
{
    if (position < 1 || position > m_tabs.count())
        return;
    m_selected = position;
    if (WhichAction(position) != udtAction)
        DisableCheckboxesAsNecessary();
}

void OperationPanel::SelectTab(int position)
{
    if (position < 1 || position > m_tabs.count())
        return;
    tabOperation_BeforeClick();
    tabOperation_Click(position);
}

// --- Per-tab memory ------------------------------------------------------------------------
// The settings object keeps positions 0..7 (and stores part of them); tabs
// further right keep their choices here for the run.

int OperationPanel::memIndex(int tab, int row) const
{
    if (tab < ProgrammerClass::kGridSize)
        return m_data.intUserListboxIndex(tab, row);
    return m_overflowIndex.value(key(tab, row), 0);
}

int OperationPanel::memCheck(int tab, int row) const
{
    if (tab < ProgrammerClass::kGridSize)
        return m_data.intUserCheckbox(tab, row);
    return m_overflowCheck.value(key(tab, row), 0);
}

QString OperationPanel::memText(int tab, int row) const
{
    if (tab < ProgrammerClass::kGridSize)
        return m_data.strUserListboxText(tab, row);
    return m_overflowText.value(key(tab, row));
}

void OperationPanel::setMemIndex(int tab, int row, int value)
{
    if (tab < ProgrammerClass::kGridSize)
        m_data.setIntUserListboxIndex(tab, row, qint16(qBound(-32768, value, 32767)));
    else
        m_overflowIndex.insert(key(tab, row), value);
}

void OperationPanel::setMemCheck(int tab, int row, int value)
{
    if (tab < ProgrammerClass::kGridSize)
        m_data.setIntUserCheckbox(tab, row, qint16(value));
    else
        m_overflowCheck.insert(key(tab, row), value);
}

void OperationPanel::setMemText(int tab, int row, const QString& value)
{
    if (tab < ProgrammerClass::kGridSize)
        m_data.setStrUserListboxText(tab, row, value);
    else
        m_overflowText.insert(key(tab, row), value);
}

void OperationPanel::SaveOneOptionChoice(int tab, int row)
{
    const OptionRow& r = rows[row];
    int index = r.index;
    // A STAPL part's secure row without a choice remembers its first item.
    if (index < 0 && row == 4 && m_engine.StaplMode())
        index = 0;
    setMemIndex(tab, row, index);
    setMemText(tab, row, r.text());
    setMemCheck(tab, row, r.check < CheckOff || r.check > CheckForced ? CheckOff : r.check);
}

void OperationPanel::RestoreOneOptionChoice(int tab, int row)
{
    OptionRow& r = rows[row];
    const int stored = memIndex(tab, row);
    r.index = stored < 0 || stored >= r.items.size() ? int(r.items.size()) - 1 : stored;
    const int check = memCheck(tab, row);
    r.check = check < 0 || check >= CheckForced ? CheckOn : check;
}

void OperationPanel::SaveCheckBoxValues()
{
    if (m_selected < 1)
        return;
    for (int row = 0; row < kOptionRows; ++row)
        SaveOneOptionChoice(m_selected, row);
}

void OperationPanel::firstBuildSave(int op)
{
    if (op >= 0 && op < int(FirstBuildPending.size()) && FirstBuildPending[op]) {
        SaveCheckBoxValues();
        FirstBuildPending[op] = false;
    }
}

// --- Building the rows --------------------------------------------------------------------

void OperationPanel::ResetOptionRows()
{
    for (OptionRow& r : rows) {
        r.progress = 0;
        r.items.clear();
        r.index = -1;
        r.visible = false;
        r.listEnabled = true;
        r.checkEnabled = true;
        r.check = CheckOn;
        r.bold = false;
    }
    m_extraForced.fill(false);
    for (int row = 0; row < kOptionRows; ++row)
        RestoreOneOptionChoice(m_selected, row);
}

void OperationPanel::DisableCheckboxesAsNecessary()
{
    ResetOptionRows();

    udtAction = WhichAction(m_selected);
    const OperationTab* tab = m_tabs.at(m_selected);
    actionCaption = tab ? tab->key : QString();
    actionEnabled = true;
    if (udtAction >= OpProgram && udtAction <= OpErase) {
        buildRowsFor(udtAction);
        if (udtAction == OpRead || udtAction == OpBlank || udtAction == OpSecure)
            actionEnabled = !m_data.bOperatorMode;
    } else if (isExtraOperation(udtAction)) {
        actionCaption = QStringLiteral("EXECUTE");
        buildExtraRows();
    }

    const bool extra = isExtraOperation(udtAction);
    for (int row = 0; row < kOptionRows; ++row) {
        OptionRow& r = rows[row];
        if (!r.items.isEmpty()) {
            if (r.items.size() == 1 && !extra)
                r.checkEnabled = true;
            RestoreOneOptionChoice(m_selected, row);
            r.bold = true;
            r.listEnabled = true;
            r.visible = true;
        } else {
            r.visible = false;
            r.listEnabled = false;
            r.checkEnabled = false;
        }
        if (r.check == CheckForced)
            r.check = CheckOn;
    }

    ApplyRowInterlocks();

    switch (udtAction) {
    case OpProgram: {
        if (!rows[4].items.isEmpty() && m_engine.NoPlainContinuity())
            rows[4].visible = true;
        if (m_engine.KeepFileTypeAfterEdit())
            force(3, false);
        if (m_engine.LockBlankEraseRow())
            force(1, false);
        if (!rows[2].items.isEmpty())
            force(2, true);
        if (m_engine.DeviceName().startsWith(QLatin1String("STAPL")) && m_engine.StaplMode() &&
            m_engine.CurrentFileType() == 16) {
            force(1, false);
            force(3, false);
        }
        break;
    }
    case OpVerify:
        if (!rows[3].items.isEmpty())
            force(3, true);
        if (m_engine.StaplMode()) {
            rows[4].check = CheckOff;
            rows[4].visible = false;
        }
        break;
    case OpRead:
    case OpBlank:
        if (!rows[2].items.isEmpty())
            force(2, true);
        break;
    case OpTest:
    case OpSecure:
        if (!rows[4].items.isEmpty())
            force(4, true);
        break;
    case OpErase:
        if (!rows[1].items.isEmpty())
            force(1, true);
        break;
    default:
        if (extra) {
            // A required row stays forced: restoring a remembered choice
            // never gives the forced state back by itself.
            for (int row = 0; row < kOptionRows; ++row) {
                if (m_extraForced[row] && !rows[row].items.isEmpty())
                    rows[row].check = CheckForced;
                if (rows[row].check == CheckForced)
                    rows[row].checkEnabled = false;
            }
        }
        break;
    }

    if (setButtonStates)
        setButtonStates();
    if (m_engine.MainOperationIsTest()) {
        rows[2].check = CheckOn;
        rows[2].checkEnabled = false;
        rows[2].listEnabled = false;
    }
    if (m_data.bOperatorMode) {
        for (OptionRow& r : rows) {
            r.listEnabled = false;
            r.checkEnabled = false;
        }
    }
}

void OperationPanel::force(int row, bool show)
{
    rows[row].check = CheckForced;
    rows[row].checkEnabled = false;
    if (show)
        rows[row].visible = true;
}

void OperationPanel::ApplyRowInterlocks()
{
    OptionRow& r3 = rows[3];
    if (!r3.hasSelection() || udtAction != OpVerify || r3.check == CheckOff)
        return;
    const qint32 code = r3.code();
    const bool compareOnly = (code & 0xFF) == 32 || code == 33;
    if (compareOnly)
        rows[4].check = CheckOff;
    rows[4].checkEnabled = !compareOnly;
    rows[4].listEnabled = !compareOnly;
}

void OperationPanel::EnableOperationSettings(bool enabled)
{
    for (OptionRow& r : rows) {
        r.listEnabled = enabled;
        r.checkEnabled = enabled && r.check != CheckForced;
    }
}

void OperationPanel::setRowCheck(int row, int state)
{
    if (row >= 0 && row < kOptionRows)
        rows[row].check = state;
}

void OperationPanel::setRowIndex(int row, int index)
{
    if (row >= 0 && row < kOptionRows)
        rows[row].index = index >= 0 && index < rows[row].items.size() ? index : -1;
}

// --- The engine ---------------------------------------------------------------------------------

void OperationPanel::SetOperationOptions()
{
    m_checkedTexts.fill(QString());
    int n = 0;
    for (const OptionRow& r : rows) {
        if (r.items.isEmpty() || !r.hasSelection())
            continue;
        const bool on = r.check != CheckOff;
        if (on)
            m_checkedTexts[n++] = r.text();
        ApplyOptionCode(m_engine, r.code(), on, m_data.lngDefBufVal);
    }

    auto outside = [](qint32 code, int low, int high) { return code < low || code > high; };
    if (udtAction == OpProgram && rows[3].check != CheckOff && rows[3].hasSelection() &&
        outside(rows[3].code(), 4096, 8191))
        m_engine.CryptOption(1, 0);
    if (udtAction == OpRead && rows[2].hasSelection() && outside(rows[2].code(), 8192, 12287))
        m_engine.CryptOption(2, 0);
    if (udtAction == OpVerify && rows[3].hasSelection() && outside(rows[3].code(), 8192, 12287))
        m_engine.CryptOption(2, 0);

    m_engine.BigEndian(m_data.udtByteOrder != 1 ? 1 : 0);
}

int OperationPanel::OperationCode() const
{
    return ::OperationCode(udtAction, rows);
}

QString OperationPanel::BuildExtraOptionString() const
{
    const OperationTab* tab = m_tabs.at(m_selected);
    return ::BuildExtraOptionString(tab ? tab->caption : QString(), rows);
}

void OperationPanel::GetOperationSetting()
{
    m_data.udtRadix = m_engine.Radix() != 0 ? 1 : 0;
    m_data.udtByteOrder = m_engine.BigEndian() == 0 ? 1 : 0;
}

bool OperationPanel::findOptionItem(int fromTab, const QString& optionName, int& foundTab, int& foundRow)
{
    const QString wanted = optionName.toUpper();
    for (int p = fromTab; p <= m_tabs.count(); ++p) {
        SelectTab(p);
        for (int row = 0; row < kOptionRows; ++row) {
            OptionRow& r = rows[row];
            if (!r.visible)
                continue;
            for (int i = 0; i < r.items.size(); ++i) {
                if (r.items.at(i).text.toUpper() == wanted) {
                    r.index = i;
                    foundTab = p;
                    foundRow = row;
                    return true;
                }
            }
        }
    }
    return false;
}

void OperationPanel::SetOperationOptionState(const QString& operationName, const QString& optionName, int state)
{
    const int remembered = m_selected;
    const QString wanted = operationName.toUpper();
    int opTab = 0;
    for (int p = 1; p <= m_tabs.count(); ++p)
        if (LettersOnly(m_tabs.at(p)->caption).toUpper() == wanted)
            opTab = p;
    if (opTab == 0)
        return;

    int foundTab = 0;
    int foundRow = -1;
    if (findOptionItem(opTab, optionName, foundTab, foundRow) && foundTab == opTab) {
        OptionRow& r = rows[foundRow];
        if (r.check == CheckOff || r.check == CheckOn)
            r.check = state == 0 ? CheckOff : (state == CheckForced ? CheckForced : CheckOn);
    }
    SaveCheckBoxValues();
    SelectTab(remembered);
}

// --- Configuration change check --------------------------------------------------------------

bool OperationPanel::AnyComboBoxesAreVisible() const
{
    for (const OptionRow& r : rows)
        if (r.visible)
            return true;
    return false;
}

void OperationPanel::SaveCurrentComboBoxStrings()
{
    const int remembered = m_selected;
    m_savedTexts.clear();
    for (int p = 1; p <= m_tabs.count(); ++p) {
        SelectTab(p);
        for (int row = 0; row < kOptionRows; ++row)
            m_savedTexts.insert(key(p, row), rows[row].text());
    }
    SelectTab(remembered);
}

void OperationPanel::CheckNewComboBoxStringsAgainstOld(bool changedModel)
{
    const int remembered = m_selected;
    for (int p = 1; p <= m_tabs.count(); ++p) {
        SelectTab(p);
        if (!AnyComboBoxesAreVisible())
            continue;
        for (int row = 0; row < kOptionRows; ++row) {
            OptionRow& r = rows[row];
            const QString old = savedOptionText(p, row);
            // A row that was empty before has nothing to keep.
            if (r.text() == old || old.isEmpty())
                continue;
            const int found = r.find(old);
            if (found >= 0) {
                r.index = found;
                continue;
            }
            const QString caption = m_tabs.at(p)->caption;
            if (optionNotFound && optionNotFound(caption, old, changedModel))
                return; // the window was reloaded with other tabs
            r.index = r.items.isEmpty() ? -1 : 0;
        }
    }
    SelectTab(remembered);
}

void OperationPanel::ApplySecureOptionFromFile()
{
    const bool secureStep = m_engine.SecureStep();
    if (m_engine.StaplMode()) {
        const int option = m_engine.FileSecurityOption();
        const int choice = option > 0 ? option - 1 : 0;
        const auto& tabOf = m_tabs.TabOfOperation;
        if (tabOf[OpProgram] > 0) {
            setMemIndex(tabOf[OpProgram], 4, choice);
            setMemCheck(tabOf[OpProgram], 4, secureStep ? CheckOn : CheckOff);
        }
        if (tabOf[OpSecure] > 0)
            setMemIndex(tabOf[OpSecure], 4, choice);
        if (tabOf[OpVerify] > 0)
            setMemCheck(tabOf[OpVerify], 4, CheckOff);
        OptionRow& row = rows[4];
        if (row.visible) {
            if (udtAction == OpProgram) {
                setRowIndex(4, choice);
                row.check = secureStep ? CheckOn : CheckOff;
            } else if (udtAction == OpSecure) {
                setRowIndex(4, choice);
            }
        }
        SaveCheckBoxValues();
    } else {
        const int count = m_engine.SecurityOptionCount();
        for (OptionRow& row : rows) {
            if (!row.visible)
                continue;
            bool secureItem = false;
            for (const OptionItem& item : row.items)
                secureItem = secureItem || item.code == 17 || (item.code >= 256 && item.code <= 256 + count);
            if (!secureItem)
                continue;
            // A forced row stays forced.
            if (row.check != CheckForced)
                row.check = secureStep ? CheckOn : CheckOff;
            SaveCheckBoxValues();
            break;
        }
    }
}
