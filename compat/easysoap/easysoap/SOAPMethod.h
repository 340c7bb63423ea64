#pragma once

#include "SOAPParameter.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPMethod : public SOAPParameter {
public:
    SOAPMethod();
    // Without an action the action is ns + "#" + name; with one, appendName adds the name.
    SOAPMethod(const char* name, const char* ns, const char* soapAction = nullptr, bool appendName = true);
    ~SOAPMethod() override;

    void SetSoapAction(const char* sa, bool appendName = true);
    const SOAPString& GetSoapAction() const { return m_action; }
    size_t GetNumParameters() const { return GetArray().Size(); }
    const SOAPString& GetNamespace() const { return GetName().GetNamespace(); }
    bool WriteSOAPPacket(XMLComposer& packet) const override;

private:
    SOAPString m_action;
};

END_EASYSOAP_NAMESPACE
