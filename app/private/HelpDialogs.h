#pragma once
// The Help menu's two boxes: the support desk's contact values, read from the
// bundled support.ini, and the About box with the product picture.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The text of the Tech Support box: "To contact Technical support:" and the
// desk's numbers and address from the resource file.
QString TechSupportText();

class frmTechSupport : public QDialog {
    Q_OBJECT
public:
    explicit frmTechSupport(QWidget* parent = nullptr);

    QLabel* lblContact = nullptr;
    QPushButton* cmdOK = nullptr;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QWidget* picProduct = nullptr;
    QPushButton* cmdOK = nullptr;
};
