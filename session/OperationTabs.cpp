// The programming window's operation tabs and option rows: the procedures
// other windows call, forwarded to the panel, and the panel's rows put into
// the check boxes, lists and progress bars.

#include "frmProgram.h"

#include "ProgramHost.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>

void frmProgram::rebuildTabStrip()
{
    const QSignalBlocker block(tabOperation);
    while (tabOperation->count() > 0)
        tabOperation->removeTab(0);
    const TabTable& table = panel().tabs();
    for (const OperationTab& tab : table.tabs)
        tabOperation->addTab(tab.caption);

    auto tip = [&](int op, bool has, const char* text) {
        const int pos = table.TabOfOperation[op];
        if (has && pos >= 1 && pos <= tabOperation->count())
            tabOperation->setTabToolTip(pos - 1, QLatin1String(text));
    };
    tip(OpRead, m_engine.CanRead(), "Selects the READ DEVICE option");
    tip(OpVerify, m_engine.VerifyKind() == 1, "Selects the VERIFY DEVICE option");
    tip(OpProgram, m_engine.CanProgram(), "Selects the PROGRAM DEVICE option");
    tip(OpBlank, m_engine.CanBlankCheck(), "Selects the BLANK CHECK DEVICE option");
    tip(OpSecure, m_engine.CanSecure(), "Selects the SECURE DEVICE option");
    tip(OpTest, m_engine.HasVectors(), "Selects the TEST DEVICE option");
    tip(OpErase, m_engine.CanErase(), "Selects the ERASE DEVICE option");
    syncTabStrip();
}

void frmProgram::syncTabStrip()
{
    const QSignalBlocker block(tabOperation);
    tabOperation->setCurrentIndex(panel().selectedTab() - 1);
    m_beforeClickDone = false;
}

void frmProgram::showRows()
{
    // The lists and check boxes report no operator changes while they are filled.
    const QScopedValueRollback<bool> showing(m_showingRows, true);
    const OptionRows& rows = panel().rows;
    for (int i = 0; i < kOptionRows; ++i) {
        const OptionRow& r = rows[i];
        QComboBox* list = cboOperation[i];
        {
            const QSignalBlocker block(list);
            bool same = list->count() == r.items.size();
            for (int k = 0; same && k < r.items.size(); ++k)
                same = list->itemText(k) == r.items.at(k).text && list->itemData(k).toInt() == r.items.at(k).code;
            if (!same) {
                list->clear();
                for (const OptionItem& item : r.items)
                    list->addItem(item.text, item.code);
            }
            list->setCurrentIndex(r.index);
        }
        // A new font makes a list build its drop-down part at once; the rows are
        // shown again for every device change, mostly with the same weight.
        if (list->font().bold() != r.bold) {
            QFont f = list->font();
            f.setBold(r.bold);
            list->setFont(f);
        }
        list->setEnabled(r.listEnabled);
        list->setVisible(r.visible);

        QCheckBox* check = Check1[i];
        {
            const QSignalBlocker block(check);
            // The forced state shows as checked; our own model keeps it apart.
            check->setChecked(r.check != CheckOff);
        }
        check->setEnabled(r.checkEnabled && r.check != CheckForced);
        check->setVisible(r.visible);

        ProgressBar1[i]->setValue(r.progress);
        ProgressBar1[i]->setVisible(r.visible);
    }
    btnAction->setText(panel().actionCaption);
}

void frmProgram::DisableCheckboxesAsNecessary()
{
    OperationPanel& p = panel();
    p.BriscoFlag = m_host.BriscoFlag();
    p.FlashInProgress = m_host.FlashInProgress();
    tabOperation->show();
    p.DisableCheckboxesAsNecessary();
    showRows();
}

void frmProgram::tabOperation_BeforeClick()
{
    panel().tabOperation_BeforeClick();
}

void frmProgram::tabOperation_Click()
{
    const int position = tabOperation->currentIndex() + 1;
    if (position < 1)
        return;
    OperationPanel& p = panel();
    p.BriscoFlag = m_host.BriscoFlag();
    p.FlashInProgress = m_host.FlashInProgress();
    p.tabOperation_Click(position);
    showRows();
}

