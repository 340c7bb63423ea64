#pragma once

#include "SOAPFault.h"
#include "SOAPMethod.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPBody {
public:
    SOAPBody();
    SOAPBody(const SOAPBody& other);
    SOAPBody& operator=(const SOAPBody& other);
    ~SOAPBody();

    SOAPMethod& GetMethod() { return m_method; }
    const SOAPMethod& GetMethod() const { return m_method; }
    void SetMethod(const SOAPMethod& method) { m_method = method; }
    SOAPFault& GetFault() { return m_fault; }
    const SOAPFault& GetFault() const { return m_fault; }
    bool IsFault() const { return m_isFault; }
    void SetIsFault(bool isfault = true) { m_isFault = isfault; }
    SOAPParameter& AddParameter();
    const SOAPArray<SOAPParameter*>& GetExtraParameters() const { return m_params; }
    void Reset();
    bool WriteSOAPPacket(XMLComposer& packet) const;

private:
    void ClearParams();
    SOAPMethod m_method;
    SOAPFault m_fault;
    SOAPArray<SOAPParameter*> m_params;
    bool m_isFault = false;
};

END_EASYSOAP_NAMESPACE
