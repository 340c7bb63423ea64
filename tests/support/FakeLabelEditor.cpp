// A stand-in for the label editor in tests: a window titled "P-touch EDITOR"
// that writes what it is sent into a record file, one line each:
//   "arg <text>"   each command-line argument, at start
//   "cwd <path>"   its working folder, at start
//   "key <keys>"   every key pressed, with its modifiers ("Ctrl+A", "Alt+F", "X", "Down")
//   "paste <text>" the clipboard text at Ctrl+V, which becomes the label's text
//   "copy <text>"  Ctrl+C puts the label's text on the clipboard
//   "exit"         after Alt+F then X, when it closes
// The record file is named by the environment variable TESSALY_FAKE_EDITOR_RECORD.
// TESSALY_FAKE_EDITOR_TEXT gives the label's text before anything is pasted.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

void record(const QString& line)
{
    QFile file(qEnvironmentVariable("TESSALY_FAKE_EDITOR_RECORD"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::Append))
        return;
    // A line break inside a text is kept visible on its line.
    QString text = line;
    text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    file.write(text.toUtf8() + '\n');
}

class EditorWindow : public QWidget {
public:
    EditorWindow()
    {
        setWindowTitle(QStringLiteral("P-touch EDITOR"));
        setFocusPolicy(Qt::StrongFocus);
        m_text = qEnvironmentVariable("TESSALY_FAKE_EDITOR_TEXT");
        m_shown = new QLabel(m_text, this);
        (new QVBoxLayout(this))->addWidget(m_shown);
        resize(320, 160);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta ||
            key == Qt::Key_unknown)
            return;
        const Qt::KeyboardModifiers modifiers =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
        const QKeyCombination combination(modifiers, Qt::Key(key));
        record(QStringLiteral("key ") + QKeySequence(combination).toString(QKeySequence::PortableText));

        const bool fileMenu = m_fileMenu;
        m_fileMenu = false;
        if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_V)) {
            m_text = QGuiApplication::clipboard()->text();
            m_shown->setText(m_text);
            record(QStringLiteral("paste ") + m_text);
        } else if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) {
            QGuiApplication::clipboard()->setText(m_text);
            record(QStringLiteral("copy ") + m_text);
        } else if (combination == QKeyCombination(Qt::AltModifier, Qt::Key_F)) {
            m_fileMenu = true;
        } else if (fileMenu && combination == QKeyCombination(Qt::Key_X)) {
            record(QStringLiteral("exit"));
            close();
        }
    }

private:
    QString m_text;
    QLabel* m_shown;
    bool m_fileMenu = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments)
        record(QStringLiteral("arg ") + argument);
    record(QStringLiteral("cwd ") + QDir::currentPath());
    EditorWindow window;
    window.show();
    return app.exec();
}
