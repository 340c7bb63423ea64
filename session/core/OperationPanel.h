#pragma once
// The operation tabs and their five option rows without any widget: which tabs
// and rows the device offers, what each tab remembers, which rows are forced,
// and what is pushed into the engine before an operation. The programming
// window mirrors this model into its tab strip and rows and forwards the
// operator's clicks back to it.

#include "OptionRow.h"
#include "TabTable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ProgrammerClass;
class ProgrammerEngine;

class OperationPanel {
public:
    OperationPanel(ProgrammerEngine& engine, ProgrammerClass& data);

    // Values of the program's start that the rows depend on.
    bool BriscoFlag = false;
    bool FlashInProgress = false;

    // Called where the window's button rules belong (SetButtonStates).
    std::function<void()> setButtonStates;
    // An option remembered before a configuration change is gone. Returns true
    // when the window was reloaded (the check then stops).
    std::function<bool(const QString& caption, const QString& text, bool changedModel)> optionNotFound;

    // --- Tabs -------------------------------------------------------------------------
    // Rebuilds the tabs for the engine's current device (selection: first tab).
    void BuildTabs();
    const TabTable& tabs() const { return m_tabs; }
    int selectedTab() const { return m_selected; } // 1-based, 0 = none
    int WhichAction(int position) const { return m_tabs.WhichAction(position); }
    int udtAction = OpNone;

    // The tab strip's before-click and click.
    void tabOperation_BeforeClick() { SaveCheckBoxValues(); }
    void tabOperation_Click(int position);
    void SelectTab(int position);

    // --- Rows ---------------------------------------------------------------------------
    OptionRows rows;
    QString actionCaption;
    bool actionEnabled = false;

    void DisableCheckboxesAsNecessary();
    void SaveCheckBoxValues();
    void SaveOneOptionChoice(int tab, int row);
    void RestoreOneOptionChoice(int tab, int row);
    void ApplyRowInterlocks();
    void EnableOperationSettings(bool enabled);

    // The operator changed a row (check state cycles 0/1 only; forced rows are disabled).
    void setRowCheck(int row, int state);
    void setRowIndex(int row, int index);

    // One flag per operation 0..13: the next build of that tab stores its
    // freshly built defaults as the tab's memory.
    std::array<bool, 14> FirstBuildPending{};
    void setFirstBuildPending(bool pending) { FirstBuildPending.fill(pending); }

    // --- Engine ---------------------------------------------------------------------------
    void SetOperationOptions();
    QStringList GetOperationsLog() const { return {m_checkedTexts.begin(), m_checkedTexts.end()}; }
    const std::array<QString, kOptionRows>& CheckedOptionTexts() const { return m_checkedTexts; }
    int OperationCode() const;
    QString BuildExtraOptionString() const;
    void SetOperationOptionState(const QString& operationName, const QString& optionName, int state);
    // Reads the engine's radix and byte order into the settings.
    void GetOperationSetting();
    // A loaded file carries a security choice: it becomes the secure row's
    // choice and check on the tabs that secure (for a STAPL file the
    // engine's file security option; otherwise the first secure row takes the
    // engine's secure step). A forced row stays forced.
    void ApplySecureOptionFromFile();

    // --- Configuration change check ------------------------------------------------------
    void SaveCurrentComboBoxStrings();
    void CheckNewComboBoxStringsAgainstOld(bool changedModel);
    bool AnyComboBoxesAreVisible() const;
    QString savedOptionText(int tab, int row) const { return m_savedTexts.value(key(tab, row)); }

    // --- Per-tab memory (positions 1..7 in the settings object, later ones here) ------
    int memIndex(int tab, int row) const;
    int memCheck(int tab, int row) const;
    QString memText(int tab, int row) const;
    void setMemIndex(int tab, int row, int value);
    void setMemCheck(int tab, int row, int value);
    void setMemText(int tab, int row, const QString& value);

private:
    static int key(int tab, int row) { return tab * 16 + row; }
    void ResetOptionRows();
    void buildRowsFor(int op);
    void firstBuildSave(int op);
    void fillContinuityRow(OptionRow& row, bool withAutoContinuity);
    void buildProgramRows();
    void buildVerifyRows();
    void buildReadRows();
    void buildBlankRows();
    void buildTestRows();
    void buildSecureRows();
    void buildEraseRows();
    void buildExtraRows();
    void addNamedSecure(OptionRow& row, int base, const QString& suffix);
    void force(int row, bool show);
    bool findOptionItem(int fromTab, const QString& optionName, int& foundTab, int& foundRow);

    ProgrammerEngine& m_engine;
    ProgrammerClass& m_data;
    TabTable m_tabs;
    int m_selected = 0;
    std::array<QString, kOptionRows> m_checkedTexts;
    std::array<bool, kOptionRows> m_extraForced{};
    QHash<int, QString> m_savedTexts;
    QHash<int, int> m_overflowIndex, m_overflowCheck;
    QHash<int, QString> m_overflowText;
};
