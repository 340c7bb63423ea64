#pragma once
// The job note dialog: the note history of a job kind and a box for a new
// note, laid out for viewing (ShowNote), saving (ShowSave) or saving with the
// choice to drop the history (ShowSaveAs). On OK in a saving layout the new
// entry goes in front of the history of the dialog's job kind.

#include <QDialog>
#include <QString>

class ProgrammerClass;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmLedgerlineNote : public QDialog {
    Q_OBJECT
public:
    // revision and author go into every entry written.
    frmLedgerlineNote(ProgrammerClass& data, const QString& revision, const QString& author, QWidget* parent = nullptr);

    // Job kind whose history is shown (1, 2 or 3); set before a Show... call.
    int lgrType = 1;
    // Layout: 1 view, 2 save, 3 save as.
    int intMode = 3;
    // True from the moment the dialog opens until OK is pressed; a dialog that
    // never opened reads false.
    bool bCancel = false;
    bool bRemoveHistory = false;

    // Lay the dialog out and show it modally.
    void ShowNote();
    void ShowSave();
    void ShowSaveAs();

    QLabel* lblHistory = nullptr;
    QPlainTextEdit* txtHistory = nullptr;
    QLabel* lblNote = nullptr;
    QPlainTextEdit* txtNote = nullptr;
    QCheckBox* chkRemoveHistory = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void Form_Load();
    void cmdOK_Click();
    void layoutFor(int mode);

    ProgrammerClass& m_data;
    QString m_revision;
    QString m_author;
};
