#pragma once
// The sites of a concurrent DEMO programmer: which models have them, how they
// are grouped in socket modules (and which module slots are fitted), the chip
// in each site's socket, each site's state in a session and the insertion
// counters of the sockets and modules. Chips and counters are kept under the
// data root like the single socket's chip, so they survive a restart.

#include "EngineState.h"
#include "VirtualChip.h"

#include <QString>
#include <QTimer>

#include <vector>

// A concurrent model's sites: count, sites per socket module and the module
// slots left empty (bit m - 1 set: slot m holds no module).
struct SiteLayout {
    int type = 0;
    int sites = 1;
    int sitesPerModule = 1;
    quint32 emptyModules = 0;
};

// Site status codes as the handlers report them, and what QuerySiteStatus
// and the SiteStatus notice answer: code | (failure code << 8), or
// kSiteStopped when the site's operation was stopped (the session stops).
namespace SiteCode {
enum : int {
    Passed = 0,
    Failed = 1,
    Ready = 2, // a device is in the socket, waiting for the command
    Busy = 3,  // the operation runs on the site
    Idle = 4,  // finished: waiting for the operator to load the next device
};
constexpr int kSiteStopped = 139;
constexpr int word(int code, int failCode)
{
    return code | (failCode << 8);
}
} // namespace SiteCode

struct SiteState {
    int code = SiteCode::Ready;
    int failCode = 0;
    bool stopped = false;
    bool ranInRun = false; // a device of this run has been on the site
    QString resultText;
    QString errorText; // why the last device failed
    int word() const { return stopped ? SiteCode::kSiteStopped : SiteCode::word(code, failCode); }
};

class SiteBank {
public:
    SiteBank();
    ~SiteBank();
    SiteBank(const SiteBank&) = delete;
    SiteBank& operator=(const SiteBank&) = delete;

    // The concurrent models of the DEMO port (empty for single-site models).
    static const std::vector<SiteLayout>& layouts();
    static const SiteLayout* layoutOf(int programmerType);

    // Takes the sites of the model (saving what the previous one changed).
    void configure(int programmerType);
    int programmerType() const { return m_type; }
    bool concurrent() const { return m_layout.sites > 1; }
    int siteCount() const { return m_layout.sites; }
    int sitesPerModule() const { return m_layout.sitesPerModule; }
    int moduleCount() const;
    bool validSite(int site) const { return site >= 1 && site <= m_layout.sites; }
    int moduleOf(int site) const; // 1-based
    bool moduleInstalled(int module) const;
    bool installed(int site) const;
    // The module's identifier; empty for an empty slot.
    QString moduleId(int module) const;

    // The chip in the site's socket, read from its file on first use.
    VirtualChip& chip(int site);
    // The chip changed; it is written soon (or at save()).
    void chipChanged(int site);
    // Puts a chip in the socket and writes it at once.
    void putChip(int site, const VirtualChip& chip);
    QString chipFile(int site) const;

    SiteState& state(int site) { return m_states[static_cast<std::size_t>(site - 1)]; }
    // A new run: every fitted site is ready with the device in its socket.
    void resetStates();

    // One device inserted into the site's socket.
    void countInsertion(int site);
    SocketModuleCount socketCount(int site) const;
    SocketModuleCount moduleCountOf(int module) const;
    void resetModuleSinceReset(int module);

    // Writes the changed chips and the counters.
    void save();

private:
    QString counterFile() const;
    void loadCounters();
    void scheduleSave();

    int m_type = -1;
    SiteLayout m_layout;
    std::vector<VirtualChip> m_chips;
    std::vector<char> m_loaded;
    std::vector<char> m_dirty;
    std::vector<SiteState> m_states;
    std::vector<SocketModuleCount> m_counts; // per socket
    bool m_countsDirty = false;
    // Sessions run thousands of devices at instant speed: changed chips are
    // written together a moment later instead of after every device.
    QTimer m_saveTimer;
};
