#include "EventPump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace EventPump {

void LetWaitingEventsRun()
{
    static QElapsedTimer sinceLastPass;
    if (sinceLastPass.isValid() && sinceLastPass.elapsed() < kSliceMs)
        return;
    QCoreApplication::processEvents();
    sinceLastPass.start();
}

} // namespace EventPump
