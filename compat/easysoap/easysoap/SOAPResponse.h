#pragma once

#include "SOAPEnvelope.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPResponse : public SOAPEnvelope {
public:
    SOAPResponse();
    ~SOAPResponse() override;
    SOAPResponse(const SOAPResponse&) = delete;
    SOAPResponse& operator=(const SOAPResponse&) = delete;

    bool IsFault() const { return GetBody().IsFault(); }
    const SOAPParameter& GetReturnValue(int i = 0) const;
    const SOAPParameter& GetReturnValue(const char* name) const;
    // Names the body method after the request with "Response" appended, same namespace.
    void SetMethod(const SOAPMethod& meth);
};

END_EASYSOAP_NAMESPACE
