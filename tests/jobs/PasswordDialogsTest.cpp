// The password entry, change-password and configure dialogs on a recording engine.

#include "FindControl.h"
#include "LedgerlinePassword.h"
#include "ProgrammerClass.h"
#include "RecordingEngine.h"
#include "ScriptedModalRunner.h"
#include "ScriptedPrompter.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "frmLedgerlineConfigure.h"
#include "frmLgrPwd.h"
#include "frmOperatorPwd.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString kInvalid = QStringLiteral("The Ledgerline password is invalid. Please enter the password again!");
const QString kMismatch = QStringLiteral("The verify password does not match the new password. Please try again.");
const QString kCannotChange =
    QStringLiteral("Can't change the Ledgerline's password. Please contact technical support!");

struct PasswordDialog {
    RecordingEngine engine;
    SettingsStore store;
    ProgrammerClass data{engine, store};
    QStringList logged;

    explicit PasswordDialog(bool passwordSet)
    {
        engine.setResult(DispId::PasswordEnabled, passwordSet);
        data.SetOperatorPassword(QStringLiteral("Feldspar"));
    }

    // Opens the dialog, fills the three boxes, presses OK and hands the open
    // dialog to then (which may press OK again or leave); true when changed.
    bool run(const QString& current, const QString& replacement, const QString& verify,
             std::function<void(frmLgrPwd&)> then = {})
    {
        testModalRunner().queue([=](QDialog& d) {
            auto& w = static_cast<frmLgrPwd&>(d);
            w.txtLgrPwd->setText(current);
            w.txtNewLgrPwd->setText(replacement);
            w.txtVerifyLgrPwd->setText(verify);
            w.cmdOK->click();
            if (then)
                then(w);
        });
        frmLgrPwd dialog(engine, data, [this](const QString& text) { logged << text; });
        return dialog.Run();
    }
    QList<EngineCall> changes() const { return engine.callsOf(DispId::ChangePassword); }
};

} // namespace

TEST(frmOperatorPwd, EchoesStarsAndGivesTheTextOnlyOnOk)
{
    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmOperatorPwd&>(d);
        EXPECT_EQ(w.windowTitle(), "Ledgerline Password");
        EXPECT_TRUE(w.txtPwd->text().isEmpty());
        w.txtPwd->setText("Mica 9");
        EXPECT_EQ(w.txtPwd->displayText(), "******");
        w.cmdOK->click();
    });
    testModalRunner().queue([](QDialog& d) {
        static_cast<frmOperatorPwd&>(d).txtPwd->setText("typed, then cancelled");
        static_cast<frmOperatorPwd&>(d).cmdCancel->click();
    });
    frmOperatorPwd dialog;
    EXPECT_EQ(dialog.Run(), std::optional<QString>("Mica 9"));
    EXPECT_EQ(dialog.Run(), std::nullopt);
}

TEST(frmLgrPwd, WithAPasswordSetTheDialogGrowsWhileTheCurrentPasswordIsTyped)
{
    PasswordDialog p(true);
    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmLgrPwd&>(d);
        for (QLineEdit* box : {w.txtLgrPwd, w.txtNewLgrPwd, w.txtVerifyLgrPwd})
            EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(w.fraLgrPwd->isVisible());
        EXPECT_EQ(w.height(), Twips::toPixels(w.CurrentOnlyHeight()));
        EXPECT_LT(w.fraNewLgrPwd->y(), w.height()) << "the top of the new frame shows";
        EXPECT_GT(w.fraVerifyLgrPwd->y(), w.height()) << "the verify frame is cut off";
        EXPECT_FALSE(w.fraNewLgrPwd->isEnabled());
        EXPECT_FALSE(w.fraVerifyLgrPwd->isEnabled());
        EXPECT_TRUE(w.cmdOK->isVisible() && w.cmdOK->geometry().bottom() < w.height());

        w.txtLgrPwd->setText("F");
        EXPECT_TRUE(w.fraNewLgrPwd->isEnabled());
        EXPECT_TRUE(w.fraVerifyLgrPwd->isEnabled());
        EXPECT_EQ(w.height(), Twips::toPixels(w.FullHeight()));
        EXPECT_EQ(w.height(), w.fraVerifyLgrPwd->geometry().y() + w.fraVerifyLgrPwd->height() + Twips::toPixels(960));

        w.txtLgrPwd->clear();
        EXPECT_FALSE(w.fraNewLgrPwd->isEnabled());
        EXPECT_EQ(w.height(), Twips::toPixels(w.CurrentOnlyHeight()));
    });
    frmLgrPwd dialog(p.engine, p.data, {});
    EXPECT_FALSE(dialog.Run());
}

TEST(frmLgrPwd, WithoutAPasswordTheNewFramesMoveUpAndTheDialogLosesTheCurrentFrame)
{
    PasswordDialog p(false);
    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmLgrPwd&>(d);
        EXPECT_FALSE(w.fraLgrPwd->isVisible());
        EXPECT_EQ(w.fraNewLgrPwd->geometry(), w.fraLgrPwd->geometry()) << "new takes the current frame's place";
        EXPECT_TRUE(w.fraNewLgrPwd->isEnabled());
        EXPECT_TRUE(w.fraVerifyLgrPwd->isEnabled());
        EXPECT_EQ(w.height(), Twips::toPixels(w.FullHeight() - 700));
    });
    frmLgrPwd dialog(p.engine, p.data, {});
    dialog.Run();
}

