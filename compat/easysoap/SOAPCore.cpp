// Strings, names, exceptions, parameters, type traits and the envelope classes.
#include "easysoap/SOAPEnvelope.h"
#include "easysoap/SOAPResponse.h"
#include "easysoap/SOAPTransport.h"
#include "easysoap/XMLComposer.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

BEGIN_EASYSOAP_NAMESPACE

// ---- SOAPString ------------------------------------------------------------------------

SOAPString& SOAPString::Append(const char* str)
{
    return Append(str, str ? std::strlen(str) : 0);
}

SOAPString& SOAPString::Append(const char* str, size_t len)
{
    Own();
    m_null = false;
    if (str && len)
        m_str.append(str, len);
    return *this;
}

int SOAPString::Compare(const char* other) const
{
    const char* mine = Str();
    if (!mine)
        return other ? -1 : 0;
    if (!other)
        return 1;
    return std::strcmp(mine, other);
}

// ---- SOAPQName -------------------------------------------------------------------------

namespace {
bool SameHalf(const SOAPString& a, const SOAPString& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() && b.IsEmpty();
    return a == b;
}
} // namespace

bool SOAPQName::operator==(const SOAPQName& o) const
{
    return SameHalf(m_name, o.m_name) && SameHalf(m_namespace, o.m_namespace);
}

bool SOAPQName::operator==(const char* name) const
{
    return m_namespace.IsEmpty() && SameHalf(m_name, SOAPString(name));
}

// ---- Exceptions ------------------------------------------------------------------------

SOAPException::SOAPException(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormattedMessage(fmt, args);
    va_end(args);
}
SOAPException::~SOAPException() = default;

void SOAPException::FormattedMessage(const char* fmt, va_list args)
{
    char buffer[2048];
    std::vsnprintf(buffer, sizeof buffer, fmt ? fmt : "", args);
    m_what = buffer;
}

SOAPMemoryException::~SOAPMemoryException() = default;

SOAPSocketException::SOAPSocketException(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormattedMessage(fmt, args);
    va_end(args);
}
SOAPSocketException::~SOAPSocketException() = default;

SOAPTransport::~SOAPTransport() = default;

// ---- Namespaces ------------------------------------------------------------------------

namespace {
// The constants refer to their literals, so that a copy (a type set on a parameter, a
// name compared or written) copies no text.
SOAPQName LastingName(const char* name, const char* ns)
{
    SOAPQName qname;
    qname.GetName() = SOAPString::Lasting(name, std::strlen(name));
    qname.GetNamespace() = SOAPString::Lasting(ns, std::strlen(ns));
    return qname;
}
} // namespace

const char* SOAPEnv::base = "http://schemas.xmlsoap.org/soap/envelope/";
const SOAPQName SOAPEnv::Envelope = LastingName("Envelope", SOAPEnv::base);
const SOAPQName SOAPEnv::Header = LastingName("Header", SOAPEnv::base);
const SOAPQName SOAPEnv::Body = LastingName("Body", SOAPEnv::base);
const SOAPQName SOAPEnv::Fault = LastingName("Fault", SOAPEnv::base);
const SOAPQName SOAPEnv::encodingStyle = LastingName("encodingStyle", SOAPEnv::base);
const SOAPQName SOAPEnv::mustUnderstand = LastingName("mustUnderstand", SOAPEnv::base);
const SOAPQName SOAPEnv::actor = LastingName("actor", SOAPEnv::base);

const char* SOAPEnc::base = "http://schemas.xmlsoap.org/soap/encoding/";
const SOAPQName SOAPEnc::root = LastingName("root", SOAPEnc::base);
const SOAPQName SOAPEnc::Array = LastingName("Array", SOAPEnc::base);
const SOAPQName SOAPEnc::arrayType = LastingName("arrayType", SOAPEnc::base);
const SOAPQName SOAPEnc::offset = LastingName("offset", SOAPEnc::base);
const SOAPQName SOAPEnc::position = LastingName("position", SOAPEnc::base);
const SOAPQName SOAPEnc::base64 = LastingName("base64", SOAPEnc::base);

