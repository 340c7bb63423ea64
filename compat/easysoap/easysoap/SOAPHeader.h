#pragma once

#include "SOAPParameter.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPHeader {
public:
    typedef SOAPArray<SOAPParameter*> Headers;
    typedef SOAPHashMap<SOAPQName, SOAPParameter*> HeaderMap;

    SOAPHeader();
    SOAPHeader(const SOAPHeader& other);
    SOAPHeader& operator=(const SOAPHeader& other);
    ~SOAPHeader();

    SOAPParameter& AddHeader();
    SOAPParameter& AddHeader(const SOAPQName& name);
    // By full QName; the most recent of duplicates wins.
    SOAPParameter& GetHeader(const SOAPQName& name);
    const SOAPParameter& GetHeader(const SOAPQName& name) const;
    const Headers& GetAllHeaders() const { return m_headers; }
    void Reset();
    bool WriteSOAPPacket(XMLComposer& packet) const;

    static const char* actorNext;

private:
    const SOAPParameter* Lookup(const SOAPQName& name) const;
    Headers m_headers;
};

END_EASYSOAP_NAMESPACE
