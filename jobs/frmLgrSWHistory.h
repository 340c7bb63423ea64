#pragma once
// The software revisions that saved a job, shown for the operator to confirm
// before the job is taken over.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class frmLgrSWHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmLgrSWHistory(const QString& history, QWidget* parent = nullptr);

    // Shows the dialog modally; true when OK was pressed.
    bool Run();

    bool bOK = false;
    QPlainTextEdit* txtHistory = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