const char* XMLSchema2001::xsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* XMLSchema2001::xsd = "http://www.w3.org/2001/XMLSchema";
#define XSD2001(n, s) const SOAPQName XMLSchema2001::n = LastingName(s, XMLSchema2001::xsd);
const SOAPQName XMLSchema2001::type = LastingName("type", XMLSchema2001::xsi);
const SOAPQName XMLSchema2001::nil = LastingName("nil", XMLSchema2001::xsi);
XSD2001(string, "string")
XSD2001(boolean, "boolean")
XSD2001(decimal, "decimal")
XSD2001(float_, "float")
XSD2001(double_, "double")
XSD2001(duration, "duration")
XSD2001(dateTime, "dateTime")
XSD2001(time, "time")
XSD2001(date, "date")
XSD2001(base64Binary, "base64Binary")
XSD2001(hexBinary, "hexBinary")
XSD2001(integer, "integer")
XSD2001(nonPositiveInteger, "nonPositiveInteger")
XSD2001(long_, "long")
XSD2001(int_, "int")
XSD2001(short_, "short")
XSD2001(byte, "byte")
XSD2001(nonNegativeInteger, "nonNegativeInteger")
XSD2001(unsignedLong, "unsignedLong")
XSD2001(unsignedInt, "unsignedInt")
XSD2001(unsignedShort, "unsignedShort")
XSD2001(unsignedByte, "unsignedByte")
XSD2001(positiveInteger, "positiveInteger")
#undef XSD2001

const char* XMLSchema1999::xsi = "http://www.w3.org/1999/XMLSchema-instance";
const char* XMLSchema1999::xsd = "http://www.w3.org/1999/XMLSchema";
const SOAPQName XMLSchema1999::type = LastingName("type", XMLSchema1999::xsi);
const SOAPQName XMLSchema1999::null = LastingName("null", XMLSchema1999::xsi);

const char* SOAPHeader::actorNext = "http://schemas.xmlsoap.org/soap/actor/next";

// ---- SOAPParameter ---------------------------------------------------------------------

SOAPParameter::SOAPParameter()
    : m_value("")
{ }

SOAPParameter::SOAPParameter(const SOAPParameter& param)
    : m_value("")
{
    *this = param;
}

SOAPParameter& SOAPParameter::operator=(const SOAPParameter& param)
{
    if (this == &param)
        return *this;
    ClearChildren();
    m_name = param.m_name;
    m_value = param.m_value;
    m_attrs = param.m_attrs;
    m_isStruct = param.m_isStruct;
    for (const SOAPParameter* child : param.m_array)
        m_array.Add(new SOAPParameter(*child));
    m_structDirty = true;
    return *this;
}

SOAPParameter::~SOAPParameter()
{
    ClearChildren();
}

void SOAPParameter::ClearChildren()
{
    for (SOAPParameter* child : m_array)
        delete child;
    m_array.Empty();
    m_struct.Clear();
    m_structDirty = true;
}

void SOAPParameter::Reset()
{
    m_name.Clear();
    ClearValue();
}

void SOAPParameter::ClearValue()
{
    m_value = "";
    m_attrs.Clear();
    ClearChildren();
    m_isStruct = false;
}

void SOAPParameter::SetType(const char* name, const char* ns)
{
    AddAttribute(XMLSchema2001::type).Set(name, ns);
}
void SOAPParameter::SetType(const SOAPQName& type)
{
    AddAttribute(XMLSchema2001::type) = type;
}

void SOAPParameter::SetValue(bool val)
{
    *this << val;
}
void SOAPParameter::SetValue(int val)
{
    *this << val;
}
void SOAPParameter::SetValue(float val)
{
    *this << val;
}
void SOAPParameter::SetValue(double val)
{
    *this << val;
}
void SOAPParameter::SetValue(const char* val)
{
    *this << val;
}

namespace {
void SetTyped(SOAPParameter& p, const SOAPQName& type, const char* val)
{
    p.AddAttribute(XMLSchema2001::type) = type;
    p.GetStringRef() = val;
    if (!val)
        p.SetNull();
}
} // namespace

