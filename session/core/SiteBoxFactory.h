#pragma once
// Where the programming window gets its site boxes. The program hands it the
// factory of the site control it hosts; without one the window keeps plain
// boxes (PlainSiteBox), which show nothing.

#include "SiteBox.h"

#include <memory>

class QObject;

class SiteBoxFactory {
public:
    virtual ~SiteBoxFactory() = default;
    // A new box inside parent (the site display's frame).
    virtual std::unique_ptr<SiteBox> createSiteBox(QObject* parent) = 0;
};
