#pragma once

#include "SOAPEnvelope.h"
#include "SOAPMethod.h"
#include "SOAPParse.h"
#include "SOAPResponse.h"
#include "SOAPTransport.h"
#include "XMLComposer.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPProxy {
public:
    SOAPProxy();
    // The proxy deletes the transport only when deltrans is true.
    SOAPProxy(SOAPTransport* transport, bool deltrans = false);
    SOAPProxy(SOAPTransport& transport);
    virtual ~SOAPProxy();
    SOAPProxy(const SOAPProxy&) = delete;
    SOAPProxy& operator=(const SOAPProxy&) = delete;

    void SetEndpoint(SOAPTransport* transport, bool deltrans = false);
    SOAPMethod& SetMethod(const char* name, const char* ns);
    const SOAPResponse& Execute();
    const SOAPResponse& Execute(const SOAPMethod& method);
    const SOAPResponse& Execute(const SOAPEnvelope& envelope);
    void SendRequest(const SOAPEnvelope& envelope);
    // Parses the reply into the proxy's response; a fault throws SOAPFaultException.
    const SOAPResponse& GetResponse();

private:
    SOAPTransport* RequireTransport();
    SOAPEnvelope m_message;
    SOAPResponse m_response;
    SOAPParser m_parser;
    XMLComposer m_packet;
    SOAPTransport* m_transport = nullptr;
    bool m_deltrans = false;
};

END_EASYSOAP_NAMESPACE
