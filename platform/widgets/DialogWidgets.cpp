#include "DialogWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <typename Widget, typename... Args>
Widget* named(const char* name, const Args&... args)
{
    auto* widget = new Widget(args...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit* readOnlyField(QWidget* parent, const char* name)
{
    QLineEdit* field = editField(parent, name);
    field->setReadOnly(true);
    return field;
}

QLineEdit* editField(QWidget* parent, const char* name)
{
    return named<QLineEdit>(name, parent);
}

QPushButton* button(const QString& text, QWidget* parent, const char* name)
{
    auto* b = named<QPushButton>(name, text, parent);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(const QString& text, QWidget* parent, const char* name)
{
    return named<QCheckBox>(name, text, parent);
}

QComboBox* comboBox(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* box = named<QComboBox>(name, parent);
    box->setToolTip(toolTip);
    return box;
}

QRadioButton* radioButton(const QString& text, QWidget* parent, const char* name)
{
    return named<QRadioButton>(name, text, parent);
}

QGroupBox* displayFormatFrame(QWidget* parent, QRadioButton*& optDecimal, QRadioButton*& optHexadecimal)
{
    auto* frame = new QGroupBox(QStringLiteral("Display Format"), parent);
    frame->setObjectName(QStringLiteral("fraDisplayFormat"));
    optDecimal = radioButton(QStringLiteral("Decimal"), frame, "optDecimal");
    optHexadecimal = radioButton(QStringLiteral("Hexadecimal"), frame, "optHexadecimal");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(optDecimal);
    row->addWidget(optHexadecimal);
    return frame;
}

OkCancelButtons createOkCancelButtons(QWidget* parent, const QString& okText, const QString& cancelText)
{
    auto* ok = new QPushButton(okText, parent);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, parent);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}
