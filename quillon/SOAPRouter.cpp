#include "SOAPRouter.h"

#include "SOAPRouterThread.h"

using namespace EasySoap;

namespace {
// Guards _instance and every reference count, creation included.
std::mutex g_instanceMutex;

const SOAPQName& MethodHeader()
{
    static const SOAPQName name("Method", namespaceURI_SOAPTypes);
    return name;
}
const SOAPQName& BlockingHeader()
{
    static const SOAPQName name("Blocking", namespaceURI_SOAPTypes);
    return name;
}
} // namespace

CSOAPRouterSingleton* CSOAPRouterSingleton::_instance = nullptr;
bool CSOAPRouterSingleton::bThreadWasUpOnceAlready = false;
const SOAPParameter CSOAPRouterSingleton::NoParameter;

// ---- Handles -------------------------------------------------------------------------------

CSOAPRouter::CSOAPRouter()
    : m_pRouter(CSOAPRouterSingleton::GetInstance())
{ }
CSOAPRouter::CSOAPRouter(const CSOAPRouter&)
    : m_pRouter(CSOAPRouterSingleton::GetInstance())
{ }
CSOAPRouter::CSOAPRouter(CSOAPRouterSingleton* pAcquired)
    : m_pRouter(pAcquired)
{ }
CSOAPRouter::~CSOAPRouter()
{
    if (m_pRouter)
        CSOAPRouterSingleton::ReleaseInstance();
}
CSOAPRouter& CSOAPRouter::operator=(const CSOAPRouter& other)
{
    m_pRouter = other.m_pRouter;
    return *this;
}

// ---- Life of the singleton -------------------------------------------------------------------

CSOAPRouterSingleton* CSOAPRouterSingleton::GetInstance()
{
    std::lock_guard lock(g_instanceMutex);
    if (!_instance)
        _instance = new CSOAPRouterSingleton; // stays null when creation throws
    ++_instance->m_nRefCount;
    return _instance;
}

CSOAPRouterSingleton* CSOAPRouterSingleton::AcquireFor(const CSOAPRouterThread* pThread)
{
    std::lock_guard lock(g_instanceMutex);
    if (!_instance || _instance->m_pRouterThread != pThread)
        return nullptr;
    ++_instance->m_nRefCount;
    return _instance;
}

void CSOAPRouterSingleton::ReleaseInstance()
{
    CSOAPRouterSingleton* dying = nullptr;
    {
        std::lock_guard lock(g_instanceMutex);
        if (!_instance)
            return;
        if (--_instance->m_nRefCount == 0) {
            dying = _instance;
            _instance = nullptr;
        }
    }
    // Stopped outside the lock: the router thread may still need it to finish a message.
    delete dying;
}

CSOAPRouterSingleton::CSOAPRouterSingleton()
    : m_pRouterThread(nullptr)
    , m_pRouterProxy(nullptr)
    , m_pReceivers(nullptr)
    , m_nRefCount(0)
{
    QuillonDllInit();
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CSOAPRouterThread), THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread)
        throw CCorvaneException("Failed to create SOAP Router Thread", __FILE__, __LINE__);
    m_pRouterThread = static_cast<CSOAPRouterThread*>(thread);
    m_pRouterThread->m_bAutoDelete = FALSE; // this object frees it, after it has ended
    m_pRouterThread->ResumeThread();
    m_pReceivers = new CSOAPReceiverTable;
    try {
        m_pRouterThread->WaitOnInitialization();
    } catch (...) {
        m_pRouterThread->m_bStopRequested = true;
        StopThread(m_pRouterThread, m_pReceivers);
        throw;
    }
    bThreadWasUpOnceAlready = true;
    m_pRouterProxy = new SOAPProxy(new CSOAPWinMSGTransport(m_pRouterThread->m_nThreadID), true);
}

