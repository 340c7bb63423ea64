#pragma once
// The splash window shown while the main window loads.

#include <QLabel>
#include <QWidget>

class QPainter;

// The product picture of the splash window and the About box.
void PaintProductPicture(QPainter& painter, const QRect& area);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the window and paints it at once; a platform that paints a window
    // as it shows it is not asked for a second paint.
    void ShowPainted();

    // 1 leaves the design text, 2 "Loading Algorithm Database...",
    // 3 "Establishing Communication..."; repaints at once.
    void ShowInitStep(int step);

    QLabel* lblStep = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_painted = false;
};
