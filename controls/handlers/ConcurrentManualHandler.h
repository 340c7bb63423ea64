#pragma once
// Our manual concurrent handler: a small guide beside the main window that
// tells the operator which sites of a concurrent programmer to load, runs the
// operation on them through the program, shows what passed and failed, and
// asks for the sites to be unloaded, step after step until the quantity has
// passed or the operator stops. Its events go to the program synchronously,
// on the UI thread, each answered before the guide goes on.
//
// Each step: the sites to load are chosen (sites that failed last are taken
// last), the operator loads them (SiteReadyNotice for each), the operation is
// started (InitOperationRequest) and run on the loaded sites
// (BroadcastRequest), each site's status is read (SiteStatusRequest) and
// reported (SiteStatusNotice); failed sites may be repeated
// (RepeatOnSiteRequest), then the sites are unloaded (SiteFinishedNotice).
//
// The operator's answers can come from a script instead of the guide's
// buttons, so that tests and demonstrations run without anyone at the screen.

#include "ManualHandler.h"

#include <QList>
#include <QWidget>

#include <functional>

class QEventLoop;
class QLabel;
class QPushButton;

class ConcurrentManualHandler : public QWidget, public ManualHandlerControl {
    Q_OBJECT
public:
    explicit ConcurrentManualHandler(QWidget* parent = nullptr);
    ~ConcurrentManualHandler() override;

    void setEventSink(ManualHandlerEvents* sink) override { m_sink = sink; }
    int RunManualSession(int quantity) override;
    void StopManualSession() override;

    bool sessionRunning() const { return m_running; }

    // One step as the operator sees it.
    struct Step {
        int number = 0;
        QList<int> load;   // sites to load now
        int passed = 0;    // devices passed so far
        int quantity = 0;  // devices to pass (0: no limit)
        QList<int> failed; // after the run: sites whose device failed
    };
    // The operator's answers: loadSites returns false to stop the session
    // instead of loading; repeatSites names the failed sites to run again
    // (re-seated). Without a script the guide waits for its buttons.
    struct Script {
        std::function<bool(const Step&)> loadSites;
        std::function<QList<int>(const Step&)> repeatSites;
    };
    void setScript(Script script) { m_script = std::move(script); }

    // A quantity below 1 runs until stopped, up to this many passes.
    static constexpr int kUnlimitedDevices = 65535;
    // The engine's site word: status | (failure code << 8); 139: stopped.
    static constexpr int kSiteStopped = 139;

    // The guide's controls (objectName as here).
    QLabel* lblInstruction = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdRepeat = nullptr;
    QPushButton* cmdStop = nullptr;

protected:
    // Closing the guide during a session stops it, as its Stop button does.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Answer { Stop, Go, Repeat };
    int runSession(int quantity);
    QList<int> chooseSites(const QList<int>& sites, int count) const;
    // Runs the site's status through the program; false once the session stops.
    bool reportSite(int site, Step& step);
    Answer waitForOperator(const QString& instruction, bool offerRepeat);
    void showProgress(const Step& step);

    ManualHandlerEvents* m_sink = nullptr;
    Script m_script;
    bool m_running = false;
    bool m_stop = false;
    QEventLoop* m_wait = nullptr;
    QList<int> m_lastFailed;
};
