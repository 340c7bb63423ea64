#include "DeferredIconStyle.h"

#include <QApplication>
#include <QCommonStyle>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {

// The common style, counting the standard icons it is asked for.
class CountingStyle : public QCommonStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        ++asked;
        return QCommonStyle::standardIcon(which, option, widget);
    }
    mutable int asked = 0;
};

QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIconStyle, AStandardIconIsLoadedOnceWhenFirstDrawnAndLooksAsTheStylesOwn)
{
    auto* counting = new CountingStyle;
    DeferredIconStyle style(counting);
    const QIcon icon = style.standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(counting->asked, 0) << "asking for an icon loads nothing";
    EXPECT_FALSE(icon.isNull());
    const QImage drawn = picture(icon);
    picture(icon);
    EXPECT_EQ(counting->asked, 1);
    EXPECT_EQ(drawn, picture(QCommonStyle().standardIcon(QStyle::SP_DialogOkButton)));
}

TEST(DeferredIconStyle, TheRequestsOptionIsKeptPastTheRequest)
{
    DeferredIconStyle style(new QCommonStyle);
    QIcon icon;
    {
        // A derived option, gone before the icon is drawn; its direction counts.
        QStyleOptionButton option;
        option.direction = Qt::RightToLeft;
        icon = style.standardIcon(QStyle::SP_ArrowBack, &option);
    }
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const QImage expected = picture(QCommonStyle().standardIcon(QStyle::SP_ArrowBack, &rightToLeft));
    EXPECT_EQ(picture(icon), expected);
    EXPECT_NE(picture(QCommonStyle().standardIcon(QStyle::SP_ArrowBack)), expected) << "the case shows the direction";
}