CSOAPRouterSingleton::~CSOAPRouterSingleton()
{
    delete m_pRouterProxy;
    m_pRouterProxy = nullptr;
    CSOAPRouterThread* thread = m_pRouterThread;
    m_pRouterThread = nullptr;
    if (thread->m_nThreadID == ::GetCurrentThreadId()) {
        // The last release ran inside the router thread's own handler: it cannot wait for
        // itself, so it quits after this message and frees itself and the table then.
        thread->m_pOrphanTable = m_pReceivers;
        thread->m_bAutoDelete = TRUE;
        ::PostThreadMessage(thread->m_nThreadID, WM_QUIT, 0, 0);
    } else {
        StopThread(thread, m_pReceivers);
    }
    m_pReceivers = nullptr;
}

void CSOAPRouterSingleton::StopThread(CSOAPRouterThread* pThread, CSOAPReceiverTable* pTable)
{
    HANDLE hThread = pThread->m_hThread;
    ::PostThreadMessage(pThread->m_nThreadID, WM_QUIT, 0, 0);
    if (::WaitForSingleObject(hThread, 5000) == WAIT_OBJECT_0) {
        delete pThread;
        delete pTable;
    }
    // Otherwise both are left behind on purpose: the thread may still be using them.
}

DWORD CSOAPRouterSingleton::GetRouterThreadID() const
{
    return m_pRouterThread ? m_pRouterThread->m_nThreadID : 0;
}

// ---- Posting and sending ---------------------------------------------------------------------

SOAPEnvelope CSOAPRouterSingleton::MakeRoutedEnvelope(const SOAPMethod& method, bool bBlocking)
{
    SOAPEnvelope envelope;
    envelope.GetBody().SetMethod(method);
    SOAPParameter& name = envelope.GetHeader().AddHeader(MethodHeader());
    name << method.GetName().GetName();
    name.SetType(XMLSchema2001::string);
    SOAPParameter& blocking = envelope.GetHeader().AddHeader(BlockingHeader());
    blocking << bBlocking;
    blocking.SetType(XMLSchema2001::boolean);
    return envelope;
}

SOAPMethod CSOAPRouterSingleton::MakeMethod(const char* szMethod, const SOAPParameter& first,
                                            const SOAPParameter& second)
{
    SOAPMethod method(szMethod, namespaceURI_SOAPMethods, nullptr, true);
    if (&first != &NoParameter)
        method.AddParameter(first);
    if (&second != &NoParameter)
        method.AddParameter(second);
    return method;
}

void CSOAPRouterSingleton::PostMessage(const SOAPEnvelope& envelope)
{
    std::lock_guard lock(m_proxyMutex);
    m_pRouterProxy->SendRequest(envelope);
}

void CSOAPRouterSingleton::PostMessage(const SOAPMethod& method)
{
    PostMessage(MakeRoutedEnvelope(method, false));
}

void CSOAPRouterSingleton::PostMessage(const char* szMethod, const SOAPParameter& first, const SOAPParameter& second)
{
    PostMessage(MakeMethod(szMethod, first, second));
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const SOAPEnvelope& envelope)
{
    SOAPMethod result;
    RouteSOAPMessage(envelope, &result);
    return result;
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const SOAPMethod& method)
{
    return SendMessage(MakeRoutedEnvelope(method, true));
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const char* szMethod, const SOAPParameter& first,
                                             const SOAPParameter& second)
{
    return SendMessage(MakeMethod(szMethod, first, second));
}

// ---- Registration ----------------------------------------------------------------------------

void CSOAPRouterSingleton::Register(const char* szMethod, CWnd* pWnd)
{
    CSOAPReceiver receiver(szMethod, pWnd);
    SOAPMethod method("RegisterSOAPReceiver", namespaceURI_SOAPMethods, nullptr, true);
    SOAPParameter& param = method.AddParameter("Receiver");
    param.ClearValue();
    param.SetType("SOAPReceiver", namespaceURI_SOAPTypes);
    receiver.Serialize(param);
    PostMessage(method);
}

