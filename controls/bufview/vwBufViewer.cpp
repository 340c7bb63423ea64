#include "vwBufViewer.h"

#include "HexView.h"
#include "ModalRunner.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A number typed into the editor, in the radix it shows.
std::optional<qint64> readNumber(const QString& text, bool hex)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, hex ? 16 : 10);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

QString numberText(qint64 value, bool hex)
{
    return hex ? QString::number(value, 16).toUpper() : QString::number(value);
}

// The editor's window: the grid and its tools, wired to the model.
class BufferEditor : public QDialog {
public:
    BufferEditor(HexEditModel& model, BufferViewerEvents* sink, bool hex, int fillValue, int virgin,
                 const QString& caption)
        : m_model(model)
        , m_sink(sink)
    {
        setObjectName(QLatin1String(vwBufViewer::kEditorName));
        setWindowTitle(caption);
        view = new HexView(model, this);
        view->setVirginValue(virgin ? 0xFF : 0x00);
        view->setMinimumSize(640, 360);

        chkHex = named(new QCheckBox(QStringLiteral("He&xadecimal"), this), "chkHex");
        chkHex->setChecked(hex);
        txtGoTo = named(new QLineEdit(this), "txtGoTo");
        auto* cmdGoTo = named(new QPushButton(QStringLiteral("&Go To"), this), "cmdGoTo");
        txtFind = named(new QLineEdit(this), "txtFind");
        txtFind->setToolTip(QStringLiteral("Bytes in hexadecimal, e.g. 4F 4B"));
        auto* cmdFind = named(new QPushButton(QStringLiteral("&Find Next"), this), "cmdFind");
        txtFillFrom = named(new QLineEdit(this), "txtFillFrom");
        txtFillTo = named(new QLineEdit(this), "txtFillTo");
        txtFillValue = named(new QLineEdit(this), "txtFillValue");
        auto* cmdFill = named(new QPushButton(QStringLiteral("F&ill"), this), "cmdFill");
        cmdUndo = named(new QPushButton(QStringLiteral("&Undo"), this), "cmdUndo");
        lblStatus = named(plainLabel(QString(), this), "lblStatus");
        m_fillValue = fillValue;

        auto* tools = new QGridLayout;
        tools->addWidget(plainLabel(QStringLiteral("Go To Address:"), this), 0, 0);
        tools->addWidget(txtGoTo, 0, 1);
        tools->addWidget(cmdGoTo, 0, 2);
        tools->addWidget(plainLabel(QStringLiteral("Find Bytes:"), this), 0, 3);
        tools->addWidget(txtFind, 0, 4);
        tools->addWidget(cmdFind, 0, 5);
        tools->addWidget(plainLabel(QStringLiteral("Fill From:"), this), 1, 0);
        tools->addWidget(txtFillFrom, 1, 1);
        tools->addWidget(plainLabel(QStringLiteral("To:"), this), 1, 2);
        tools->addWidget(txtFillTo, 1, 3);
        tools->addWidget(plainLabel(QStringLiteral("Value:"), this), 1, 4);
        tools->addWidget(txtFillValue, 1, 5);
        tools->addWidget(cmdFill, 1, 6);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(chkHex);
        bottom->addWidget(cmdUndo);
        bottom->addWidget(lblStatus, 1);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        bottom->addWidget(buttons);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(view, 1);
        layout->addLayout(tools);
        layout->addLayout(bottom);

        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(cmdGoTo, &QPushButton::clicked, this, [this] { goTo(); });
        connect(txtGoTo, &QLineEdit::returnPressed, this, [this] { goTo(); });
        connect(cmdFind, &QPushButton::clicked, this, [this] { findNext(); });
        connect(txtFind, &QLineEdit::returnPressed, this, [this] { findNext(); });
        connect(cmdFill, &QPushButton::clicked, this, [this] { fill(); });
        connect(cmdUndo, &QPushButton::clicked, this, [this] {
            if (m_model.undo())
                view->refresh();
            cmdUndo->setEnabled(m_model.canUndo());
        });
        connect(chkHex, &QCheckBox::toggled, this, [this](bool on) { setRadix(on); });
        connect(view, &HexView::cursorMoved, this, [this](qint64 address) { cursorMoved(address); });
        connect(view, &HexView::edited, this, [this] { cmdUndo->setEnabled(m_model.canUndo()); });

        const bool editable = !model.readOnly();
        for (QWidget* w : {static_cast<QWidget*>(txtFillFrom), static_cast<QWidget*>(txtFillTo),
                           static_cast<QWidget*>(txtFillValue), static_cast<QWidget*>(cmdFill)})
            w->setEnabled(editable);
        cmdUndo->setEnabled(false);
        setRadix(hex);
        view->setFocus();
        if (model.length() > 0)
            view->setCursor(0);
    }

    bool hex() const { return chkHex->isChecked(); }

    void goTo()
    {
        const auto address = readNumber(txtGoTo->text(), hex());
        if (!address || *address >= m_model.length()) {
            lblStatus->setText(QStringLiteral("No such address: %1").arg(txtGoTo->text()));
            return;
        }
        view->setCursor(*address);
    }