void SOAPParameter::SetBoolean(const char* val)
{
    SetTyped(*this, XMLSchema2001::boolean, val);
}
void SOAPParameter::SetInt(const char* val)
{
    SetTyped(*this, XMLSchema2001::int_, val);
}
void SOAPParameter::SetFloat(const char* val)
{
    SetTyped(*this, XMLSchema2001::float_, val);
}
void SOAPParameter::SetDouble(const char* val)
{
    SetTyped(*this, XMLSchema2001::double_, val);
}

bool SOAPParameter::GetBoolean() const
{
    bool v;
    *this >> v;
    return v;
}
int SOAPParameter::GetInt() const
{
    int v;
    *this >> v;
    return v;
}
float SOAPParameter::GetFloat() const
{
    float v;
    *this >> v;
    return v;
}
double SOAPParameter::GetDouble() const
{
    double v;
    *this >> v;
    return v;
}
const SOAPString& SOAPParameter::GetString() const
{
    if (m_isStruct)
        throw SOAPException("Cannot convert a struct to a string.");
    return m_value;
}

void SOAPParameter::SetNull(bool isnull)
{
    if (isnull)
        AddAttribute(XMLSchema2001::nil) = "true";
    else
        m_attrs.Remove(XMLSchema2001::nil);
}

bool SOAPParameter::IsNull() const
{
    for (const SOAPQName* key : {&XMLSchema2001::nil, &XMLSchema1999::null}) {
        Attrs::Iterator it = m_attrs.Find(*key);
        if (it && (it->GetName() == "true" || it->GetName() == "1"))
            return true;
    }
    return false;
}

SOAPParameter& SOAPParameter::AddParameter(const char* name, const char* ns)
{
    return AddParameter(SOAPQName(name, ns));
}

SOAPParameter& SOAPParameter::AddParameter(const SOAPQName& name)
{
    return AddParameter(SOAPQName(name));
}

SOAPParameter& SOAPParameter::AddParameter(SOAPQName&& name)
{
    SOAPParameter* child = new SOAPParameter;
    child->SetName(std::move(name));
    m_array.Add(child);
    m_isStruct = true;
    m_structDirty = true;
    return *child;
}

SOAPParameter& SOAPParameter::AddParameter(const SOAPParameter& param)
{
    SOAPParameter* child = new SOAPParameter(param);
    m_array.Add(child);
    m_isStruct = true;
    m_structDirty = true;
    return *child;
}

const SOAPParameter* SOAPParameter::FindParameter(const char* name) const
{
    for (size_t i = m_array.Size(); i-- > 0;)
        if (m_array[i]->GetName().GetName() == name)
            return m_array[i];
    return nullptr;
}

const SOAPParameter& SOAPParameter::GetParameter(const char* name) const
{
    if (const SOAPParameter* p = FindParameter(name))
        return *p;
    throw SOAPException("Could not find element by name: %s", name ? name : "(null)");
}

const SOAPParameter& SOAPParameter::GetParameter(size_t i) const
{
    if (i >= m_array.Size()) {
        const char* local = m_name.GetName().Str();
        throw SOAPException("Array index out of bounds while trying to access  element %u (out of %u) on parameter %s.",
                            static_cast<unsigned>(i), static_cast<unsigned>(m_array.Size()), local ? local : "(null)");
    }
    return *m_array[i];
}

SOAPParameter::Struct& SOAPParameter::GetStruct()
{
    return const_cast<Struct&>(static_cast<const SOAPParameter*>(this)->GetStruct());
}

const SOAPParameter::Struct& SOAPParameter::GetStruct() const
{
    if (m_structDirty) {
        m_struct.Clear();
        for (SOAPParameter* child : m_array)
            m_struct.Add(child->GetName().GetName(), child);
        m_structDirty = false;
    }
    return m_struct;
}

void SOAPParameter::WriteAttributes(XMLComposer& packet) const
{
    for (Attrs::Iterator it = m_attrs.Begin(); it; ++it)
        packet.AddAttr(it.Key(), it.Item());
}

