// The roads of CSOAPWinMSGTransport::Write for an envelope text that is already made, so
// that the router can hand on a text it received, or composed once, without composing it
// again. Each function takes the text over: the receiver frees it once it is delivered, and
// a failure frees it before it throws what Write throws.
#pragma once

#include "SOAPWinMSGTransport.h"

#include <string>

namespace EasySoap {

BSTR MakeEnvelopeText(const char* payload, size_t payloadsize);
void PostEnvelopeText(DWORD nThreadID, BSTR text);
void PostEnvelopeText(HWND hWnd, BSTR text);
// Waits until the window has handled the text and filled the response.
void SendEnvelopeText(HWND hWnd, BSTR text, SOAPResponse& response);

// What the router reads from an envelope's routing headers.
struct RoutingNote {
    std::string method;
    bool blocking;
};

// The router's own message to its thread: wParam is a routed envelope the router composed
// itself, well formed and with these headers, lParam the RoutingNote the thread takes over,
// so that the thread need not read the text before it hands it on.
extern const UINT wm_SOAPRoutedMessage;
void PostRoutedText(DWORD nThreadID, BSTR text, RoutingNote* note);

} // namespace EasySoap