TEST(frmLgrPwd, LongerTextsAreUsedOnlyAfterAYesAndThenTheNewOneIsCutToFifteen)
{
    const QString current = QStringLiteral("Feldspar-Quartz-7"); // 17, set elsewhere
    const QString longer = QStringLiteral("0123456789abcdefXY"); // 18
    {
        // No to the first question: back to the dialog, nothing asked of the engine.
        PasswordDialog p(true);
        testPrompter().queueAnswer(PromptAnswer::No);
        EXPECT_FALSE(p.run(current, longer, longer, [](frmLgrPwd& w) { EXPECT_TRUE(w.isVisible()); }));
        EXPECT_EQ(testPrompter().messageTexts(),
                  QStringList{LedgerlinePassword::TooLongQuestion(LedgerlinePassword::Box::Current)});
        EXPECT_FALSE(p.engine.called(DispId::VerifyPassword));
        EXPECT_TRUE(p.changes().isEmpty());
    }
    testPrompter().reset();
    {
        PasswordDialog p(true);
        p.engine.setResult(DispId::VerifyPassword, true);
        p.engine.setResult(DispId::ChangePassword, true);
        for (int i = 0; i < 3; ++i)
            testPrompter().queueAnswer(PromptAnswer::Yes);
        EXPECT_TRUE(p.run(current, longer, longer + "Z"));
        const QList<PromptRecord> asked = testPrompter().messages();
        ASSERT_EQ(asked.size(), 3);
        EXPECT_EQ(asked[1].text,
                  "The maximum length of a password is 15. The new Ledgerline password is longer than "
                  "15. Is it OK to use only first 15 charactors?");
        for (const PromptRecord& r : asked) {
            EXPECT_EQ(r.title, "Warning");
            EXPECT_EQ(r.icon, PromptIcon::Question);
            EXPECT_EQ(r.buttons, PromptButtons::YesNo);
        }
        EXPECT_EQ(p.engine.callsOf(DispId::VerifyPassword).first().args[0].toString(), current)
            << "the current password is passed as typed";
        ASSERT_EQ(p.changes().size(), 1);
        EXPECT_EQ(p.changes().first().args, (QVariantList{current, "0123456789abcde"}))
            << "verify and new match once both are cut";
        EXPECT_TRUE(p.data.VerifyOperatorPassword("0123456789abcde"));
    }
}

TEST(frmLgrPwd, AWrongCurrentOrADifferentRepetitionGoesBackToTheDialog)
{
    struct Case {
        bool verifies;
        QString verify;
        QString message;
    } cases[] = {{false, "Basalt", kInvalid}, {true, "basalt", kMismatch}};
    for (const Case& c : cases) {
        testPrompter().reset();
        PasswordDialog p(true);
        p.engine.setResult(DispId::VerifyPassword, c.verifies);
        EXPECT_FALSE(p.run("Feldspar", "Basalt", c.verify, [](frmLgrPwd& w) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.cmdOK->isEnabled());
        }));
        ASSERT_EQ(testPrompter().messages().size(), 1);
        const PromptRecord box = testPrompter().messages().first();
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.icon, PromptIcon::Error);
        EXPECT_TRUE(p.changes().isEmpty());
        EXPECT_TRUE(p.data.VerifyOperatorPassword("Feldspar"));
    }
}

TEST(frmLgrPwd, EmptyingBothNewBoxesDisablesThePasswordAfterConfirmation)
{
    for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        testPrompter().reset();
        PasswordDialog p(true);
        p.engine.setResult(DispId::VerifyPassword, true);
        p.engine.setResult(DispId::ChangePassword, true);
        testPrompter().queueAnswer(answer);
        const bool changed = p.run("Feldspar", "", "");
        ASSERT_EQ(testPrompter().messages().size(), 1);
        const PromptRecord box = testPrompter().messages().first();
        EXPECT_EQ(box.text, "Ledgerline password will be disabled.");
        EXPECT_EQ(box.title, "Password Info");
        EXPECT_EQ(box.icon, PromptIcon::Information);
        EXPECT_EQ(box.buttons, PromptButtons::YesNo);
        EXPECT_EQ(changed, answer == PromptAnswer::Yes);
        EXPECT_EQ(p.data.HasOperatorPassword(), answer == PromptAnswer::No);
        if (answer == PromptAnswer::Yes)
            EXPECT_EQ(p.changes().first().args, (QVariantList{"Feldspar", ""}));
        else
            EXPECT_TRUE(p.changes().isEmpty());
    }
}

