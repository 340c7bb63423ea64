#pragma once

#include "es_config.h"

#include <cstddef>

BEGIN_EASYSOAP_NAMESPACE

class SOAPMethod;

class EASYSOAP_EXPORT SOAPTransport {
public:
    virtual ~SOAPTransport();
    virtual const char* GetCharset() const = 0;
    virtual const char* GetContentType() const = 0;
    // Fills up to buffsize bytes of the reply; 0 once all has been read.
    virtual size_t Read(char* buffer, size_t buffsize) = 0;
    // Sends one complete request.
    virtual size_t Write(const SOAPMethod& method, const char* payload, size_t payloadsize) = 0;

protected:
    SOAPTransport() = default;

private:
    SOAPTransport(const SOAPTransport&) = delete;
    SOAPTransport& operator=(const SOAPTransport&) = delete;
};

END_EASYSOAP_NAMESPACE
