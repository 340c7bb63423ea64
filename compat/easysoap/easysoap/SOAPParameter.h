#pragma once

#include "SOAPArray.h"
#include "SOAPException.h"
#include "SOAPHashMap.h"
#include "SOAPNamespaces.h"
#include "SOAPQName.h"
#include "SOAPString.h"

BEGIN_EASYSOAP_NAMESPACE

class XMLComposer;
template <typename T>
class SOAPTypeTraits;

// The universal node: a QName, a text value, attributes and ordered child parameters.
class EASYSOAP_EXPORT SOAPParameter {
public:
    typedef SOAPArray<SOAPParameter*> Array;
    typedef SOAPHashMap<SOAPString, SOAPParameter*> Struct;
    typedef SOAPHashMap<SOAPQName, SOAPQName> Attrs;

    SOAPParameter();
    SOAPParameter(const SOAPParameter& param);
    SOAPParameter& operator=(const SOAPParameter& param);
    virtual ~SOAPParameter();

    void Reset();
    void ClearValue();

    SOAPQName& GetName() { return m_name; }
    const SOAPQName& GetName() const { return m_name; }
    void SetName(const SOAPQName& name) { m_name = name; }
    void SetName(SOAPQName&& name) { m_name = std::move(name); }
    void SetName(const char* name, const char* ns = nullptr) { m_name.Set(name, ns); }
    void SetType(const char* name, const char* ns = nullptr);
    void SetType(const SOAPQName& type);

    Attrs& GetAttributes() { return m_attrs; }
    const Attrs& GetAttributes() const { return m_attrs; }
    const Attrs& GetAccessorAttributes() const { return m_attrs; }
    SOAPQName& AddAttribute(const SOAPQName& name) { return m_attrs[name]; }
    SOAPQName& AddAttribute(SOAPQName&& name) { return m_attrs.Emplace(std::move(name)); }

    void SetValue(bool val);
    void SetValue(int val);
    void SetValue(float val);
    void SetValue(double val);
    void SetValue(const char* val);
    void SetBoolean(const char* val);
    void SetInt(const char* val);
    void SetFloat(const char* val);
    void SetDouble(const char* val);
    SOAPString& GetStringRef() { return m_value; }
    const SOAPString& GetStringRef() const { return m_value; }

    bool GetBoolean() const;
    int GetInt() const;
    float GetFloat() const;
    double GetDouble() const;
    const SOAPString& GetString() const;
    operator int() const { return GetInt(); }
    operator float() const { return GetFloat(); }
    operator double() const { return GetDouble(); }
    operator const SOAPString&() const { return GetString(); }

    void SetNull(bool isnull = true);
    bool IsNull() const;
    void SetIsStruct() { m_isStruct = true; }
    bool IsStruct() const { return m_isStruct; }

    SOAPParameter& AddParameter(const char* name = "item", const char* ns = nullptr);
    SOAPParameter& AddParameter(const SOAPQName& name);
    SOAPParameter& AddParameter(SOAPQName&& name);
    SOAPParameter& AddParameter(const SOAPParameter& param);
    const SOAPParameter& GetParameter(const char* name) const;
    const SOAPParameter& GetParameter(size_t i) const;
    const SOAPParameter* FindParameter(const char* name) const;
    Array& GetArray() { return m_array; }
    const Array& GetArray() const { return m_array; }
    Struct& GetStruct();
    const Struct& GetStruct() const;

    virtual bool WriteSOAPPacket(XMLComposer& packet) const;

protected:
    void WriteAttributes(XMLComposer& packet) const;
    void WriteContent(XMLComposer& packet) const;

private:
    void ClearChildren();

    SOAPQName m_name;
    SOAPString m_value;
    Attrs m_attrs;
    Array m_array;
    mutable Struct m_struct;
    mutable bool m_structDirty = true;
    bool m_isStruct = false;
};

// Streaming: << clears the value, attributes and children, then sets type and text.
template <typename T>
SOAPParameter& operator<<(SOAPParameter& param, const T& val)
{
    param.ClearValue();
    SOAPTypeTraits<T>::GetType(param.AddAttribute(XMLSchema2001::type));
    return SOAPTypeTraits<T>::Serialize(param, val);
}
EASYSOAP_EXPORT SOAPParameter& operator<<(SOAPParameter& param, const char* val);

template <typename T>
const SOAPParameter& operator>>(const SOAPParameter& param, T& val)
{
    return SOAPTypeTraits<T>::Deserialize(param, val);
}

END_EASYSOAP_NAMESPACE

#include "SOAPTypeTraits.h"
