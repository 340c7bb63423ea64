#include "EngineDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

DeviceSelectionDialog::DeviceSelectionDialog(const DeviceDatabase& database, const QString& lastChoice,
                                             std::function<void(const QString&, ChipFault)> socketAction,
                                             QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_lastChoice(lastChoice)
    , m_socketAction(std::move(socketAction))
{
    setObjectName(QStringLiteral("DeviceSelectionDialog"));
    setWindowTitle(QStringLiteral("Select Device"));
    resize(640, 480);

    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    QMenu* socket = menuBar->addMenu(QStringLiteral("&Socket"));
    QAction* fresh = socket->addAction(QStringLiteral("Insert &New Blank Chip"));
    fresh->setObjectName(QStringLiteral("actNewChip"));
    connect(fresh, &QAction::triggered, this, [this] { changeSocket(ChipFault::None); });
    QAction* remove = socket->addAction(QStringLiteral("&Remove Chip"));
    remove->setObjectName(QStringLiteral("actRemoveChip"));
    connect(remove, &QAction::triggered, this, [this] { changeSocket(ChipFault::Missing); });
    QMenu* faulty = socket->addMenu(QStringLiteral("Insert &Faulty Chip"));
    const struct {
        ChipFault fault;
        const char* text;
    } faults[] = {
        {ChipFault::WrongDevice, "&Wrong Device (ID check fails)"},
        {ChipFault::StuckBit, "&Stuck Bit (verify fails)"},
        {ChipFault::OpenPin, "&Open Pin (continuity fails)"},
        {ChipFault::WornOut, "Worn &Out (erase fails)"},
        {ChipFault::Shorted, "S&horted (overcurrent)"},
        {ChipFault::Functional, "&Functional Fault (test fails)"},
    };
    for (const auto& f : faults) {
        QAction* action = faulty->addAction(QString::fromLatin1(f.text));
        action->setObjectName(QStringLiteral("actFault_") + chipFaultName(f.fault));
        const ChipFault fault = f.fault;
        connect(action, &QAction::triggered, this, [this, fault] { changeSocket(fault); });
    }

    auto* prompt = new QLabel(QStringLiteral("&Search (name, maker or package):"), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setClearButtonEnabled(true);
    prompt->setBuddy(m_search);
    layout->addWidget(prompt);
    layout->addWidget(m_search);

    m_list = new QTableWidget(0, 4, this);
    m_list->setObjectName(QStringLiteral("lstDevices"));
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("Device"), QStringLiteral("Maker"), QStringLiteral("Package"), QStringLiteral("Organization")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setTabKeyNavigation(false);
    layout->addWidget(m_list, 1);

    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("lblDetails"));
    m_details->setTextFormat(Qt::PlainText);
    layout->addWidget(m_details);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!selectedDevice().isEmpty())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &DeviceSelectionDialog::filter);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &DeviceSelectionDialog::showDetails);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    // Arrow keys in the search field move through the list, so the dialog
    // works from the keyboard without leaving the field.
    m_search->installEventFilter(this);
    filter(QString());
    m_search->setFocus();
}

void DeviceSelectionDialog::offerSites(int siteCount, const std::function<bool(int)>& installed,
                                       std::function<void(int, const QString&, ChipFault)> siteAction)
{
    m_siteAction = std::move(siteAction);
    if (!m_site) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("Socket of si&te:"), this);
        m_site = new QComboBox(this);
        m_site->setObjectName(QStringLiteral("cboSite"));
        label->setBuddy(m_site);
        row->addWidget(label);
        row->addWidget(m_site);
        row->addStretch(1);
        static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
    }
    m_site->clear();
    auto* model = qobject_cast<QStandardItemModel*>(m_site->model());
    for (int site = 1; site <= siteCount; ++site) {
        const bool fitted = installed ? installed(site) : true;
        m_site->addItem(fitted ? QStringLiteral("Site %1").arg(site) : QStringLiteral("Site %1 (no module)").arg(site),
                        site);
        if (!fitted && model)
            model->item(m_site->count() - 1)->setEnabled(false);
    }
    for (int i = 0; i < m_site->count(); ++i)
        if (!model || model->item(i)->isEnabled()) {
            m_site->setCurrentIndex(i);
            break;
        }
}

int DeviceSelectionDialog::selectedSite() const
{
    return m_site ? m_site->currentData().toInt() : 0;
}

void DeviceSelectionDialog::changeSocket(ChipFault fault)
{
    if (m_site && m_siteAction) {
        if (selectedSite() > 0)
            m_siteAction(selectedSite(), selectedDevice(), fault);
        return;
    }
    if (m_socketAction)
        m_socketAction(selectedDevice(), fault);
}

void DeviceSelectionDialog::filter(const QString& text)
{
    const QString previous = selectedDevice();
    const std::vector<int> found = m_database.search(text);
    m_list->setRowCount(0);
    m_list->setRowCount(static_cast<int>(found.size()));
    int select = found.empty() ? -1 : 0;
    for (int row = 0; row < static_cast<int>(found.size()); ++row) {
        const DeviceInfo& d = m_database.devices()[found[row]];
        const QStringList cells = {d.name, d.maker, d.package, deviceOrganization(d, false)};
        for (int c = 0; c < cells.size(); ++c)
            m_list->setItem(row, c, new QTableWidgetItem(cells[c]));
        const QString keep = previous.isEmpty() ? m_lastChoice : previous;
        if (d.name.compare(keep, Qt::CaseInsensitive) == 0)
            select = row;
    }
    if (select >= 0) {
        m_list->setCurrentCell(select, 0);
        m_list->selectRow(select);
    }
    showDetails();
}