void frmProgram::SaveCheckBoxValues()
{
    panel().SaveCheckBoxValues();
}

void frmProgram::SetOperationOptions()
{
    panel().SetOperationOptions();
}

void frmProgram::SetOperationOptionState(const QString& operationName, const QString& optionName, int state)
{
    panel().SetOperationOptionState(operationName, optionName, state);
    syncTabStrip();
    showRows();
}

void frmProgram::GetOperationSetting()
{
    panel().GetOperationSetting();
}

void frmProgram::SelectTab(int position)
{
    OperationPanel& p = panel();
    p.BriscoFlag = m_host.BriscoFlag();
    p.FlashInProgress = m_host.FlashInProgress();
    p.SelectTab(position);
    syncTabStrip();
    showRows();
}

void frmProgram::EnableOperationSettings(bool enabled)
{
    panel().EnableOperationSettings(enabled);
    showRows();
}

void frmProgram::SaveCurrentComboBoxStrings()
{
    panel().SaveCurrentComboBoxStrings();
    syncTabStrip();
    showRows();
}

void frmProgram::CheckNewComboBoxStringsAgainstOld(bool programmerModelChanged)
{
    panel().CheckNewComboBoxStringsAgainstOld(programmerModelChanged);
    // A reload may have replaced the tabs.
    rebuildTabStrip();
    showRows();
}

bool frmProgram::HandleNoComboBoxStringFound(const QString& tabCaption, const QString& text, bool changedModel)
{
    QString caption = tabCaption;
    caption.remove(QLatin1Char('&'));
    showMessage(QLatin1Char('\'') + text + QLatin1Char('\'') +
                    QStringLiteral(" operation option is not found in the ") + caption + QStringLiteral(" tab. ") +
                    QStringLiteral("Please") + (changedModel ? QStringLiteral(" reselect the device and") : QString()) +
                    QStringLiteral(" review the selected options."),
                QApplication::applicationName(), PromptIcon::Error);
    if (!changedModel)
        return false;
    pgmrData().strJobName.clear();
    Reload();
    return true;
}

bool frmProgram::AnyComboBoxesAreVisible() const
{
    return m_panel && m_panel->AnyComboBoxesAreVisible();
}

int frmProgram::WhichAction(int position) const
{
    return m_panel ? m_panel->WhichAction(position) : OpNone;
}

QStringList frmProgram::GetOperationsLog() const
{
    return m_panel ? m_panel->GetOperationsLog() : QStringList(kOptionRows);
}

int frmProgram::OperationCode() const
{
    return m_panel ? m_panel->OperationCode() : 9;
}

QString frmProgram::BuildExtraOptionString() const
{
    return m_panel ? m_panel->BuildExtraOptionString() : QString();
}

int frmProgram::udtAction() const
{
    return m_panel ? m_panel->udtAction : OpNone;
}

void frmProgram::Check1_Click(int row)
{
    if (m_showingRows)
        return;
    OperationPanel& p = panel();
    OptionRow& r = p.rows[row];
    // Only the operator's two states come from a click; a forced row is disabled.
    if (r.check != CheckForced)
        p.setRowCheck(row, Check1[row]->isChecked() ? CheckOn : CheckOff);
    m_host.SetButtonMenuLogic();
    if (m_host.initialized())
        p.ApplyRowInterlocks();
    if (p.udtAction == OpRead && p.rows[0].check != CheckOff && !p.rows[0].items.isEmpty()) {
        ProgrammerClass& data = pgmrData();
        data.bClearBeforeRead = true;
        m_engine.ClearBufferBeforeRead(true);
        data.lngDefBufVal = m_engine.DefaultBufferValue();
    }
    showRows();
}

void frmProgram::cboOperation_Click(int row)
{
    if (m_showingRows)
        return;
    panel().setRowIndex(row, cboOperation[row]->currentIndex());
    Check1_Click(row);
}
