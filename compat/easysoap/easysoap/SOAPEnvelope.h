#pragma once

#include "SOAPBody.h"
#include "SOAPHeader.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPEnvelope {
public:
    SOAPEnvelope();
    SOAPEnvelope(const SOAPEnvelope&) = default;
    SOAPEnvelope& operator=(const SOAPEnvelope&) = default;
    virtual ~SOAPEnvelope();

    SOAPHeader& GetHeader() { return m_header; }
    const SOAPHeader& GetHeader() const { return m_header; }
    SOAPBody& GetBody() { return m_body; }
    const SOAPBody& GetBody() const { return m_body; }
    void Reset();
    // Resets the composer, then writes the whole envelope.
    virtual bool WriteSOAPPacket(XMLComposer& packet) const;

private:
    SOAPHeader m_header;
    SOAPBody m_body;
};

END_EASYSOAP_NAMESPACE
