#include "SOAPRouterThread.h"

using namespace EasySoap;

IMPLEMENT_DYNCREATE(CSOAPRouterThread, CWinThread)

BEGIN_MESSAGE_MAP(CSOAPRouterThread, CWinThread)
ON_REGISTERED_THREAD_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
END_MESSAGE_MAP()

CSOAPRouterThread::CSOAPRouterThread()
    : m_evInitialized(FALSE, FALSE)
{ }

CSOAPRouterThread::~CSOAPRouterThread()
{
    delete m_pOrphanTable;
}

BOOL CSOAPRouterThread::InitInstance()
{
    _set_se_translator(&CSE_Exception::Translator);
    return TRUE;
}

int CSOAPRouterThread::Run()
{
    try {
        // Peeking creates the queue; only then may the creator post to this thread.
        MSG msg;
        ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        m_evInitialized.SetEvent();
        if (m_bStopRequested)
            ::PostQuitMessage(0);
        return CWinThread::Run();
    } catch (...) {
        ReportCaughtException();
    }
    return 0;
}

int CSOAPRouterThread::ExitInstance()
{
    try {
        return CWinThread::ExitInstance();
    } catch (...) {
        ReportCaughtException();
    }
    return 0;
}

void CSOAPRouterThread::WaitOnInitialization()
{
    CSingleLock lock(&m_evInitialized);
    if (!lock.Lock(2000))
        throw CCorvaneException("SOAPRouterThread has not initialized in alloted time.", __FILE__, __LINE__);
}

LRESULT CSOAPRouterThread::OnSOAP(WPARAM wParam, LPARAM)
{
    try {
        CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam));
        SOAPParser parser;
        SOAPEnvelope envelope;
        try {
            parser.Parse(envelope, transport);
        } catch (SOAPException& e) {
            TransformSOAPException(e, __FILE__, __LINE__);
        }
        // Routed only by the instance that owns this thread; an envelope left in the queue
        // after that instance went is dropped instead of creating a new router.
        CSOAPRouter router(CSOAPRouterSingleton::AcquireFor(this));
        if (router.get())
            router->RouteReceived(envelope, transport.DetachText());
    } catch (...) {
        ReportCaughtException();
    }
    return 1;
}
