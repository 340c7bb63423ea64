#include "SOAPWinMSGTransport.h"

#include "SOAPWinMSGText.h"

#include <algorithm>
#include <cstring>

namespace {

// Posted envelopes that can no longer be delivered still own their text.
void FreeDroppedEnvelope(const MSG& msg)
{
    if (msg.message == EasySoap::CSOAPWinMSGTransport::wm_SOAPMessage && msg.wParam)
        ::SysFreeString(reinterpret_cast<BSTR>(msg.wParam));
    if (msg.message == EasySoap::wm_SOAPRoutedMessage) {
        ::SysFreeString(reinterpret_cast<BSTR>(msg.wParam));
        delete reinterpret_cast<EasySoap::RoutingNote*>(msg.lParam);
    }
}

[[noreturn]] void ThrowAfterFree(BSTR text, const char* file, int line)
{
    DWORD error = ::GetLastError();
    ::SysFreeString(text); // never delivered, so still ours
    throw CWin32StlException(error, file, line);
}

[[noreturn]] void ThrowNotInitialized()
{
    throw CCorvaneException("CSOAPWinMSGTransport not properly initialized to perform a Write operation", __FILE__,
                            __LINE__);
}

} // namespace

namespace EasySoap {

const UINT CSOAPWinMSGTransport::wm_SOAPMessage = [] {
    ::AfxSetDroppedMessageHook(&FreeDroppedEnvelope);
    return ::RegisterWindowMessage(namespaceURI_SOAPMethods);
}();

const UINT wm_SOAPRoutedMessage = ::RegisterWindowMessage("urn:ferrule:soap-methods#routed");

CSOAPWinMSGTransport::CSOAPWinMSGTransport(BSTR bstrText)
    : m_bstrText(bstrText)
    , m_bBlocking(false)
    , m_nThreadID(0)
    , m_hWnd(nullptr)
{
    if (::AfxIsDebugOutputOn()) {
        CString text(bstrText, static_cast<int>(::SysStringByteLen(bstrText)));
        ::OutputDebugString(text + "\n");
    }
}

CSOAPWinMSGTransport::CSOAPWinMSGTransport(DWORD nThreadID)
    : m_bBlocking(false)
    , m_nThreadID(nThreadID)
    , m_hWnd(nullptr)
{ }

CSOAPWinMSGTransport::CSOAPWinMSGTransport(HWND hWnd, bool bBlocking)
    : m_bBlocking(bBlocking)
    , m_nThreadID(0)
    , m_hWnd(hWnd)
{ }

CSOAPWinMSGTransport::~CSOAPWinMSGTransport()
{
    ::SysFreeString(m_bstrText);
}

BSTR CSOAPWinMSGTransport::DetachText()
{
    BSTR text = m_bstrText;
    m_bstrText = nullptr;
    m_nReadPos = 0;
    return text;
}

const char* CSOAPWinMSGTransport::GetCharset() const
{
    return "UTF-8";
}
const char* CSOAPWinMSGTransport::GetContentType() const
{
    return "text/xml";
}

size_t CSOAPWinMSGTransport::Read(char* buffer, size_t buffsize)
{
    const char* text = m_bstrText ? static_cast<const char*>(m_bstrText) : static_cast<const char*>(m_strBuffer);
    size_t length = m_bstrText ? ::SysStringByteLen(m_bstrText) : static_cast<size_t>(m_strBuffer.GetLength());
    if (m_nReadPos >= length || buffsize == 0)
        return 0;
    const char* front = text + m_nReadPos;
    size_t count = std::min(buffsize, length - m_nReadPos);
    if (const void* nul = std::memchr(front, '\0', count))
        count = static_cast<size_t>(static_cast<const char*>(nul) - front);
    std::memcpy(buffer, front, count);
    m_nReadPos += count;
    return count;
}

size_t CSOAPWinMSGTransport::Write(const SOAPMethod&, const char* payload, size_t payloadsize)
{
    if (m_nThreadID) {
        PostEnvelopeText(m_nThreadID, MakeEnvelopeText(payload, payloadsize));
    } else if (!m_hWnd) {
        ThrowNotInitialized();
    } else if (m_bBlocking) {
        SOAPResponse response;
        SendEnvelopeText(m_hWnd, MakeEnvelopeText(payload, payloadsize), response);
        XMLComposer composer;
        response.WriteSOAPPacket(composer);
        ::SysFreeString(m_bstrText);
        m_bstrText = nullptr;
        m_strBuffer = CString(composer.GetBytes(), static_cast<int>(composer.GetLength()));
        m_nReadPos = 0;
    } else {
        PostEnvelopeText(m_hWnd, MakeEnvelopeText(payload, payloadsize));
    }
    return payloadsize;
}

BSTR MakeEnvelopeText(const char* payload, size_t payloadsize)
{
    BSTR text = ::SysAllocStringByteLen(payload, static_cast<UINT>(payloadsize));
    if (!text)
        throw CWin32StlException(ERROR_NOT_ENOUGH_MEMORY, __FILE__, __LINE__);
    return text;
}

void PostEnvelopeText(DWORD nThreadID, BSTR text)
{
    if (!::PostThreadMessage(nThreadID, CSOAPWinMSGTransport::wm_SOAPMessage, reinterpret_cast<WPARAM>(text), 0))
        ThrowAfterFree(text, __FILE__, __LINE__);
}

void PostRoutedText(DWORD nThreadID, BSTR text, RoutingNote* note)
{
    if (!::PostThreadMessage(nThreadID, wm_SOAPRoutedMessage, reinterpret_cast<WPARAM>(text),
                             reinterpret_cast<LPARAM>(note))) {
        delete note;
        ThrowAfterFree(text, __FILE__, __LINE__);
    }
}

void PostEnvelopeText(HWND hWnd, BSTR text)
{
    if (!hWnd) {
        ::SysFreeString(text);
        ThrowNotInitialized();
    }
    if (!::PostMessage(hWnd, CSOAPWinMSGTransport::wm_SOAPMessage, reinterpret_cast<WPARAM>(text), 0))
        ThrowAfterFree(text, __FILE__, __LINE__);
}

void SendEnvelopeText(HWND hWnd, BSTR text, SOAPResponse& response)
{
    if (!hWnd) {
        ::SysFreeString(text);
        ThrowNotInitialized();
    }
    ::SetLastError(ERROR_SUCCESS);
    LRESULT result = ::SendMessage(hWnd, CSOAPWinMSGTransport::wm_SOAPMessage, reinterpret_cast<WPARAM>(text),
                                   reinterpret_cast<LPARAM>(&response));
    // A message that never reached its window was not freed by it.
    if (result == 0 && ::GetLastError() == ERROR_INVALID_WINDOW_HANDLE)
        ThrowAfterFree(text, __FILE__, __LINE__);
}

// ---- Sink --------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWndSOAPSink, CWnd)

BEGIN_MESSAGE_MAP(CWndSOAPSink, CWnd)
ON_REGISTERED_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
END_MESSAGE_MAP()

CWndSOAPSink::CWndSOAPSink()
    : m_pThread(nullptr)
{ }

CWndSOAPSink::~CWndSOAPSink()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CWndSOAPSink::Create(CWinThread* pThread)
{
    m_pThread = pThread;
    return CreateEx(0, AfxRegisterWndClass(0), "SOAP Message Sink", 0, 0, 0, 0, 0, nullptr, nullptr);
}

LRESULT CWndSOAPSink::OnSOAP(WPARAM wParam, LPARAM)
{
    if (!m_pThread || !::PostThreadMessage(m_pThread->m_nThreadID, CSOAPWinMSGTransport::wm_SOAPMessage, wParam, 0))
        ::SysFreeString(reinterpret_cast<BSTR>(wParam)); // not passed on, so still ours to free
    return 1;
}

} // namespace EasySoap

void QuillonDllInit()
{
    // The registries live in this library and exist once the message is registered.
    (void)EasySoap::CSOAPWinMSGTransport::wm_SOAPMessage;
}
