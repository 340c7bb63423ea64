#include "easysoap/SOAPProxy.h"

BEGIN_EASYSOAP_NAMESPACE

SOAPProxy::SOAPProxy() = default;
SOAPProxy::SOAPProxy(SOAPTransport* transport, bool deltrans)
    : m_transport(transport)
    , m_deltrans(deltrans)
{ }
SOAPProxy::SOAPProxy(SOAPTransport& transport)
    : m_transport(&transport)
    , m_deltrans(false)
{ }
SOAPProxy::~SOAPProxy()
{
    if (m_deltrans)
        delete m_transport;
}

void SOAPProxy::SetEndpoint(SOAPTransport* transport, bool deltrans)
{
    if (m_deltrans && m_transport != transport)
        delete m_transport;
    m_transport = transport;
    m_deltrans = deltrans;
}

SOAPTransport* SOAPProxy::RequireTransport()
{
    if (!m_transport)
        throw SOAPException("No transport!");
    return m_transport;
}

SOAPMethod& SOAPProxy::SetMethod(const char* name, const char* ns)
{
    SOAPMethod& method = m_message.GetBody().GetMethod();
    method = SOAPMethod(name, ns);
    return method;
}

const SOAPResponse& SOAPProxy::Execute()
{
    SendRequest(m_message);
    return GetResponse();
}

const SOAPResponse& SOAPProxy::Execute(const SOAPMethod& method)
{
    m_message.GetBody().SetMethod(method);
    return Execute();
}

const SOAPResponse& SOAPProxy::Execute(const SOAPEnvelope& envelope)
{
    SendRequest(envelope);
    return GetResponse();
}

void SOAPProxy::SendRequest(const SOAPEnvelope& envelope)
{
    SOAPTransport* transport = RequireTransport();
    envelope.WriteSOAPPacket(m_packet);
    transport->Write(envelope.GetBody().GetMethod(), m_packet.GetBytes(), m_packet.GetLength());
}

const SOAPResponse& SOAPProxy::GetResponse()
{
    SOAPTransport* transport = RequireTransport();
    m_parser.Parse(m_response, *transport);
    if (m_response.IsFault())
        throw SOAPFaultException(m_response.GetBody().GetFault());
    return m_response;
}

END_EASYSOAP_NAMESPACE
