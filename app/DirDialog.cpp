#include "DirDialog.h"

#include "DialogWidgets.h"
#include "ModalRunner.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

DirDialog::DirDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DirDialog"));
    setWindowTitle(QStringLiteral("Path"));

    auto* selectedLabel = new QLabel(QStringLiteral("Selected Directory:"), this);
    SelectedDirEdit = new QLineEdit(this);
    SelectedDirEdit->setObjectName(QStringLiteral("SelectedDirEdit"));
    SelectedDirEdit->setReadOnly(true);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->hide();

    auto* browseLabel = new QLabel(QStringLiteral("Browse:"), this);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->header()->hide();
    Dir1->setCurrentIndex(m_model->index(QDir::homePath()));

    const OkCancelButtons okCancel = createOkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    cmdOK = okCancel.ok;
    cmdCancel = okCancel.cancel;

    QHBoxLayout* buttons = okCancel.row;
    auto* grid = new QGridLayout(this);
    grid->addWidget(selectedLabel, 0, 0);
    grid->addWidget(SelectedDirEdit, 1, 0);
    grid->addWidget(browseLabel, 2, 0);
    grid->addWidget(Dir1, 3, 0);
    grid->addLayout(buttons, 4, 0);
    resize(420, 360);

    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { Dir1_Change(current); });
    connect(Dir1, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Dir1_Change(index);
    });
    connect(cmdOK, &QPushButton::clicked, this, &DirDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &DirDialog::reject);
}

std::optional<QString> DirDialog::Run(const QString& folder)
{
    SelectedDir = folder;
    Cancelled = true;
    runModal(*this);
    if (Cancelled)
        return std::nullopt;
    return SelectedDir;
}

void DirDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Cancelled = false;
    SelectedDirEdit->setText(SelectedDir);
    if (!SelectedDir.isEmpty())
        ChangeFolder(SelectedDir);
}

void DirDialog::ChangeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return;
    const QModelIndex index = m_model->index(info.absoluteFilePath());
    if (!index.isValid())
        return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
    SelectedDirEdit->setText(QDir::cleanPath(info.absoluteFilePath()));
}

void DirDialog::Dir1_Change(const QModelIndex& index)
{
    if (index.isValid())
        SelectedDirEdit->setText(m_model->filePath(index));
}

void DirDialog::cmdOK_Click()
{
    Cancelled = false;
    SelectedDir = SelectedDirEdit->text();
    accept();
}

void DirDialog::reject()
{
    Cancelled = true;
    QDialog::reject();
}
