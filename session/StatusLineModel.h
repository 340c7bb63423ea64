#pragma once
// The lines of the programming window's status list. A run adds several lines
// per device, and the combo box's own item model builds an item object with a
// table of roles for each of them; this model keeps just the texts. It still
// takes the combo box's own calls (addItem, addItems, clear, findText), and a
// line is in the model when rowsInserted reports it.

#include <QAbstractListModel>
#include <QStringList>

class StatusLineModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Adds a line at the end.
    void append(const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QStringList m_lines;
};
