// The programming window's layout, in twips as designed, and the resize rules
// that stretch the lines, the tab strip and the status list with the window.

#include "frmProgram.h"

#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabBar>

namespace {

constexpr int kMinWidth = 6750;
constexpr int kMinHeight = 5580;
constexpr int kTabLeft = 120, kTabTop = 1680;
constexpr int kSetsWidth = 2595;
constexpr int kRowTop = 150, kRowPitch = 405, kRowHeight = 315;
constexpr int kBarsLeft = 3960;

int px(int twips)
{
    return Twips::toPixels(twips);
}

int tw(int pixels)
{
    return Twips::fromPixels(pixels);
}

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), qMax(0, px(width)), qMax(0, px(height)));
}

} // namespace

void frmProgram::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmProgram::Form_Resize()
{
    if (tw(width()) < kMinWidth || tw(height()) < kMinHeight) {
        resize(qMax(width(), px(kMinWidth)), qMax(height(), px(kMinHeight)));
        return; // the resize lays the window out again
    }
    const int W = tw(width());
    const int H = tw(height());

    // The buttons keep their designed size unless the font needs more; the
    // lines start just right of them.
    int buttonWidth = 1215;
    for (QPushButton* b : {DeviceButton, FileButton, OptionsButton})
        buttonWidth = qMax(buttonWidth, tw(b->sizeHint().width()));
    const int kLineLeft = 120 + buttonWidth + 165;
    place(DeviceButton, 120, 135, buttonWidth, 375);
    place(FileButton, 120, 600, buttonWidth, 375);
    place(OptionsButton, 120, 1080, buttonWidth, 375);

    // Lines: as wide as the window allows; the option line makes room for the set selectors.
    const int lineWidth = W - kLineLeft - 100;
    place(txtDevice, kLineLeft, 135, lineWidth, 375);
    place(txtFile, kLineLeft, 600, lineWidth, 375);
    if (fraSets->isVisibleTo(this)) {
        const int optionWidth = lineWidth - kSetsWidth - 100;
        place(txtOptions, kLineLeft, 1080, optionWidth, 375);
        place(fraSets, kLineLeft + optionWidth + 100, 1110, kSetsWidth, 315);
    } else {
        place(txtOptions, kLineLeft, 1080, lineWidth, 375);
        place(fraSets, 6420, 1110, kSetsWidth, 315);
    }
    place(lblDatPos, 0, 0, 720, 315);
    place(cboDatPos, 735, 0, 600, 315);
    place(lblBankNum, 1440, 0, 480, 315);
    place(cboBankNum, 1935, 0, 660, 315);

    // Status list along the bottom.
    const int statusHeight = qMax(315, tw(cboStatus->sizeHint().height()));
    const int statusTop = H - statusHeight - 100;
    place(cboStatus, 90, statusTop, W - 90 - 100, statusHeight);

    // Tab strip above it; the operations frame fills the strip's client area.
    const int tabHeight = statusTop - 100 - kTabTop;
    const int tabWidth = W - kTabLeft - 100;
    const int barHeight = tw(tabOperation->sizeHint().height());
    place(tabOperation, kTabLeft, kTabTop, tabWidth, barHeight);
    const int opTop = kTabTop + barHeight - 15;
    const int opWidth = tabWidth;
    const int opHeight = tabHeight - barHeight + 15;
    place(fraOperation, kTabLeft, opTop, opWidth, opHeight);
    tabOperation->raise();

    // Option rows: check box and list on the left, progress bars to the right.
    const int comboHeight = qMax(kRowHeight, tw(cboOperation[0]->sizeHint().height()));
    for (int i = 0; i < kOptionRows; ++i) {
        const int top = kRowTop + i * kRowPitch;
        place(Check1[i], 180, top + (comboHeight - 255) / 2, 255, 255);
        place(cboOperation[i], 480, top, 3360, comboHeight);
    }
    const int barsTop = kRowTop;
    place(fraProgressBar, kBarsLeft, barsTop, opWidth - kBarsLeft - 60, opHeight - barsTop - 120);
    const int barWidth = opWidth - kBarsLeft - 300;
    for (int i = 0; i < kOptionRows; ++i)
        place(ProgressBar1[i], 0, i * kRowPitch + (comboHeight - 210) / 2, barWidth, 210);

    // Action and STOP under the rows, kept at the frame's bottom edge.
    const int buttonTop = qMax(kRowTop + kOptionRows * kRowPitch + 45, opHeight - 420 - 150);
    place(btnAction, 480, buttonTop, 1620, 420);
    place(btnStop, 2220, buttonTop, 1620, 420);

    place(fraConcurrent, kBarsLeft, barsTop, opWidth - kBarsLeft - 180, opHeight - barsTop - 120);
    LayoutSiteDisplay();
}
