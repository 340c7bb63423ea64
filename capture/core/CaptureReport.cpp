#include "CaptureReport.h"

#include "BufferOrigin.h"

#include <QDateTime>
#include <QFile>

namespace CaptureReport {

QString appendText(const QString& text, bool header, const QString& now)
{
    QString out;
    if (header) {
        const QString rule(40, QLatin1Char('='));
        out +=
            kLineBreak + kLineBreak + rule + QLatin1Char(' ') + now + rule + kLineBreak + kLineBreak + now + kLineBreak;
    }
    if (!text.isEmpty())
        out += kLineBreak + text + kLineBreak;
    return out;
}

bool append(const QString& path, const QString& text, bool header, const QString& now)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = appendText(text, header, now).toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

QString generalNow()
{
    return GeneralDateText(QDateTime::currentDateTime());
}

} // namespace CaptureReport