void SOAPParameter::WriteContent(XMLComposer& packet) const
{
    if (m_isStruct) {
        for (const SOAPParameter* child : m_array)
            child->WriteSOAPPacket(packet);
    } else {
        packet.WriteValue(m_value.Str());
    }
}

bool SOAPParameter::WriteSOAPPacket(XMLComposer& packet) const
{
    packet.StartTag(m_name);
    WriteAttributes(packet);
    WriteContent(packet);
    packet.EndTag(m_name);
    return true;
}

SOAPParameter& operator<<(SOAPParameter& param, const char* val)
{
    param.ClearValue();
    SOAPTypeTraits<const char*>::GetType(param.AddAttribute(XMLSchema2001::type));
    return SOAPTypeTraits<const char*>::Serialize(param, val);
}

// ---- Type traits -----------------------------------------------------------------------

namespace {

SOAPParameter& SerializeText(SOAPParameter& param, const char* val)
{
    param.GetStringRef() = val;
    if (!val)
        param.SetNull();
    return param;
}

bool IsNullOrEmpty(const SOAPParameter& param, const SOAPString& text)
{
    return param.IsNull() || text.IsEmpty();
}

bool OnlySpaceLeft(const char* end)
{
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')
        ++end;
    return *end == '\0';
}

long ParseLong(const SOAPParameter& param)
{
    const SOAPString& text = param.GetString();
    if (IsNullOrEmpty(param, text))
        throw SOAPException("Cannot convert null value to integer.");
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.Str(), &end, 10);
    if (end == text.Str() || !OnlySpaceLeft(end))
        throw SOAPException("Could not convert string to integer: '%s'", text.Str());
    if (errno == ERANGE)
        throw SOAPException(v < 0 ? "Integer underflow: %s" : "Integer overflow: %s", text.Str());
    return v;
}

unsigned long ParseUnsigned(const SOAPParameter& param)
{
    // Struct before the text, so that a struct gets its own message.
    if (param.IsStruct())
        throw SOAPException("Cannot convert a struct to a unsigned int.");
    const SOAPString& text = param.GetString();
    if (IsNullOrEmpty(param, text))
        throw SOAPException("Cannot convert null value to unsigned int.");
    const char* p = text.Str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    errno = 0;
    char* end = nullptr;
    unsigned long v = std::strtoul(p, &end, 10);
    if (*p == '-' || end == p || !OnlySpaceLeft(end))
        throw SOAPException("Could not convert string to unsigned integer: '%s'", text.Str());
    if (errno == ERANGE || v > UINT_MAX)
        throw SOAPException("Unsigned integer overflow: %s", text.Str());
    return v;
}

double ParseDouble(const SOAPParameter& param, const char* typeName)
{
    if (param.IsStruct())
        throw SOAPException("Cannot convert a struct to a %s.", typeName);
    if (param.IsNull())
        throw SOAPException("Cannot convert null value to %s.", typeName);
    const SOAPString& text = param.GetString();
    const char* s = text.Str() ? text.Str() : "";
    while (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n')
        ++s;
    if (strncasecmp(s, "INF", 3) == 0 || strncasecmp(s, "+INF", 4) == 0)
        return HUGE_VAL;
    if (strncasecmp(s, "-INF", 4) == 0)
        return -HUGE_VAL;
    if (strncasecmp(s, "NaN", 3) == 0)
        return NAN;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || !OnlySpaceLeft(end))
        throw SOAPException("Could not convert string to floating point: '%s'", text.Str());
    if (errno == ERANGE)
        throw SOAPException(std::fabs(v) > 1.0 ? "Double floating-point overflow: %s"
                                               : "Double floating-point underflow: %s",
                            text.Str());
    return v;
}

} // namespace

