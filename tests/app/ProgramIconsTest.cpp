#include "ProgramIcons.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

} // namespace

TEST(ProgramIcons, EachPictureIsDrawnDistinctAtAnySizeAndDisabledLooksDifferent)
{
    QList<QImage> seen;
    for (int i = 0; i <= int(ProgramPicture::Program); ++i) {
        const QIcon icon = programIcon(ProgramPicture(i));
        for (int size : {16, 24, 48}) {
            const QImage image = picture(icon, size);
            ASSERT_EQ(image.size(), QSize(size, size)) << i;
            const int opaque = opaquePixels(image);
            EXPECT_GT(opaque, size * size / 8) << "picture " << i << " at " << size;
            EXPECT_LT(opaque, size * size) << "picture " << i << " leaves a margin";
        }
        const QImage normal = picture(icon, 24);
        EXPECT_FALSE(seen.contains(normal)) << "picture " << i << " is like another";
        seen << normal;
        EXPECT_NE(picture(icon, 24, QIcon::Disabled), normal) << i;
    }
}

TEST(ProgramIcons, TheProgramsIconIsEveryWindowsIcon)
{
    installProgramIcon();
    EXPECT_EQ(picture(QApplication::windowIcon(), 32), picture(programIcon(ProgramPicture::Program), 32));
    EXPECT_FALSE(QApplication::windowIcon().availableSizes().isEmpty()) << "the desktop gets ready sizes";
}
