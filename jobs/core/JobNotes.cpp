#include "JobNotes.h"

#include "ProgrammerClass.h"

#include <QLocale>

namespace JobNotes {

QString* NoteOfKind(ProgrammerClass& data, int kind)
{
    switch (kind) {
    case 1: return &data.strJobNote;
    case 2: return &data.strLgrAutoNote;
    case 3: return &data.strLgrInlineNote;
    default: return nullptr;
    }
}

QString NoteCaption(int kind)
{
    switch (kind) {
    case 2: return QStringLiteral("Ledgerline Auto File Note");
    case 3: return QStringLiteral("Ledgerline Inline File Note");
    default: return QStringLiteral("Ledgerline File Note");
    }
}

QString NoteEntry(const QDateTime& when, const QString& revision, const QString& author, const QString& text)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
        locale.toString(when.time(), QLocale::LongFormat) + QStringLiteral("\r\nSoftware Revision: ") + revision +
        QStringLiteral("\r\nAuthor: ") + author + QStringLiteral("\r\n") + text;
}

QString NewNote(const QString& entry, const QString& previous, bool removeHistory)
{
    if (removeHistory)
        return entry;
    return entry + QStringLiteral("\r\n") + previous;
}

} // namespace JobNotes