void SOAPTypeTraits<bool>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::boolean;
}
SOAPParameter& SOAPTypeTraits<bool>::Serialize(SOAPParameter& param, bool val)
{
    return SerializeText(param, val ? "true" : "false");
}
SOAPParameter& SOAPTypeTraits<bool>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}
const SOAPParameter& SOAPTypeTraits<bool>::Deserialize(const SOAPParameter& param, bool& val)
{
    const SOAPString& text = param.GetString();
    if (IsNullOrEmpty(param, text))
        throw SOAPException("Cannot convert null value to a boolean.");
    if (text == "true" || text == "1")
        val = true;
    else if (text == "false" || text == "0")
        val = false;
    else
        throw SOAPException("Could not convert value to boolean: %s", text.Str());
    return param;
}

void SOAPTypeTraits<int>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::int_;
}
SOAPParameter& SOAPTypeTraits<int>::Serialize(SOAPParameter& param, int val)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", val);
    return SerializeText(param, buffer);
}
SOAPParameter& SOAPTypeTraits<int>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}
const SOAPParameter& SOAPTypeTraits<int>::Deserialize(const SOAPParameter& param, int& val)
{
    long v = ParseLong(param);
    if (v > INT_MAX)
        throw SOAPException("Integer overflow: %s", param.GetString().Str());
    if (v < INT_MIN)
        throw SOAPException("Integer underflow: %s", param.GetString().Str());
    val = static_cast<int>(v);
    return param;
}
const SOAPParameter& SOAPTypeTraits<int>::Deserialize(const SOAPParameter& param, long& val)
{
    int v;
    Deserialize(param, v);
    val = v;
    return param;
}

void SOAPTypeTraits<unsigned int>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::unsignedInt;
}
SOAPParameter& SOAPTypeTraits<unsigned int>::Serialize(SOAPParameter& param, unsigned int val)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u", val);
    return SerializeText(param, buffer);
}
SOAPParameter& SOAPTypeTraits<unsigned int>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}
const SOAPParameter& SOAPTypeTraits<unsigned int>::Deserialize(const SOAPParameter& param, unsigned int& val)
{
    val = static_cast<unsigned int>(ParseUnsigned(param));
    return param;
}
const SOAPParameter& SOAPTypeTraits<unsigned int>::Deserialize(const SOAPParameter& param, unsigned long& val)
{
    val = ParseUnsigned(param);
    return param;
}

void SOAPTypeTraits<float>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::float_;
}
SOAPParameter& SOAPTypeTraits<float>::Serialize(SOAPParameter& param, float val)
{
    char buffer[64];
    if (std::isnan(val))
        std::strcpy(buffer, "NaN");
    else if (std::isinf(val))
        std::strcpy(buffer, val > 0 ? "INF" : "-INF");
    else
        std::snprintf(buffer, sizeof buffer, "%.9G", static_cast<double>(val));
    return SerializeText(param, buffer);
}
SOAPParameter& SOAPTypeTraits<float>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}
const SOAPParameter& SOAPTypeTraits<float>::Deserialize(const SOAPParameter& param, float& val)
{
    double v = ParseDouble(param, "float");
    if (std::isfinite(v) && std::fabs(v) > 3.402823466e+38)
        throw SOAPException("Floating-point overflow: %s", param.GetString().Str());
    val = static_cast<float>(v);
    return param;
}

void SOAPTypeTraits<double>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::double_;
}
SOAPParameter& SOAPTypeTraits<double>::Serialize(SOAPParameter& param, double val)
{
    char buffer[64];
    if (std::isnan(val))
        std::strcpy(buffer, "NaN");
    else if (std::isinf(val))
        std::strcpy(buffer, val > 0 ? "+INF" : "-INF");
    else
        std::snprintf(buffer, sizeof buffer, "%.18G", val);
    return SerializeText(param, buffer);
}
SOAPParameter& SOAPTypeTraits<double>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}
const SOAPParameter& SOAPTypeTraits<double>::Deserialize(const SOAPParameter& param, double& val)
{
    val = ParseDouble(param, "double");
    return param;
}

void SOAPTypeTraits<const char*>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::string;
}
SOAPParameter& SOAPTypeTraits<const char*>::Serialize(SOAPParameter& param, const char* val)
{
    return SerializeText(param, val);
}

