#include "frmExtraProgress.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

frmExtraProgress::frmExtraProgress(QWidget* parent)
    // No control box: the step ends the window, not the operator.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmExtraProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    pgrOp = new QProgressBar(this);
    pgrOp->setObjectName(QStringLiteral("pgrOp"));
    pgrOp->setRange(0, 100);
    pgrOp->setTextVisible(false);
    lblPercent = new QLabel(this);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblPercent->setTextFormat(Qt::PlainText);
    lblPercent->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgrOp);
    layout->addWidget(lblPercent);
    setFixedWidth(Twips::toPixels(4800));

    // Load: caption from szCaption (empty until the caller sets it), bar at 0.
    setWindowTitle(szCaption);
    setPercent(0);
}

void frmExtraProgress::setPercent(int percent)
{
    pgrOp->setValue(percent);
    lblPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void frmExtraProgress::ShowProgress()
{
    setPercent(0);
    setWindowTitle(szCaption);
    bShowing = true;
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void frmExtraProgress::ShowPercentage(int nPercent)
{
    if (nPercent < 0)
        return;
    const int p = nPercent % 101;
    setPercent(p);
    if (p == 100)
        hide();
}

void frmExtraProgress::HideForm()
{
    bShowing = false;
    hide();
}
