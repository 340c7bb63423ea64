#pragma once
// One box of the site display: the site control the programming window shows
// per site of a concurrent programmer. The window sees only this interface; the
// box itself (a widget, or the plain box when no widget factory is given) comes
// from a SiteBoxFactory.
//
// Display states, as DisplayState reads them back: 0 cleared, 1 ready, 2 busy
// (an active site), 3 passed, 4 failed, 5 the fourth state. Geometry is in
// twips, as the site display is laid out.

#include <QString>
#include <QVariant>

class SiteBox {
public:
    enum State { Cleared = 0, Ready = 1, Busy = 2, Passed = 3, Failed = 4, StateFour = 5 };

    virtual ~SiteBox() = default;

    // Clears the texts, the value and the site's tallies; the state stays.
    virtual void ResetSite() = 0;
    virtual void ShowStateReady() = 0;
    virtual void ShowStateBusy() = 0;
    virtual void ShowStateFour() = 0;
    // A device passed or failed on the site; each counts in the site's tallies.
    virtual void ShowPassed() = 0;
    virtual void ShowFailed() = 0;

    virtual QString ResultText() const = 0;
    virtual void ResultText(const QString& text) = 0;
    virtual QString FailText() const = 0;
    virtual void FailText(const QString& text) = 0;

    virtual int DisplayState() const = 0;
    // Puts the box into a state directly (as the matching Show call would).
    virtual void setDisplayState(int state) = 0;

    virtual int SiteNumber() const = 0;
    virtual void SiteNumber(int number) = 0;
    virtual bool InModule() const = 0;
    virtual void InModule(bool inModule) = 0;
    virtual int SitesInModule() const = 0;
    virtual void SitesInModule(int sites) = 0;

    // Takes the engine's value for this site (the engine passes it by reference).
    virtual void ShowSiteValue(QVariant& value) = 0;
    virtual QVariant siteValue() const = 0;

    // The job summary's view of the site: its name and what it ran since the
    // display was built.
    virtual QString SiteName() const = 0;
    virtual int SitePassed() const = 0;
    virtual int SiteFailed() const = 0;
    virtual int SiteTotal() const = 0;

    // Container properties.
    virtual bool Visible() const = 0;
    virtual void Visible(bool visible) = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Move(int left, int top, int width, int height) = 0;
};

// The site box without a face: keeps every value the interface reads back.
// The widget box builds on it and draws what it holds. Kept in this header
// alone, so that a site control can build on it with nothing but the header.
class PlainSiteBox : public SiteBox {
public:
    explicit PlainSiteBox(int siteNumber = 1)
        : m_siteNumber(siteNumber)
    { }

    void ResetSite() override;
    void ShowStateReady() override { setState(Ready); }
    void ShowStateBusy() override { setState(Busy); }
    void ShowStateFour() override { setState(StateFour); }
    void ShowPassed() override;
    void ShowFailed() override;

    QString ResultText() const override { return m_resultText; }
    void ResultText(const QString& text) override;
    QString FailText() const override { return m_failText; }
    void FailText(const QString& text) override;

    int DisplayState() const override { return m_state; }
    void setDisplayState(int state) override { setState(state); }

    int SiteNumber() const override { return m_siteNumber; }
    void SiteNumber(int number) override;
    bool InModule() const override { return m_inModule; }
    void InModule(bool inModule) override;
    int SitesInModule() const override { return m_sitesInModule; }
    void SitesInModule(int sites) override;

    void ShowSiteValue(QVariant& value) override;
    QVariant siteValue() const override { return m_value; }

    QString SiteName() const override { return QString::number(m_siteNumber); }
    int SitePassed() const override { return m_passed; }
    int SiteFailed() const override { return m_failed; }
    int SiteTotal() const override { return m_passed + m_failed; }

    bool Visible() const override { return m_visible; }
    void Visible(bool visible) override { m_visible = visible; }
    int Left() const override { return m_left; }
    int Top() const override { return m_top; }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Move(int left, int top, int width, int height) override;

protected:
    // Called after anything the box shows has changed.
    virtual void changed() { }

private:
    void setState(int state);

    int m_siteNumber = 1;
    int m_state = Cleared;
    QString m_resultText;
    QString m_failText;
    bool m_inModule = false;
    int m_sitesInModule = 1;
    QVariant m_value;
    int m_passed = 0;
    int m_failed = 0;
    bool m_visible = false;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

inline void PlainSiteBox::ResetSite()
{
    m_resultText.clear();
    m_failText.clear();
    m_value = QVariant();
    m_passed = 0;
    m_failed = 0;
    changed();
}

inline void PlainSiteBox::ShowPassed()
{
    ++m_passed;
    setState(Passed);
}

inline void PlainSiteBox::ShowFailed()
{
    ++m_failed;
    setState(Failed);
}

inline void PlainSiteBox::ResultText(const QString& text)
{
    m_resultText = text;
    changed();
}

inline void PlainSiteBox::FailText(const QString& text)
{
    m_failText = text;
    changed();
}

inline void PlainSiteBox::SiteNumber(int number)
{
    m_siteNumber = number;
    changed();
}

inline void PlainSiteBox::InModule(bool inModule)
{
    m_inModule = inModule;
    changed();
}

inline void PlainSiteBox::SitesInModule(int sites)
{
    m_sitesInModule = sites;
    changed();
}

inline void PlainSiteBox::ShowSiteValue(QVariant& value)
{
    m_value = value;
    changed();
}

inline void PlainSiteBox::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

inline void PlainSiteBox::setState(int state)
{
    m_state = state;
    changed();
}