void SOAPTypeTraits<SOAPString>::GetType(SOAPQName& type)
{
    type = XMLSchema2001::string;
}
SOAPParameter& SOAPTypeTraits<SOAPString>::Serialize(SOAPParameter& param, const SOAPString& val)
{
    return SerializeText(param, val.Str());
}
const SOAPParameter& SOAPTypeTraits<SOAPString>::Deserialize(const SOAPParameter& param, SOAPString& val)
{
    if (param.IsStruct())
        throw SOAPException("Can't de-serialize a complex type into a string.");
    val = param.GetStringRef();
    return param;
}

// ---- SOAPMethod, SOAPFault -------------------------------------------------------------

SOAPMethod::SOAPMethod()
    : m_action("")
{ }

SOAPMethod::SOAPMethod(const char* name, const char* ns, const char* soapAction, bool appendName)
{
    SetName(name, ns);
    if (soapAction) {
        SetSoapAction(soapAction, appendName);
    } else {
        m_action = ns;
        m_action.Append("#");
        m_action.Append(name);
    }
}

SOAPMethod::~SOAPMethod() = default;

void SOAPMethod::SetSoapAction(const char* sa, bool appendName)
{
    if (!sa) {
        m_action = "";
        return;
    }
    m_action = sa;
    if (appendName)
        m_action.Append(GetName().GetName().Str());
}

bool SOAPMethod::WriteSOAPPacket(XMLComposer& packet) const
{
    packet.StartTag(GetName(), "m");
    for (const SOAPParameter* child : GetArray())
        child->WriteSOAPPacket(packet);
    packet.EndTag(GetName());
    return true;
}

SOAPFault::SOAPFault()
{
    SetName(SOAPEnv::Fault);
}
SOAPFault::~SOAPFault() = default;

bool SOAPFault::WriteSOAPPacket(XMLComposer& packet) const
{
    packet.StartTag(GetName());
    static const char* const order[] = {"faultcode", "faultstring", "faultactor", "detail"};
    for (const char* name : order)
        for (const SOAPParameter* child : GetArray())
            if (child->GetName().GetName() == name)
                child->WriteSOAPPacket(packet);
    for (const SOAPParameter* child : GetArray()) {
        bool known = false;
        for (const char* name : order)
            known = known || child->GetName().GetName() == name;
        if (!known)
            child->WriteSOAPPacket(packet);
    }
    packet.EndTag(GetName());
    return true;
}

namespace {
SOAPString FaultText(const SOAPFault& fault)
{
    SOAPString text("SOAP Fault");
    if (const SOAPParameter* s = fault.GetFaultString()) {
        text.Append(": ");
        text.Append(s->GetStringRef().Str());
    }
    if (const SOAPParameter* a = fault.GetFaultActor()) {
        text.Append(": ");
        text.Append(a->GetStringRef().Str());
    }
    return text;
}
} // namespace

SOAPFaultException::SOAPFaultException(const SOAPFault& fault)
    : SOAPException(FaultText(fault))
    , m_fault(fault)
{ }
SOAPFaultException::~SOAPFaultException() = default;

// ---- SOAPHeader, SOAPBody, SOAPEnvelope, SOAPResponse ----------------------------------

SOAPHeader::SOAPHeader() = default;
SOAPHeader::SOAPHeader(const SOAPHeader& other)
{
    *this = other;
}
SOAPHeader& SOAPHeader::operator=(const SOAPHeader& other)
{
    if (this != &other) {
        Reset();
        for (const SOAPParameter* h : other.m_headers)
            m_headers.Add(new SOAPParameter(*h));
    }
    return *this;
}
SOAPHeader::~SOAPHeader()
{
    Reset();
}

SOAPParameter& SOAPHeader::AddHeader()
{
    return *m_headers.Add(new SOAPParameter);
}
SOAPParameter& SOAPHeader::AddHeader(const SOAPQName& name)
{
    SOAPParameter& p = AddHeader();
    p.SetName(name);
    return p;
}

