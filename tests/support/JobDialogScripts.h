#pragma once
// Answers for the job dialogs, queued on the test modal runner: the note
// dialog gets its text and OK, the job setup verification is accepted.

#include "ScriptedModalRunner.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

inline void queueNote(const QString& text)
{
    testModalRunner().queue([text](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmLedgerlineNote");
        d.findChild<QPlainTextEdit*>("txtNote")->setPlainText(text);
        d.findChild<QPushButton*>("cmdOK")->click();
    });
}

inline void queueAcceptReport()
{
    testModalRunner().queue([](QDialog& d) {
        ASSERT_EQ(d.objectName(), "frmLgrReport");
        d.findChild<QPushButton*>("cmdOK")->click();
    });
}
