// Helpers for the router's tests.
#pragma once

#include "TestSupport.h"

#include <quillon/SOAPRouter.h>

namespace quillon_test {

// Sends a probe until the registration of `method` has taken effect (registration is
// asynchronous); true when it has. Receivers do not record probes.
inline bool WaitUntilRegistered(CSOAPRouter& router, const char* method)
{
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    EasySoap::SOAPMethod probe(method, namespaceURI_SOAPMethods);
    probe.AddParameter("probe") << true;
    while (std::chrono::steady_clock::now() < deadline) {
        try {
            router->SendMessage(probe);
            return true;
        } catch (const CCorvaneException&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return false;
}

} // namespace quillon_test
