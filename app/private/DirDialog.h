#pragma once
// The folder picker: a folder list to browse and the chosen folder above it.
// The caller may set the caption before running it.

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

class DirDialog : public QDialog {
    Q_OBJECT
public:
    explicit DirDialog(QWidget* parent = nullptr);

    // Shows the picker on folder; the chosen folder on OK, nothing on Cancel.
    std::optional<QString> Run(const QString& folder);

    // Moves the folder list to folder, as a click in the list does. A folder
    // that does not exist leaves the list where it was.
    void ChangeFolder(const QString& folder);

    QLineEdit* SelectedDirEdit = nullptr;
    // No drive letters here; the list stays hidden.
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Dir1_Change(const QModelIndex& index);
    void cmdOK_Click();

    QFileSystemModel* m_model = nullptr;
    QString SelectedDir;
    bool Cancelled = false;
};
