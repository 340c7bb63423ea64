#include "SOAPMethod_RegisterSOAPReceiver.h"

using namespace EasySoap;

namespace {

[[noreturn]] void ThrowUnrecognized(const CString& type, const char* file, int line)
{
    throw CCorvaneException(std::string("Unrecognized SOAP Receiver Type ") + type.str(), file, line);
}

// The handle as unsigned decimal digits; conversion stops at the first non-digit.
DWORD ReadHandle(const SOAPParameter& param)
{
    if (param.IsStruct())
        throw SOAPException("Cannot convert a struct to a unsigned int.");
    const SOAPString& text = param.GetStringRef();
    if (param.IsNull() || text.IsEmpty())
        throw SOAPException("Cannot convert null value to unsigned int.");
    unsigned long long value = 0;
    for (const char* p = text.Str(); *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + static_cast<unsigned>(*p - '0');
        if (value > 0xFFFFFFFFull)
            return 0xFFFFFFFFu; // no window has such a handle
    }
    return static_cast<DWORD>(value);
}

} // namespace

CSOAPReceiver::CSOAPReceiver()
    : WindowHandle(0)
    , RouterPort(0)
{ }

CSOAPReceiver::CSOAPReceiver(const char* szMethod, CWnd* pWnd)
    : Method(szMethod)
    , Type("Window")
    , WindowHandle(pWnd ? HandleToId(pWnd->GetSafeHwnd()) : 0)
    , RouterPort(0)
{ }

void CSOAPReceiver::Serialize(SOAPParameter& param) const
{
    bool window = Type == "Window";
    if (!window && Type != "Socket")
        ThrowUnrecognized(Type, __FILE__, __LINE__);
    param.AddParameter("Type") << static_cast<const char*>(Type);
    param.AddParameter("Method") << static_cast<const char*>(Method);
    if (window)
        param.AddParameter("WindowHandle") << static_cast<unsigned int>(WindowHandle);
    else
        param.AddParameter("RouterPort") << static_cast<int>(RouterPort);
}

void CSOAPReceiver::Deserialize(const SOAPParameter& param)
{
    CString type(param.GetParameter("Type").GetString().Str());
    CString method(param.GetParameter("Method").GetString().Str());
    if (type == "Window") {
        WindowHandle = ReadHandle(param.GetParameter("WindowHandle"));
        RouterPort = 0;
    } else if (type == "Socket") {
        RouterPort = param.GetParameter("RouterPort").GetInt();
        WindowHandle = 0;
    } else {
        ThrowUnrecognized(type, __FILE__, __LINE__);
    }
    Type = type;
    Method = method;
}

bool CSOAPReceiver::IsSameReceiver(const CSOAPReceiver& other) const
{
    if (Type == "Window" && other.Type == "Window")
        return WindowHandle == other.WindowHandle;
    if (Type == "Socket" && other.Type == "Socket")
        return RouterPort == other.RouterPort;
    return false;
}
