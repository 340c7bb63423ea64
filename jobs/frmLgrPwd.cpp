#include "frmLgrPwd.h"

#include "DialogWidgets.h"
#include "LedgerlineDialogs.h"
#include "LedgerlinePassword.h"
#include "ModalRunner.h"
#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"
#include "Prompter.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace {

// Layout in twips: three frames below the note, the buttons at the right.
constexpr int kWidth = 6000;
constexpr int kFrameLeft = 120;
constexpr int kFrameWidth = 4000;
constexpr int kFrameHeight = 700;
constexpr int kCurrentTop = 480;
constexpr int kNewTop = 1300;
constexpr int kVerifyTop = 2120;
// With a password set, the dialog first ends just below the top of the new frame.
constexpr int kBelowNewTop = 320;
// Grown, it ends this far below the verify frame.
constexpr int kBelowVerify = 960;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

QGroupBox* passwordFrame(const QString& title, const char* name, QWidget* parent, QLineEdit*& box, const char* boxName)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    box = passwordField(frame, boxName);
    box->setGeometry(twipsRect(120, 300, kFrameWidth - 240, 315));
    return frame;
}

void error(const QString& text)
{
    showMessage(text, QStringLiteral("Error"), PromptIcon::Error);
}

} // namespace

frmLgrPwd::frmLgrPwd(ProgrammerEngine& engine, ProgrammerClass& pgmrData, std::function<void(const QString&)> writeLog,
                     QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_data(pgmrData)
    , m_writeLog(std::move(writeLog))
{
    setObjectName(QStringLiteral("frmLgrPwd"));
    setWindowTitle(QStringLiteral("Ledgerline Password"));

    lblNote = plainLabel(QStringLiteral("Note: The Maximum length of a password is 15 characters."), this, "lblNote");
    lblNote->setGeometry(twipsRect(kFrameLeft, 120, kWidth - 240, 250));
    fraLgrPwd = passwordFrame(QStringLiteral(" Ledgerline Password "), "fraLgrPwd", this, txtLgrPwd, "txtLgrPwd");
    fraNewLgrPwd =
        passwordFrame(QStringLiteral("New Ledgerline Password "), "fraNewLgrPwd", this, txtNewLgrPwd, "txtNewLgrPwd");
    fraVerifyLgrPwd = passwordFrame(QStringLiteral(" Verify Ledgerline Password "), "fraVerifyLgrPwd", this,
                                    txtVerifyLgrPwd, "txtVerifyLgrPwd");
    cmdOK = button(QStringLiteral("&OK"), this, "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = button(QStringLiteral("&Cancel"), this, "cmdCancel");
    // The buttons stand beside the first frame, so every layout shows them.
    cmdOK->setGeometry(twipsRect(kFrameLeft + kFrameWidth + 180, kCurrentTop + 80, 1215, 375));
    cmdCancel->setGeometry(twipsRect(kFrameLeft + kFrameWidth + 180, kCurrentTop + 560, 1215, 375));

    connect(txtLgrPwd, &QLineEdit::textChanged, this, &frmLgrPwd::txtLgrPwd_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmLgrPwd::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLgrPwd::reject);
}

int frmLgrPwd::CurrentOnlyHeight() const
{
    return kNewTop + kBelowNewTop;
}

int frmLgrPwd::FullHeight() const
{
    return kVerifyTop + kFrameHeight + kBelowVerify;
}

int frmLgrPwd::NoPasswordHeight() const
{
    return FullHeight() - kFrameHeight;
}

void frmLgrPwd::setHeightTwips(int twips)
{
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(twips));
}

bool frmLgrPwd::Run()
{
    m_changed = false;
    Form_Load();
    runModal(*this);
    return m_changed;
}

void frmLgrPwd::Form_Load()
{
    for (QLineEdit* box : {txtLgrPwd, txtNewLgrPwd, txtVerifyLgrPwd})
        box->clear();
    m_passwordSet = m_engine.PasswordEnabled();
    fraLgrPwd->setGeometry(twipsRect(kFrameLeft, kCurrentTop, kFrameWidth, kFrameHeight));
    if (m_passwordSet) {
        fraNewLgrPwd->setGeometry(twipsRect(kFrameLeft, kNewTop, kFrameWidth, kFrameHeight));
        fraVerifyLgrPwd->setGeometry(twipsRect(kFrameLeft, kVerifyTop, kFrameWidth, kFrameHeight));
        fraLgrPwd->setVisible(true);
        fraLgrPwd->setEnabled(true);
        txtLgrPwd->setEnabled(true);
        fraNewLgrPwd->setEnabled(false);
        fraVerifyLgrPwd->setEnabled(false);
        setHeightTwips(CurrentOnlyHeight());
    } else {
        // The new password takes the current one's place, the verify box the new one's.
        fraLgrPwd->setVisible(false);
        fraNewLgrPwd->setGeometry(twipsRect(kFrameLeft, kCurrentTop, kFrameWidth, kFrameHeight));
        fraVerifyLgrPwd->setGeometry(twipsRect(kFrameLeft, kNewTop, kFrameWidth, kFrameHeight));
        fraNewLgrPwd->setEnabled(true);
        fraVerifyLgrPwd->setEnabled(true);
        setHeightTwips(NoPasswordHeight());
    }
}

void frmLgrPwd::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
    (m_passwordSet ? txtLgrPwd : txtNewLgrPwd)->setFocus();
}

