#include "DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace {

// Stands for a standard icon of a style until the icon is needed.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        // Held weakly: either may be gone by the time the icon is needed.
        : m_style(const_cast<QStyle*>(style))
        , m_which(which)
        , m_widget(const_cast<QWidget*>(widget))
    {
        // The option is only valid during the request: its common part is
        // kept (direction, palette, state), as the common part it is, so
        // that no style takes it for the derived option it was copied from.
        if (option) {
            m_option.emplace(*option);
            m_option->type = QStyleOption::SO_Default;
            m_option->version = QStyleOption::Version;
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& icon()
    {
        if (!m_loaded) {
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget.data());
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QStyleOption> m_option;
    QPointer<QWidget> m_widget;
    bool m_loaded = false;
    QIcon m_icon;
};

} // namespace

DeferredIconStyle* DeferredIconStyle::wrappingApplicationStyle()
{
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    return new DeferredIconStyle(base);
}

DeferredIconStyle::DeferredIconStyle(QStyle* base)
    : QProxyStyle(base)
{ }

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, option, widget));
}