    void findNext()
    {
        const QByteArray pattern = parseHexBytes(txtFind->text());
        if (pattern.isEmpty()) {
            lblStatus->setText(QStringLiteral("Type the bytes to find in hexadecimal"));
            return;
        }
        // Past the cursor, so that repeated presses walk through the matches.
        const qint64 hit = m_model.find(pattern, view->cursor() + 1);
        if (hit < 0) {
            lblStatus->setText(QStringLiteral("Not found: %1").arg(txtFind->text()));
            return;
        }
        view->selectRange(hit, hit + pattern.size() - 1);
    }

    void fill()
    {
        const bool h = hex();
        const auto first = readNumber(txtFillFrom->text(), h);
        const auto last = readNumber(txtFillTo->text(), h);
        const auto value = readNumber(txtFillValue->text(), h);
        if (!value || *value > 255) {
            lblStatus->setText(QStringLiteral("The fill value must lie between 0 and %1").arg(h ? "FF" : "255"));
            return;
        }
        if (!first || !last || !m_model.fill(*first, *last, std::uint8_t(*value))) {
            lblStatus->setText(QStringLiteral("The range must lie between 0 and %1, lowest first")
                                   .arg(numberText(m_model.length() - 1, h)));
            return;
        }
        view->refresh();
        cmdUndo->setEnabled(true);
        lblStatus->setText(QStringLiteral("Filled %1 bytes").arg(*last - *first + 1));
    }

    HexView* view = nullptr;
    QCheckBox* chkHex = nullptr;
    QLineEdit* txtGoTo = nullptr;
    QLineEdit* txtFind = nullptr;
    QLineEdit* txtFillFrom = nullptr;
    QLineEdit* txtFillTo = nullptr;
    QLineEdit* txtFillValue = nullptr;
    QPushButton* cmdUndo = nullptr;
    QLabel* lblStatus = nullptr;

private:
    void setRadix(bool h)
    {
        // The fields keep their numbers; only the way they are written changes.
        for (QLineEdit* field : {txtGoTo, txtFillFrom, txtFillTo, txtFillValue}) {
            if (const auto value = readNumber(field->text(), !h))
                field->setText(numberText(*value, h));
        }
        if (txtFillValue->text().isEmpty())
            txtFillValue->setText(numberText(m_fillValue, h));
        view->setHexAddresses(h);
        cursorMoved(view->cursor());
    }

    void cursorMoved(qint64 address)
    {
        const bool h = hex();
        if (view->selectionFirst() != view->selectionLast() || txtFillFrom->text().isEmpty()) {
            txtFillFrom->setText(numberText(view->selectionFirst(), h));
            txtFillTo->setText(numberText(view->selectionLast(), h));
        }
        if (m_model.length() == 0) {
            lblStatus->setText(QStringLiteral("The buffer holds no data"));
            return;
        }
        // The engine tells what it holds at the address (events 9 and 10).
        QString valueText = QStringLiteral("--");
        if (m_sink) {
            QVariant answer;
            m_sink->ViewerValueChanged(address, answer);
            if (answer.isValid() && answer.toInt() == 0) {
                QVariant value;
                m_sink->ViewerValueRequested(value);
                if (value.isValid())
                    valueText = numberText(value.toInt() & 0xFF, h);
            }
        }
        lblStatus->setText(QStringLiteral("Address: %1   Value: %2").arg(numberText(address, h), valueText));
    }

    HexEditModel& m_model;
    BufferViewerEvents* m_sink;
    int m_fillValue = 0xFF;
};

} // namespace

vwBufViewer::vwBufViewer(BufferLocator locator)
    : m_locator(std::move(locator))
{ }

bool vwBufViewer::AttachBuffer(const QString& name)
{
    const std::span<std::uint8_t> bytes = m_locator ? m_locator(name) : std::span<std::uint8_t>{};
    if (bytes.empty()) {
        m_model.detach();
        return false;
    }
    m_model.attach(bytes);
    return true;
}

int vwBufViewer::ShowEditor()
{
    if (!m_model.attached() || m_modeState != 0)
        return 0;
    const qint64 capacity = qint64(m_model.length());
    // An empty buffer (no data yet) is shown whole, to be filled in by hand.
    qint64 shown = m_dataSize > 0 ? m_dataSize : capacity;
    if (m_useDeviceSize && m_deviceSize > 0)
        shown = m_deviceSize;
    m_model.setLength(qMin(shown, capacity));
    m_model.setReadOnly(m_openMode != 1);

    m_modeState = 1;
    int result = 2;
    {
        BufferEditor editor(m_model, m_sink, m_hexDisplay, m_fillValue, m_virgin, m_caption);
        if (runModal(editor) == QDialog::Accepted) {
            m_hexDisplay = editor.hex();
            // Data typed beyond what the buffer held makes the shown bytes its data.
            if (m_model.highestEdited() >= m_dataSize)
                m_dataSize = m_model.length();
            result = 1;
        } else {
            m_model.undoAll();
        }
    }
    m_modeState = 0;
    m_model.detach();
    return result;
}