void DeviceSelectionDialog::showDetails()
{
    const DeviceInfo* d = m_database.find(selectedDevice());
    if (!d) {
        m_details->setText(QStringLiteral("No device matches the search."));
        return;
    }
    const QString organization = deviceOrganization(*d, false);
    m_details->setText(
        QStringLiteral("%1 by %2    Package: %3    Organization: %4")
            .arg(d->name, d->maker, d->package, organization.isEmpty() ? QStringLiteral("(test only)") : organization));
}

QString DeviceSelectionDialog::selectedDevice() const
{
    const int row = m_list->currentRow();
    const QTableWidgetItem* item = row >= 0 ? m_list->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

int DeviceSelectionDialog::visibleCount() const
{
    return m_list->rowCount();
}

bool DeviceSelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int rows = m_list->rowCount();
        int row = m_list->currentRow();
        switch (key->key()) {
        case Qt::Key_Down: row = qMin(rows - 1, row + 1); break;
        case Qt::Key_Up: row = qMax(0, row - 1); break;
        case Qt::Key_PageDown: row = qMin(rows - 1, row + 10); break;
        case Qt::Key_PageUp: row = qMax(0, row - 10); break;
        default: return QDialog::eventFilter(watched, event);
        }
        if (row >= 0 && rows > 0) {
            m_list->setCurrentCell(row, 0);
            m_list->selectRow(row);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

SpecialSettingDialog::SpecialSettingDialog(const QString& deviceName, const QString& settingName, const QString& value,
                                           QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SpecialSettingDialog"));
    setWindowTitle(deviceName + QStringLiteral(" - ") + settingName);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(settingName + QLatin1Char(':'), this);
    label->setTextFormat(Qt::PlainText);
    m_value = new QLineEdit(value, this);
    m_value->setObjectName(QStringLiteral("txtValue"));
    label->setBuddy(m_value);
    layout->addWidget(label);
    layout->addWidget(m_value);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString SpecialSettingDialog::value() const
{
    return m_value->text().trimmed();
}

namespace {

QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QDoubleSpinBox* voltage(QWidget* parent, const char* name, double low, double high, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSingleStep(0.05);
    box->setSuffix(QStringLiteral(" V"));
    box->setValue(value);
    return box;
}

} // namespace

PowerSupplyDialog::PowerSupplyDialog(const PowerSupplyLevels& levels, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PowerSupplyDialog"));
    setWindowTitle(QStringLiteral("Power Supply"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("Supply levels of the DEMO programmer (simulated)."), this);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    // Ranges of a typical universal programmer's pin drivers.
    spnVcc = voltage(this, "spnVcc", 1.2, 6.5, levels.vcc);
    spnVpp = voltage(this, "spnVpp", 0.0, 25.0, levels.vpp);
    spnVio = voltage(this, "spnVio", 1.2, 5.0, levels.vio);
    form->addRow(QStringLiteral("V&CC:"), spnVcc);
    form->addRow(QStringLiteral("V&PP:"), spnVpp);
    form->addRow(QStringLiteral("V&IO:"), spnVio);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

PowerSupplyLevels PowerSupplyDialog::levels() const
{
    return {spnVcc->value(), spnVpp->value(), spnVio->value()};
}

ProgrammerIdDialog::ProgrammerIdDialog(const QList<QPair<int, QString>>& models, int current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgrammerIdDialog"));
    setWindowTitle(QStringLiteral("Set Programmer ID"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Programmer ID:"), this);
    cboProgrammerId = new QComboBox(this);
    cboProgrammerId->setObjectName(QStringLiteral("cboProgrammerId"));
    for (const auto& [type, name] : models) {
        cboProgrammerId->addItem(QStringLiteral("%1 (%2)").arg(name).arg(type), type);
        if (type == current)
            cboProgrammerId->setCurrentIndex(cboProgrammerId->count() - 1);
    }
    label->setBuddy(cboProgrammerId);
    layout->addWidget(label);
    layout->addWidget(cboProgrammerId);
    layout->addWidget(okCancel(this));
}

int ProgrammerIdDialog::selectedType() const
{
    return cboProgrammerId->currentData().toInt();
}

SocketModuleCounterDialog::SocketModuleCounterDialog(const QString& moduleId, const SocketModuleCount& count,
                                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SocketModuleCounterDialog"));
    setWindowTitle(QStringLiteral("Socket Module Counter"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* id = new QLabel(moduleId, this);
    id->setTextFormat(Qt::PlainText);
    lblTotal = new QLabel(QString::number(count.total), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblSinceReset = new QLabel(QString::number(count.sinceReset), this);
    lblSinceReset->setObjectName(QStringLiteral("lblSinceReset"));
    form->addRow(QStringLiteral("Socket module:"), id);
    form->addRow(QStringLiteral("Insertions in all:"), lblTotal);
    form->addRow(QStringLiteral("Insertions since reset:"), lblSinceReset);
    layout->addLayout(form);
    auto* reset = new QPushButton(QStringLiteral("&Reset"), this);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] {
        m_reset = true;
        lblSinceReset->setText(QStringLiteral("0"));
    });
    layout->addWidget(reset, 0, Qt::AlignLeft);
    layout->addWidget(okCancel(this));
}
