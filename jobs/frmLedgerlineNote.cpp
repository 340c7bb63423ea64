#include "frmLedgerlineNote.h"

#include "DialogWidgets.h"
#include "JobNotes.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLedgerlineNote::frmLedgerlineNote(ProgrammerClass& data, const QString& revision, const QString& author,
                                     QWidget* parent)
    : QDialog(parent)
    , m_data(data)
    , m_revision(revision)
    , m_author(author)
{
    setObjectName(QStringLiteral("frmLedgerlineNote"));
    setWindowTitle(JobNotes::NoteCaption(lgrType));

    lblHistory = plainLabel(QStringLiteral("Note History:"), this, "lblHistory");
    txtHistory = new QPlainTextEdit(this);
    txtHistory->setObjectName(QStringLiteral("txtHistory"));
    txtHistory->setReadOnly(true);
    lblNote = plainLabel(QStringLiteral("Enter New Note:"), this, "lblNote");
    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setTabChangesFocus(true);
    chkRemoveHistory = checkBox(QStringLiteral("Remove Previous Note History"), this, "chkRemoveHistory");

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;
    okCancel.row->insertWidget(0, chkRemoveHistory);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHistory);
    layout->addWidget(txtHistory, 2);
    layout->addWidget(lblNote);
    layout->addWidget(txtNote, 1);
    layout->addLayout(okCancel.row);
    resize(520, 420);

    connect(cmdOK, &QPushButton::clicked, this, &frmLedgerlineNote::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLedgerlineNote::Form_Load()
{
    setWindowTitle(JobNotes::NoteCaption(lgrType));
    const QString* note = JobNotes::NoteOfKind(m_data, lgrType);
    txtHistory->setPlainText(note ? *note : QString());
    chkRemoveHistory->setChecked(false);
    intMode = 3;
    bCancel = true;
}

void frmLedgerlineNote::layoutFor(int mode)
{
    intMode = mode;
    const bool viewing = mode == 1;
    txtNote->setEnabled(!viewing);
    // Viewing: the history takes the note box's place.
    lblNote->setVisible(!viewing);
    txtNote->setVisible(!viewing);
    cmdOK->setText(viewing ? QStringLiteral("&Close") : QStringLiteral("&OK"));
    chkRemoveHistory->setVisible(mode == 3);
    chkRemoveHistory->setEnabled(mode == 3);
    cmdCancel->setVisible(!viewing);
    cmdCancel->setEnabled(!viewing);
}

void frmLedgerlineNote::ShowNote()
{
    Form_Load();
    layoutFor(1);
    runModal(*this);
}

void frmLedgerlineNote::ShowSave()
{
    Form_Load();
    layoutFor(2);
    runModal(*this);
}

void frmLedgerlineNote::ShowSaveAs()
{
    Form_Load();
    layoutFor(3);
    runModal(*this);
}

void frmLedgerlineNote::cmdOK_Click()
{
    // Only the Save As layout offers to drop the history.
    bRemoveHistory = intMode == 3 && chkRemoveHistory->isChecked();
    if (intMode == 2 || intMode == 3) {
        // The dialog's own kind: its history is the one shown.
        if (QString* note = JobNotes::NoteOfKind(m_data, lgrType)) {
            const QString entry =
                JobNotes::NoteEntry(QDateTime::currentDateTime(), m_revision, m_author, txtNote->toPlainText());
            *note = JobNotes::NewNote(entry, *note, bRemoveHistory);
        }
    }
    bCancel = false;
    accept();
}
