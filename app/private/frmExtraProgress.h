#pragma once
// The small progress window of long engine steps: a bar and its percentage,
// with the caption the caller puts in szCaption. Shown modeless; it hides
// itself when the step reaches 100%.

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

class frmExtraProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmExtraProgress(QWidget* parent = nullptr);

    QString szCaption;
    bool bShowing = false;

    // Bar at 0, caption from szCaption, centred on the screen and shown.
    void ShowProgress();
    // Negative values are ignored; others count modulo 101, and 100 hides the window.
    void ShowPercentage(int nPercent);
    void HideForm();

    QProgressBar* pgrOp = nullptr;
    QLabel* lblPercent = nullptr;

private:
    void setPercent(int percent);
};