void CSOAPRouterSingleton::UnRegister(const char*, CWnd*)
{
    throw CCorvaneException("TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWnd * pWnd)",
                            __FILE__, __LINE__);
}

void CSOAPRouterSingleton::UnRegister(const char*, CWinThread*)
{
    throw CCorvaneException("TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWinThread * pThread)",
                            __FILE__, __LINE__);
}

void CSOAPRouterSingleton::OnRegisterRequest(const SOAPEnvelope& envelope)
{
    CSOAPReceiver receiver;
    receiver.Deserialize(envelope.GetBody().GetMethod().GetParameter("Receiver"));
    std::lock_guard lock(m_tableMutex);
    CSOAPReceiversArray& receivers = (*m_pReceivers)[receiver.Method.str()];
    for (const CSOAPReceiver& existing : receivers)
        if (existing.IsSameReceiver(receiver))
            return;
    receivers.push_back(receiver);
}

// ---- Routing ---------------------------------------------------------------------------------

void CSOAPRouterSingleton::RouteSOAPMessage(const SOAPEnvelope& envelope, SOAPMethod* pResult)
{
    try {
        CString strMethod(envelope.GetHeader().GetHeader(MethodHeader()).GetString().Str());
        if (HandleRouterRequest(strMethod, envelope))
            return;
        // Looked up without inserting, and copied: delivery happens outside the lock, so a
        // receiver may register or post while it handles the message.
        CSOAPReceiversArray receivers;
        {
            std::lock_guard lock(m_tableMutex);
            auto it = m_pReceivers->find(strMethod.str());
            if (it != m_pReceivers->end())
                receivers = it->second;
        }
        Dispatch(strMethod, envelope, receivers, pResult);
    } catch (SOAPException& e) {
        const char* what = e.What().Str();
        throw CCorvaneException(std::string("SOAPRouter: Error while routing Envelope.\n") + (what ? what : ""),
                                __FILE__, __LINE__);
    }
}

bool CSOAPRouterSingleton::HandleRouterRequest(CString strMethod, const SOAPEnvelope& envelope)
{
    try {
        if (strMethod == "RegisterSOAPReceiver") {
            OnRegisterRequest(envelope);
            return true;
        }
        if (strMethod == "UnRegisterSOAPReceiver")
            throw CCorvaneException("TODO : Router Handle UnRegisterSOAPReceiver", __FILE__, __LINE__);
        return false;
    } catch (SOAPException& e) {
        TransformSOAPException(e, __FILE__, __LINE__);
    } catch (...) {
        ReportCaughtException();
    }
    return false;
}

void CSOAPRouterSingleton::Dispatch(CString strMethod, const SOAPEnvelope& envelope, CSOAPReceiversArray& receivers,
                                    SOAPMethod* pResult)
{
    bool bBlocking = envelope.GetHeader().GetHeader(BlockingHeader()).GetBoolean();
    if (receivers.empty()) {
        std::string text = "No receivers registered for '" + strMethod.str() + "'.";
        if (bBlocking)
            throw CCorvaneException(text, __FILE__, __LINE__);
        return; // a post to nobody is dropped silently
    }
    if (bBlocking && receivers.size() > 1)
        throw CCorvaneException("Too many routes for blocking message ')" + strMethod.str() + "'.", __FILE__, __LINE__);
    for (const CSOAPReceiver& receiver : receivers) {
        if (receiver.Type != "Window")
            throw CCorvaneException("TODO -- Implement Dispatching to " + receiver.Type.str() + " endpoints", __FILE__,
                                    __LINE__);
        SOAPProxy proxy(new CSOAPWinMSGTransport(IdToHandle(receiver.WindowHandle), bBlocking), true);
        if (bBlocking) {
            const SOAPResponse& answer = proxy.Execute(envelope);
            if (pResult)
                *pResult = answer.GetBody().GetMethod();
        } else {
            proxy.SendRequest(envelope);
        }
    }
}