const SOAPParameter* SOAPHeader::Lookup(const SOAPQName& name) const
{
    for (size_t i = m_headers.Size(); i-- > 0;)
        if (m_headers[i]->GetName() == name)
            return m_headers[i];
    const char* ns = name.GetNamespace().Str();
    const char* local = name.GetName().Str();
    throw SOAPException("Could not find header {%s}:%s", ns ? ns : "(null)", local ? local : "(null)");
}
SOAPParameter& SOAPHeader::GetHeader(const SOAPQName& name)
{
    return const_cast<SOAPParameter&>(*Lookup(name));
}
const SOAPParameter& SOAPHeader::GetHeader(const SOAPQName& name) const
{
    return *Lookup(name);
}

void SOAPHeader::Reset()
{
    for (SOAPParameter* h : m_headers)
        delete h;
    m_headers.Empty();
}

bool SOAPHeader::WriteSOAPPacket(XMLComposer& packet) const
{
    if (m_headers.IsEmpty())
        return true;
    packet.StartTag(SOAPEnv::Header);
    for (const SOAPParameter* h : m_headers)
        h->WriteSOAPPacket(packet);
    packet.EndTag(SOAPEnv::Header);
    return true;
}

SOAPBody::SOAPBody() = default;
SOAPBody::SOAPBody(const SOAPBody& other)
{
    *this = other;
}
SOAPBody& SOAPBody::operator=(const SOAPBody& other)
{
    if (this != &other) {
        ClearParams();
        m_method = other.m_method;
        m_fault = other.m_fault;
        m_isFault = other.m_isFault;
        for (const SOAPParameter* p : other.m_params)
            m_params.Add(new SOAPParameter(*p));
    }
    return *this;
}
SOAPBody::~SOAPBody()
{
    ClearParams();
}
void SOAPBody::ClearParams()
{
    for (SOAPParameter* p : m_params)
        delete p;
    m_params.Empty();
}
SOAPParameter& SOAPBody::AddParameter()
{
    return *m_params.Add(new SOAPParameter);
}
void SOAPBody::Reset()
{
    m_method = SOAPMethod();
    m_fault = SOAPFault();
    m_isFault = false;
    ClearParams();
}

bool SOAPBody::WriteSOAPPacket(XMLComposer& packet) const
{
    packet.StartTag(SOAPEnv::Body);
    if (m_isFault) {
        m_fault.WriteSOAPPacket(packet);
    } else {
        // A body without a method (an unanswered response) stays empty.
        if (!m_method.GetName().GetName().IsEmpty())
            m_method.WriteSOAPPacket(packet);
        for (const SOAPParameter* p : m_params)
            p->WriteSOAPPacket(packet);
    }
    packet.EndTag(SOAPEnv::Body);
    return true;
}

SOAPEnvelope::SOAPEnvelope() = default;
SOAPEnvelope::~SOAPEnvelope() = default;
void SOAPEnvelope::Reset()
{
    m_header.Reset();
    m_body.Reset();
}

bool SOAPEnvelope::WriteSOAPPacket(XMLComposer& packet) const
{
    packet.Reset();
    packet.StartTag(SOAPEnv::Envelope, "E");
    packet.AddXMLNS("A", SOAPEnc::base);
    packet.AddXMLNS("s", XMLSchema2001::xsi);
    packet.AddXMLNS("y", XMLSchema2001::xsd);
    packet.AddAttr(SOAPEnv::encodingStyle, SOAPEnc::base);
    m_header.WriteSOAPPacket(packet);
    m_body.WriteSOAPPacket(packet);
    packet.EndTag(SOAPEnv::Envelope);
    return true;
}

SOAPResponse::SOAPResponse() = default;
SOAPResponse::~SOAPResponse() = default;

const SOAPParameter& SOAPResponse::GetReturnValue(int i) const
{
    return GetBody().GetMethod().GetParameter(static_cast<size_t>(i));
}
const SOAPParameter& SOAPResponse::GetReturnValue(const char* name) const
{
    return GetBody().GetMethod().GetParameter(name);
}
void SOAPResponse::SetMethod(const SOAPMethod& meth)
{
    SOAPString name(meth.GetName().GetName());
    name.Append("Response");
    GetBody().GetMethod().SetName(name.Str(), meth.GetName().GetNamespace().Str());
}

END_EASYSOAP_NAMESPACE
