#pragma once
// Job notes: the three kinds' notes in the settings object, and the entries
// the note dialog puts in front of a note's history.

#include <QDateTime>
#include <QString>

class ProgrammerClass;

namespace JobNotes {

// The note of a job kind (1 manual, 2 automated handler, 3 inline handler);
// nullptr for any other kind.
QString* NoteOfKind(ProgrammerClass& data, int kind);

// The note dialog's caption for a kind.
QString NoteCaption(int kind);

// One entry, its parts on their own lines: date and time (four blanks
// between), "Software Revision: ", "Author: ", then the text typed.
QString NoteEntry(const QDateTime& when, const QString& revision, const QString& author, const QString& text);

// The note after a save: the entry alone when the history is removed, else
// the entry in front of the previous history.
QString NewNote(const QString& entry, const QString& previous, bool removeHistory);

} // namespace JobNotes
