#include "ScriptedModalRunner.h"

int ScriptedModalRunner::run(QDialog& dialog)
{
    m_shown << (dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                              : dialog.objectName());
    dialog.setResult(QDialog::Rejected);
    if (m_actions.isEmpty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    Action action = m_actions.dequeue();
    // Shown (offscreen) so that visibility rules of the dialog apply as for real.
    dialog.show();
    action(dialog);
    dialog.hide();
    return dialog.result();
}

void ScriptedModalRunner::reset()
{
    m_actions.clear();
    m_shown.clear();
}
