// Our site control: the state each call shows (and reads back), the site's
// tallies, and what an operator sees of a box.

#include "SiteBoxWidget.h"
#include "Twips.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(SiteBoxWidget, EachCallShowsItsStateAndCountsTheSite)
{
    QWidget frame;
    SiteBoxWidgetFactory factory;
    std::unique_ptr<SiteBox> made = factory.createSiteBox(&frame);
    auto* box = dynamic_cast<SiteBoxWidget*>(made.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &frame);
    EXPECT_TRUE(box->children().isEmpty()) << "a box paints itself, with no widgets of its own";

    struct Step {
        std::function<void(SiteBox&)> call;
        int state;
        QString word;
    } steps[] = {
        {[](SiteBox& b) { b.ShowStateReady(); }, 1, "Ready"},  {[](SiteBox& b) { b.ShowStateBusy(); }, 2, "Busy"},
        {[](SiteBox& b) { b.ShowPassed(); }, 3, "Passed"},     {[](SiteBox& b) { b.ShowFailed(); }, 4, "Failed"},
        {[](SiteBox& b) { b.ShowStateFour(); }, 5, "Standby"}, {[](SiteBox& b) { b.ShowPassed(); }, 3, "Passed"},
    };
    for (const Step& s : steps) {
        s.call(*box);
        EXPECT_EQ(box->DisplayState(), s.state);
        EXPECT_EQ(SiteBoxWidget::stateText(s.state), s.word);
    }
    EXPECT_EQ(box->SitePassed(), 2);
    EXPECT_EQ(box->SiteFailed(), 1);
    EXPECT_EQ(box->SiteTotal(), 3);

    box->ResultText("Program OK");
    box->FailText("Verify error");
    QVariant value = 7;
    box->ShowSiteValue(value);
    box->ResetSite();
    EXPECT_EQ(box->SiteTotal(), 0);
    EXPECT_EQ(box->ResultText(), "");
    EXPECT_EQ(box->FailText(), "");
    EXPECT_FALSE(box->siteValue().isValid());
    EXPECT_EQ(box->DisplayState(), 3) << "a reset keeps the state";
}

TEST(SiteBoxWidget, PlacedInTwipsAndShownInTheColourOfItsResult)
{
    QWidget frame;
    frame.resize(400, 300);
    SiteBoxWidget box(&frame);
    box.SiteNumber(12);
    box.Move(150, 300, 1500, 1200);
    EXPECT_EQ(box.geometry(),
              QRect(Twips::toPixels(150), Twips::toPixels(300), Twips::toPixels(1500), Twips::toPixels(1200)));
    EXPECT_EQ(box.Left(), 150);
    EXPECT_EQ(box.Height(), 1200);
    EXPECT_TRUE(box.isHidden());
    box.Visible(true);
    frame.show();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.SiteName(), "12");

    auto colourInside = [&box] {
        const QImage image = box.grab().toImage();
        return QColor(image.pixel(image.width() - 3, image.height() - 3));
    };
    box.ShowPassed();
    const QColor passed = colourInside();
    EXPECT_GT(passed.green(), passed.red() + 60);
    box.ShowFailed();
    const QColor failed = colourInside();
    EXPECT_GT(failed.red(), failed.green() + 60);
    box.ShowStateReady();
    const QColor ready = colourInside();
    EXPECT_NE(ready, passed);
    EXPECT_NE(ready, failed);
}
