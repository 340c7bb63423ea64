#pragma once

#include "es_config.h"

#include <cstddef>
#include <string>

BEGIN_EASYSOAP_NAMESPACE

// An owning UTF-8 string with a null state distinct from "".
class EASYSOAP_EXPORT SOAPString {
public:
    SOAPString(const char* str = nullptr) { Assign(str); }
    SOAPString(const char* str, size_t len)
        : m_str(str, len)
        , m_null(false)
    { }
    SOAPString(const SOAPString&) = default;
    SOAPString(SOAPString&&) noexcept = default;
    SOAPString& operator=(const SOAPString&) = default;
    SOAPString& operator=(SOAPString&&) noexcept = default;
    SOAPString& operator=(const char* str)
    {
        Assign(str);
        return *this;
    }
    // Takes the text over (never null).
    void Adopt(std::string&& text)
    {
        m_str = std::move(text);
        m_fixed = nullptr;
        m_null = false;
    }
    // Refers to text that lives as long as the process (a literal, or a namespace URI the
    // parser keeps) instead of copying it; copies of the string refer to it as well, and the
    // text is copied only when the string is changed.
    static SOAPString Lasting(const char* text, size_t len)
    {
        SOAPString s;
        s.m_fixed = text;
        s.m_fixedLength = len;
        s.m_null = false;
        return s;
    }

    SOAPString& Append(const char* str);
    SOAPString& Append(const char* str, size_t len);
    SOAPString& operator+=(const char* str) { return Append(str); }
    void Empty()
    {
        if (!m_null) {
            m_fixed = nullptr;
            m_str.clear();
        }
    }
    void Resize(size_t size)
    {
        Own();
        m_null = false;
        if (m_str.capacity() < size)
            m_str.reserve(size);
    }

    const char* Str() const { return m_null ? nullptr : m_fixed ? m_fixed : m_str.c_str(); }
    char* Str()
    {
        if (m_null)
            return nullptr;
        Own();
        return m_str.data();
    }
    operator const char*() const { return Str(); }
    size_t Length() const { return m_fixed ? m_fixedLength : m_str.size(); }
    bool IsEmpty() const { return m_null || Length() == 0; }
    bool operator!() const { return m_null; }
    explicit operator bool() const { return !m_null; }

    // strcmp order; null equals null and sorts before every string, "" included.
    int Compare(const char* other) const;
    bool operator==(const SOAPString& o) const { return Compare(o.Str()) == 0; }
    bool operator!=(const SOAPString& o) const { return Compare(o.Str()) != 0; }
    bool operator<(const SOAPString& o) const { return Compare(o.Str()) < 0; }
    bool operator==(const char* o) const { return Compare(o) == 0; }
    bool operator!=(const char* o) const { return Compare(o) != 0; }
    bool operator<(const char* o) const { return Compare(o) < 0; }

private:
    void Assign(const char* str)
    {
        m_fixed = nullptr;
        m_null = str == nullptr;
        if (str)
            m_str = str;
        else
            m_str.clear();
    }
    // Makes the text the string's own before it is changed.
    void Own()
    {
        if (m_fixed) {
            m_str.assign(m_fixed, m_fixedLength);
            m_fixed = nullptr;
        }
    }
    std::string m_str;
    const char* m_fixed = nullptr; // lasting text referred to instead of m_str
    size_t m_fixedLength = 0;
    bool m_null = true;
};

// h = 31*h + byte over unsigned bytes, 32 bits, null hashes as 0.
inline unsigned int SOAPHashString(const char* s)
{
    unsigned int h = 0;
    if (s)
        for (; *s; ++s)
            h = 31u * h + static_cast<unsigned char>(*s);
    return h;
}

END_EASYSOAP_NAMESPACE
