#include "LabelPrinter.h"

#include "ProgramStarter.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "X11KeystrokeSink.h"

#include <QProcess>

const QString LabelPrinter::kEditorTitle = QStringLiteral("P-touch EDITOR");
const QString LabelPrinter::kSection = QStringLiteral("LabelEditor");

namespace {

const QString kErrorTitle = QStringLiteral("PTouch Editor Error");
const QString kStartFailed = QStringLiteral("Exception happens when the Tessaly tries to activate PTouch Editor.");
const QString kCloseFailed = QStringLiteral("Exception happens when the Tessaly tries to close PTouch Editor.");

} // namespace

LabelPrinter::LabelPrinter(const SettingsStore& store, Host host)
    : m_store(store)
    , m_host(std::move(host))
    , m_ownSink(std::make_unique<X11KeystrokeSink>())
    , m_ownStarter(std::make_unique<DetachedProgramStarter>())
    , m_sink(*m_ownSink)
    , m_starter(*m_ownStarter)
{ }

LabelPrinter::LabelPrinter(const SettingsStore& store, Host host, KeystrokeSink& sink, ProgramStarter& starter)
    : m_store(store)
    , m_host(std::move(host))
    , m_sink(sink)
    , m_starter(starter)
{ }

LabelPrinter::~LabelPrinter() = default;

LabelPrinter::Command LabelPrinter::editorCommand(const QString& strLabelFileName, bool version3, bool ownFolder) const
{
    const QString program = version3
        ? m_store.readText(kSection, QStringLiteral("Program31"),
                           QStringLiteral("C:\\Program Files\\brother\\Ptouch31\\Ptedit3.exe"))
        : m_store.readText(kSection, QStringLiteral("Program21"), QStringLiteral("c:\\ptouch21\\ptedit.exe"));
    const QString folder = version3
        ? m_store.readText(kSection, QStringLiteral("Folder31"), QStringLiteral("C:\\Program Files\\brother\\Ptouch31"))
        : m_store.readText(kSection, QStringLiteral("Folder21"), QStringLiteral("C:\\PTOUCH21"));

    Command command;
    QStringList words = QProcess::splitCommand(m_store.readText(kSection, QStringLiteral("Launcher")));
    // The program path is one argument however many blanks it holds; the
    // blank that separated it from the file name on a command line is no
    // part of it.
    words << program.trimmed();
    if (!strLabelFileName.isEmpty())
        words << strLabelFileName;
    command.program = words.takeFirst();
    command.arguments = words;
    if (ownFolder)
        command.workingFolder = folder;
    return command;
}

void LabelPrinter::InitLabelerPrint(const QString& strLabelFileName)
{
    if (!bLabelEditorClosed)
        return;
    bLabelEditorClosed = false;

    const bool ownFolder = m_host.alternateFamily && m_host.alternateFamily();
    const bool version3 = !m_host.editorVersion3 || m_host.editorVersion3();
    const Command command = editorCommand(strLabelFileName, version3, ownFolder);
    const qint64 pid = m_starter.start(command.program, command.arguments, command.workingFolder);
    if (pid <= 0) {
        // Nothing runs: the next request may try again.
        bLabelEditorClosed = true;
        reportFailure(kStartFailed);
        return;
    }
    m_editorPid = pid;
    m_sinceStart.start();
}

KeystrokeSink::WindowId LabelPrinter::activateEditor()
{
    if (m_editorPid <= 0)
        return 0;
    // A freshly started editor takes a while to show its window.
    int waitMs = 0;
    if (m_sinceStart.isValid() && m_sinceStart.elapsed() < m_startWaitMs)
        waitMs = int(m_startWaitMs - m_sinceStart.elapsed());
    const KeystrokeSink::WindowId window = m_sink.findWindow(kEditorTitle, m_editorPid, waitMs);
    if (window == 0 || !m_sink.activate(window))
        return 0;
    // Once the window was there, later operations do not wait for it again.
    m_sinceStart.invalidate();
    return window;
}

void LabelPrinter::SetLabelerText(const QString& strLabelText)
{
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return;
    // The clipboard is only taken over once the editor is there to paste it.
    m_sink.setClipboardText(strLabelText);
    sendKeys(window, {{"^A", nullptr}, {"^V", nullptr}});
}

QString LabelPrinter::GetLabelText()
{
    // Without the editor the clipboard holds nothing of the label.
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return {};
    if (!sendKeys(window, {{"^(A)", "SendKeys(Ctrl + A)"}, {"^(C)", "SendKeys(Ctrl + C)"}}))
        return {};
    return m_sink.clipboardText();
}

void LabelPrinter::MoveLabelText(int pDirection)
{
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return;
    // Select all, then the Edit menu's entry for moving.
    if (!sendKeys(window, {{"^(A)", nullptr}, {"%(E)", nullptr}, {"S", nullptr}}))
        return;
    static const char* const arrows[] = {"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"};
    if (pDirection >= 0 && pDirection < 4)
        m_sink.sendKeys(window, QLatin1String(arrows[pDirection]));
}

void LabelPrinter::OpenLabelFile(const QString& fName)
{
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return;
    m_sink.setClipboardText(fName);
    // The open dialog, the name pasted into it, confirmed.
    sendKeys(window, {{"^(O)", "SendKeys(Ctrl + O)"}, {"^V", "SendKeys(Ctrl + V)"}, {"{ENTER}", "SendKeys(Enter)"}});
}

void LabelPrinter::PrintLabel()
{
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return;
    sendKeys(window, {{"^(P)", "SendKeys(Ctrl + P)"}, {"{ENTER}", "SendKeys(Enter)"}});
}

void LabelPrinter::SaveLabelFile()
{
    const KeystrokeSink::WindowId window = activateEditor();
    if (window == 0)
        return;
    m_sink.sendKeys(window, QStringLiteral("^S"));
}

void LabelPrinter::ExitPrintApp()
{
    const KeystrokeSink::WindowId window = activateEditor();
    const bool closed = window != 0 && sendKeys(window, {{"%(F)", nullptr}, {"X", nullptr}});
    // Whether or not the editor could be told to close, the program no longer
    // counts on it: the next request starts it again.
    bLabelEditorClosed = true;
    m_editorPid = 0;
    m_sinceStart.invalidate();
    if (!closed) {
        reportFailure(kCloseFailed);
        return;
    }
    m_host.writeLog(QStringLiteral("SendKeys('X')"), true);
}

bool LabelPrinter::sendKeys(KeystrokeSink::WindowId window, std::initializer_list<Keystroke> keystrokes)
{
    for (const Keystroke& k : keystrokes) {
        if (!m_sink.sendKeys(window, QLatin1String(k.keys)))
            return false;
        if (k.logLine)
            m_host.writeLog(QLatin1String(k.logLine), true);
    }
    return true;
}

void LabelPrinter::reportFailure(const QString& text)
{
    m_host.writeLog(text, true);
    showMessage(text, kErrorTitle, PromptIcon::Error);
}
