#include "HelpDialogs.h"

#include "Twips.h"
#include "frmSplash.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

QString TechSupportText()
{
    QSettings contact(QStringLiteral(":/support.ini"), QSettings::IniFormat);
    contact.beginGroup(QStringLiteral("Support"));
    const auto value = [&](const char* key) { return contact.value(QLatin1String(key)).toString(); };
    return QStringLiteral("To contact Technical support:\n\n") +
        QStringLiteral("Domestic: %1\nInternational: %2\nFax: %3\nE-mail: %4")
            .arg(value("Domestic"), value("International"), value("Fax"), value("EMail"));
}

namespace {

QPushButton* okButton(QDialog* dialog)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

class ProductPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintProductPicture(p, rect());
    }
};

} // namespace

frmTechSupport::frmTechSupport(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTechSupport"));
    setWindowTitle(QStringLiteral("Tech Support"));
    lblContact = new QLabel(TechSupportText(), this);
    lblContact->setObjectName(QStringLiteral("lblContact"));
    lblContact->setTextFormat(Qt::PlainText);
    lblContact->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdOK = okButton(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblContact);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    cmdOK->setFocus();
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Ostrand-03"));
    // The product picture and OK, nothing else.
    picProduct = new ProductPicture(this);
    picProduct->setObjectName(QStringLiteral("picProduct"));
    picProduct->setFixedSize(Twips::toPixels(7800), Twips::toPixels(4710));
    cmdOK = okButton(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picProduct);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
}
