#pragma once
// A modal runner for tests: instead of an event loop, each dialog shown gets
// the next queued action (which fills it and calls accept() or reject()).
// A dialog with no action queued is rejected, as if cancelled.

#include "ModalRunner.h"

#include <QDialog>
#include <QQueue>
#include <QStringList>
#include <functional>

class ScriptedModalRunner : public ModalRunner {
public:
    using Action = std::function<void(QDialog&)>;

    int run(QDialog& dialog) override;
    void queue(Action action) { m_actions.enqueue(std::move(action)); }
    // objectName (or class name) of every dialog shown, in order.
    const QStringList& shown() const { return m_shown; }
    void reset();

private:
    QQueue<Action> m_actions;
    QStringList m_shown;
};

ScriptedModalRunner& testModalRunner();
