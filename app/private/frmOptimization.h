#pragma once
// Tools, Optimization: the automated handler's centre-of-rotation option.

#include <QDialog>

#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;

class frmOptimization : public QDialog {
    Q_OBJECT
public:
    explicit frmOptimization(QWidget* parent = nullptr);

    // Shows the dialog with the option as given; the option as the operator
    // left it on OK, nothing on Cancel.
    std::optional<bool> Run(bool bCenterOfRotation);

    QGroupBox* fraAutoHandler = nullptr;
    QCheckBox* chkCenterOfRotation = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();

    bool m_shownValue = false;
    std::optional<bool> m_chosen;
};
