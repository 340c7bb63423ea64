#pragma once

#include "SOAPString.h"

#include <cstdarg>

BEGIN_EASYSOAP_NAMESPACE

// Not a std::exception: the text is read with What().
class EASYSOAP_EXPORT SOAPException {
public:
    SOAPException(const SOAPString& what)
        : m_what(what)
    { }
    // printf-style into at most 2047 characters.
    SOAPException(const char* fmt, ...);
    virtual ~SOAPException();
    const SOAPString& What() const { return m_what; }

protected:
    SOAPException() = default;
    void FormattedMessage(const char* fmt, va_list args);
    SOAPString m_what;
};

class EASYSOAP_EXPORT SOAPMemoryException : public SOAPException {
public:
    SOAPMemoryException()
        : SOAPException(SOAPString(""))
    { }
    ~SOAPMemoryException() override;
};

class EASYSOAP_EXPORT SOAPSocketException : public SOAPException {
public:
    SOAPSocketException(const SOAPString& what)
        : SOAPException(what)
    { }
    SOAPSocketException(const char* fmt, ...);
    ~SOAPSocketException() override;
};

END_EASYSOAP_NAMESPACE
