#pragma once

#include "SOAPHashMap.h"
#include "SOAPString.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPQName {
public:
    SOAPQName() = default;
    SOAPQName(const char* name, const char* ns = nullptr)
        : m_name(name)
        , m_namespace(ns)
    { }
    SOAPQName(const SOAPQName&) = default;
    SOAPQName(SOAPQName&&) noexcept = default;
    SOAPQName& operator=(const SOAPQName&) = default;
    SOAPQName& operator=(SOAPQName&&) noexcept = default;
    // Sets the name and drops the namespace.
    SOAPQName& operator=(const char* name)
    {
        m_name = name;
        m_namespace = nullptr;
        return *this;
    }
    void Set(const char* name, const char* ns)
    {
        m_name = name;
        m_namespace = ns;
    }

    bool operator==(const SOAPQName& o) const;
    bool operator!=(const SOAPQName& o) const { return !(*this == o); }
    bool operator==(const char* name) const;
    bool operator!=(const char* name) const { return !(*this == name); }

    SOAPString& GetName() { return m_name; }
    const SOAPString& GetName() const { return m_name; }
    SOAPString& GetNamespace() { return m_namespace; }
    const SOAPString& GetNamespace() const { return m_namespace; }
    void Clear()
    {
        m_name = "";
        m_namespace = "";
    }
    bool IsUndefined() { return m_name.IsEmpty() && m_namespace.IsEmpty(); }

private:
    SOAPString m_name;
    SOAPString m_namespace;
};

template <>
struct SOAPHashCodeFunctor<SOAPQName> {
    unsigned int operator()(const SOAPQName& q) const
    {
        return SOAPHashString(q.GetName().Str()) ^ SOAPHashString(q.GetNamespace().Str());
    }
    unsigned int operator()(const char* name) const { return SOAPHashString(name); }
};

END_EASYSOAP_NAMESPACE