TEST(frmLgrPwd, ClosingIsRefusedWhileTheProgrammerChangesThePassword)
{
    PasswordDialog p(false);
    p.engine.setResult(DispId::ChangePassword, true);
    bool probed = false;
    frmLgrPwd* open = nullptr;
    p.engine.onCall = [&](const EngineCall& c) {
        if (c.id != DispId::ChangePassword || !open)
            return;
        probed = true;
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);
        EXPECT_FALSE(open->cmdOK->isEnabled());
        EXPECT_FALSE(open->cmdCancel->isEnabled());
        open->reject();
        EXPECT_TRUE(open->isVisible()) << "not closed while busy";
        EXPECT_FALSE(open->close());
    };
    testModalRunner().queue([&](QDialog& d) {
        open = static_cast<frmLgrPwd*>(&d);
        open->txtNewLgrPwd->setText("Basalt");
        open->txtVerifyLgrPwd->setText("Basalt");
        open->cmdOK->click();
    });
    frmLgrPwd dialog(p.engine, p.data, {});
    EXPECT_TRUE(dialog.Run());
    EXPECT_TRUE(probed);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is restored";
}

TEST(frmLgrPwd, ARefusedChangeKeepsTheOldPasswordAndTheDialogOpen)
{
    PasswordDialog p(false);
    p.engine.setResult(DispId::ChangePassword, false);
    EXPECT_FALSE(p.run("", "Basalt", "Basalt", [](frmLgrPwd& w) {
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.cmdOK->isEnabled());
        EXPECT_TRUE(w.cmdCancel->isEnabled());
    }));
    EXPECT_EQ(testPrompter().messageTexts(), QStringList{kCannotChange});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(p.data.VerifyOperatorPassword("Feldspar"));
}

TEST(frmLgrPwd, AnUnexpectedFailureIsShownAndLoggedWithoutThePassword)
{
    PasswordDialog p(false);
    p.engine.onCall = [](const EngineCall& c) {
        if (c.id == DispId::ChangePassword)
            throw std::runtime_error("The programmer did not answer.");
    };
    EXPECT_FALSE(p.run("", "Basalt", "Basalt", [](frmLgrPwd& w) { EXPECT_FALSE(w.isVisible()); }));
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages().first().text, "The programmer did not answer.");
    EXPECT_EQ(testPrompter().messages().first().title, "Error");
    EXPECT_EQ(p.logged, QStringList{"The programmer did not answer."});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(p.data.VerifyOperatorPassword("Feldspar"));
}

TEST(frmLedgerlineConfigure, OkStoresTheStartupModeInEveryModuleAndCancelTellsNobody)
{
    RecordingEngine engine;
    engine.setResult(DispId::ParallelPort, 1);
    engine.setResult(DispId::IsConcurrent, true);
    engine.setResult(DispId::SiteCount, 8);
    engine.setResult(DispId::SitesPerModule, 4);
    engine.setResult(DispId::SiteInstalled, true);
    engine.MasterSiteId(5);
    engine.clearCalls();

    LedgerlineConfiguration shown;
    shown.markInputFields = true;
    shown.operatorMode = false;
    shown.verifyChecksum = false;
    shown.remindToVerifyChecksum = true;
    frmLedgerlineConfigure dialog(engine, {});

    // Nothing queued: cancelled.
    EXPECT_EQ(dialog.Run(shown), std::nullopt);
    EXPECT_TRUE(engine.calls().isEmpty());

    testModalRunner().queue([](QDialog& d) {
        auto& w = static_cast<frmLedgerlineConfigure&>(d);
        EXPECT_EQ(w.windowTitle(), "Ledgerline Mode");
        EXPECT_TRUE(w.optNormal->isChecked());
        EXPECT_TRUE(w.chkMarkInput->isChecked());
        EXPECT_FALSE(w.chkVerifyChecksum->isChecked());
        EXPECT_TRUE(w.chkRemind->isChecked());
        w.cmdHelpMode->click();
        w.optOperator->setChecked(true);
        w.chkMarkInput->setChecked(false);
        w.chkVerifyChecksum->setChecked(true);
        w.cmdOK->click();
    });
    const std::optional<LedgerlineConfiguration> chosen = dialog.Run(shown);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(chosen->operatorMode);
    EXPECT_FALSE(chosen->markInputFields);
    EXPECT_TRUE(chosen->verifyChecksum);
    EXPECT_TRUE(chosen->remindToVerifyChecksum);
    ASSERT_EQ(testPrompter().messages().size(), 1);
    EXPECT_EQ(testPrompter().messages().first().title, "Note");
    EXPECT_TRUE(testPrompter().messages().first().text.startsWith("Note:\r\nNormal Mode allows"));

    QStringList walk;
    for (const EngineCall& c : engine.calls())
        if (c.id == DispId::SetStartupMode)
            walk << QStringLiteral("SetStartupMode(%1,'%2')").arg(c.args[0].toBool()).arg(c.args[1].toString());
        else if (c.id == DispId::MasterSiteId && !c.args.isEmpty())
            walk << QStringLiteral("MasterSiteId=%1").arg(c.args[0].toInt());
    EXPECT_EQ(walk,
              (QStringList{"MasterSiteId=1", "SetStartupMode(1,'')", "MasterSiteId=2", "SetStartupMode(1,'')",
                           "MasterSiteId=2"}));
}
