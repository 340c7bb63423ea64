#pragma once
// One box of the site display: the site it shows, its display state and the
// last value the engine reported for the site. Enough for the engine's site
// notice and the active-site count; the concurrent-site display builds on it.

#include <QVariant>

class SiteBox {
public:
    explicit SiteBox(int siteNumber = 1)
        : SiteNumber(siteNumber)
    { }

    // Takes the engine's value for this site (the engine passes it by reference).
    void ShowSiteValue(QVariant& value) { m_value = value; }
    QVariant siteValue() const { return m_value; }

    // 2 counts as an active site.
    int DisplayState() const { return m_displayState; }
    void setDisplayState(int state) { m_displayState = state; }

    int SiteNumber = 1;

private:
    QVariant m_value;
    int m_displayState = 0;
};
