#pragma once
// "Device Marker": the marker package, the three text lines (20 characters at
// most each) and the erase-before-mark choice. The caller sets the lines, the
// package and the erase state, shows the dialog and reads them back unless
// bCancel is still true.

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDeviceMarker : public QDialog {
    Q_OBJECT
public:
    explicit frmDeviceMarker(QWidget* parent = nullptr);

    static constexpr int kTextLines = 3;
    static constexpr int kMaxTextLength = 20;

    // Lines 0..2; another index is refused with a message.
    void SetTextLine(int nIndex, const QString& strTextLine);
    QString GetTextLine(int nIndex);
    // 0 or 1: erase before marking.
    void SetEraseState(int iNewState);
    int GetEraseState() const;
    // 0 plastic, 1 ceramic; any other value shows no list entry and is kept on OK.
    qint16 udtPackage = 0;
    // True unless OK accepted the dialog.
    bool bCancel = true;

    // Fills the controls from the stored values; runs when the dialog is first shown.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblPackage = nullptr;
    QComboBox* cboPackage = nullptr;
    QLabel* lblText[kTextLines] = {};
    QLineEdit* txtText[kTextLines] = {};
    QCheckBox* CheckBox_EraseState = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool AcceptLines();

    QString m_lines[kTextLines];
    int m_eraseState = 0;
    bool m_loaded = false;
};
