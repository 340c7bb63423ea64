#pragma once
// Tools, Optimization: the automated handler's centre-of-rotation option. The
// caller sets bCenterOfRotation, shows the dialog and reads it afterwards.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

class frmOptimization : public QDialog {
    Q_OBJECT
public:
    explicit frmOptimization(QWidget* parent = nullptr);

    bool bCenterOfRotation = false;

    QGroupBox* fraAutoHandler = nullptr;
    QCheckBox* chkCenterOfRotation = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
};
