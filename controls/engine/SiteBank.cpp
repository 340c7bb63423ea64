#include "SiteBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

constexpr int kSaveDelayMs = 1000;

} // namespace

SiteBank::SiteBank()
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    QObject::connect(&m_saveTimer, &QTimer::timeout, [this] { save(); });
    configure(-1);
}

SiteBank::~SiteBank()
{
    save();
}

const std::vector<SiteLayout>& SiteBank::layouts()
{
    // Model codes follow the single-site models in the model list.
    static const std::vector<SiteLayout> models = {
        {7, 4, 4, 0},      // CX-4: one module of four sites
        {8, 8, 4, 0},      // CX-8: two modules of four
        {9, 16, 4, 0},     // CX-16: four modules of four
        {10, 16, 4, 0b10}, // CX-16E: four module slots, the second one empty
        {11, 2, 1, 0},     // CX-2: two sites without modules
        {12, 6, 2, 0},     // CX-6: three modules of two
    };
    return models;
}

const SiteLayout* SiteBank::layoutOf(int programmerType)
{
    for (const SiteLayout& layout : layouts())
        if (layout.type == programmerType)
            return &layout;
    return nullptr;
}

void SiteBank::configure(int programmerType)
{
    if (programmerType == m_type)
        return;
    save();
    m_type = programmerType;
    const SiteLayout* layout = layoutOf(programmerType);
    m_layout = layout ? *layout : SiteLayout{programmerType, 1, 1, 0};
    const auto n = static_cast<std::size_t>(m_layout.sites);
    m_chips.assign(n, VirtualChip());
    m_loaded.assign(n, 0);
    m_dirty.assign(n, 0);
    m_states.assign(n, SiteState());
    m_counts.assign(n, SocketModuleCount());
    m_countsDirty = false;
    if (concurrent())
        loadCounters();
    resetStates();
}

int SiteBank::moduleCount() const
{
    const int perModule = qMax(1, m_layout.sitesPerModule);
    return (m_layout.sites + perModule - 1) / perModule;
}

int SiteBank::moduleOf(int site) const
{
    return (site - 1) / qMax(1, m_layout.sitesPerModule) + 1;
}

bool SiteBank::moduleInstalled(int module) const
{
    return module >= 1 && module <= moduleCount() && !(m_layout.emptyModules & (1u << (module - 1)));
}

bool SiteBank::installed(int site) const
{
    return validSite(site) && moduleInstalled(moduleOf(site));
}

QString SiteBank::moduleId(int module) const
{
    if (!concurrent() || !moduleInstalled(module))
        return {};
    // A serial number of the module fitted in that slot of this model.
    return QStringLiteral("SM%1-%2")
        .arg(m_layout.sitesPerModule)
        .arg(0x1000 + m_type * 16 + module, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString SiteBank::chipFile(int site) const
{
    return SocketStore::folder() + QStringLiteral("/model%1-site%2.chip").arg(m_type).arg(site);
}

VirtualChip& SiteBank::chip(int site)
{
    const auto i = static_cast<std::size_t>(site - 1);
    if (!m_loaded[i]) {
        SocketStore::load(chipFile(site), m_chips[i]);
        m_loaded[i] = 1;
    }
    return m_chips[i];
}

void SiteBank::chipChanged(int site)
{
    m_dirty[static_cast<std::size_t>(site - 1)] = 1;
    scheduleSave();
}

void SiteBank::putChip(int site, const VirtualChip& chip)
{
    const auto i = static_cast<std::size_t>(site - 1);
    m_chips[i] = chip;
    m_loaded[i] = 1;
    m_dirty[i] = 0;
    SocketStore::save(chipFile(site), chip);
}

void SiteBank::resetStates()
{
    for (int site = 1; site <= m_layout.sites; ++site) {
        SiteState& s = state(site);
        s = SiteState();
        s.code = installed(site) ? SiteCode::Ready : SiteCode::Idle;
    }
}

QString SiteBank::counterFile() const
{
    return SocketStore::folder() + QStringLiteral("/model%1-counters.ini").arg(m_type);
}

void SiteBank::loadCounters()
{
    QSettings file(counterFile(), QSettings::IniFormat);
    for (int site = 1; site <= m_layout.sites; ++site) {
        SocketModuleCount& c = m_counts[static_cast<std::size_t>(site - 1)];
        c.total = file.value(QStringLiteral("Site%1/Total").arg(site), 0).toUInt();
        c.sinceReset = file.value(QStringLiteral("Site%1/SinceReset").arg(site), 0).toUInt();
    }
}

void SiteBank::countInsertion(int site)
{
    SocketModuleCount& c = m_counts[static_cast<std::size_t>(site - 1)];
    ++c.total;
    ++c.sinceReset;
    m_countsDirty = true;
    scheduleSave();
}

SocketModuleCount SiteBank::socketCount(int site) const
{
    return validSite(site) ? m_counts[static_cast<std::size_t>(site - 1)] : SocketModuleCount();
}

SocketModuleCount SiteBank::moduleCountOf(int module) const
{
    // A module counts every insertion into any of its sockets.
    SocketModuleCount sum;
    for (int site = 1; site <= m_layout.sites; ++site)
        if (moduleOf(site) == module) {
            sum.total += m_counts[static_cast<std::size_t>(site - 1)].total;
            sum.sinceReset += m_counts[static_cast<std::size_t>(site - 1)].sinceReset;
        }
    return sum;
}

void SiteBank::resetModuleSinceReset(int module)
{
    for (int site = 1; site <= m_layout.sites; ++site)
        if (moduleOf(site) == module)
            m_counts[static_cast<std::size_t>(site - 1)].sinceReset = 0;
    m_countsDirty = true;
    save();
}

void SiteBank::scheduleSave()
{
    // Without an application (and its event loop) save() writes them later.
    if (QCoreApplication::instance() && !m_saveTimer.isActive())
        m_saveTimer.start();
}

void SiteBank::save()
{
    m_saveTimer.stop();
    for (int site = 1; site <= static_cast<int>(m_dirty.size()); ++site)
        if (m_dirty[static_cast<std::size_t>(site - 1)]) {
            SocketStore::save(chipFile(site), m_chips[static_cast<std::size_t>(site - 1)]);
            m_dirty[static_cast<std::size_t>(site - 1)] = 0;
        }
    if (!m_countsDirty)
        return;
    m_countsDirty = false;
    QDir().mkpath(SocketStore::folder());
    QSettings file(counterFile(), QSettings::IniFormat);
    for (int site = 1; site <= m_layout.sites; ++site) {
        const SocketModuleCount& c = m_counts[static_cast<std::size_t>(site - 1)];
        file.setValue(QStringLiteral("Site%1/Total").arg(site), c.total);
        file.setValue(QStringLiteral("Site%1/SinceReset").arg(site), c.sinceReset);
    }
}