void frmLgrPwd::txtLgrPwd_Change()
{
    if (!m_passwordSet)
        return;
    const bool typed = !txtLgrPwd->text().isEmpty();
    fraNewLgrPwd->setEnabled(typed);
    fraVerifyLgrPwd->setEnabled(typed);
    setHeightTwips(typed ? FullHeight() : CurrentOnlyHeight());
}

void frmLgrPwd::reject()
{
    if (m_busy)
        return;
    QDialog::reject();
}

void frmLgrPwd::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmLgrPwd::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    cmdOK->setEnabled(!busy);
    cmdCancel->setEnabled(!busy);
}

bool frmLgrPwd::acceptLength(const QString& text, LedgerlinePassword::Box box)
{
    if (!LedgerlinePassword::IsTooLong(text))
        return true;
    return Prompter::instance().message(LedgerlinePassword::TooLongQuestion(box), QStringLiteral("Warning"),
                                        PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

void frmLgrPwd::cmdOK_Click()
{
    try {
        changePassword();
    } catch (const std::exception& e) {
        // The description names no password: engine calls put none into their failures.
        setBusy(false);
        const QString description = QString::fromLocal8Bit(e.what());
        showMessage(description, QStringLiteral("Error"), PromptIcon::Error);
        if (m_writeLog)
            m_writeLog(description);
        QDialog::reject();
    }
}

void frmLgrPwd::changePassword()
{
    using LedgerlinePassword::Box;
    // The current password goes to the engine as typed, so that one set
    // elsewhere with more characters still counts; the new one is kept to 15.
    const QString current = txtLgrPwd->text();
    QString replacement = txtNewLgrPwd->text();
    QString verify = txtVerifyLgrPwd->text();
    if (!acceptLength(current, Box::Current) || !acceptLength(replacement, Box::New) ||
        !acceptLength(verify, Box::Verify))
        return;
    replacement = LedgerlinePassword::CutToMaximum(replacement);
    verify = LedgerlinePassword::CutToMaximum(verify);

    if (m_passwordSet && !m_engine.VerifyPassword(current)) {
        error(QStringLiteral("The Ledgerline password is invalid. Please enter the password again!"));
        return;
    }
    if (verify != replacement) {
        error(QStringLiteral("The verify password does not match the new password. Please try again."));
        return;
    }
    if (replacement.isEmpty() &&
        Prompter::instance().message(QStringLiteral("Ledgerline password will be disabled."),
                                     QStringLiteral("Password Info"), PromptIcon::Information,
                                     PromptButtons::YesNo) != PromptAnswer::Yes)
        return;

    setBusy(true);
    if (!LedgerlinePassword::ChangeOnProgrammer(m_engine, current, replacement)) {
        setBusy(false);
        error(QStringLiteral("Can't change the Ledgerline's password. Please contact technical support!"));
        return;
    }
    m_data.SetOperatorPassword(replacement);
    setBusy(false);
    m_changed = true;
    accept();
}
