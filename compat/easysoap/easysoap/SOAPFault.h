#pragma once

#include "SOAPException.h"
#include "SOAPParameter.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPFault : public SOAPParameter {
public:
    SOAPFault();
    ~SOAPFault() override;
    void SetFaultCode(const char* code) { AddFaultCode().SetValue(code); }
    void SetFaultString(const char* str) { AddFaultString().SetValue(str); }
    void SetFaultActor(const char* actor) { AddFaultActor().SetValue(actor); }
    SOAPParameter& AddFaultCode() { return AddParameter("faultcode"); }
    SOAPParameter& AddFaultString() { return AddParameter("faultstring"); }
    SOAPParameter& AddFaultActor() { return AddParameter("faultactor"); }
    SOAPParameter& AddFaultDetail() { return AddParameter("detail"); }
    const SOAPParameter* GetFaultCode() const { return FindParameter("faultcode"); }
    const SOAPParameter* GetFaultString() const { return FindParameter("faultstring"); }
    const SOAPParameter* GetFaultActor() const { return FindParameter("faultactor"); }
    const SOAPParameter* GetDetail() const { return FindParameter("detail"); }
    // faultcode, faultstring, faultactor, detail, then the other children.
    bool WriteSOAPPacket(XMLComposer& packet) const override;
};

class EASYSOAP_EXPORT SOAPFaultException : public SOAPException {
public:
    SOAPFaultException(const SOAPFault& fault);
    ~SOAPFaultException() override;
    const SOAPFault& GetFault() const { return m_fault; }

private:
    SOAPFault m_fault;
};

END_EASYSOAP_NAMESPACE
