#include "SOAPRouterThread.h"

#include "SOAPWinMSGText.h"

#include <memory>
#include <string>

using namespace EasySoap;

namespace {

// Reads and checks the whole envelope as SOAPParser does, but keeps only the header: the
// router routes by its headers and hands the text on as it came, so the body's tree would
// go unused.
class HeaderParser : public SOAPParser {
protected:
    // The body's expanded name, as the parser reports it.
    static const std::string& BodyName()
    {
        static const std::string name = std::string(SOAPEnv::base) + "#Body";
        return name;
    }
    void startElement(const char* name, const char** attrs) override
    {
        size_t depth = ++m_depth;
        if (depth == 2)
            m_bInBody = name == BodyName();
        if (m_bInBody && depth >= 3) {
            if (depth > MaxDepth)
                Abort("Error while parsing SOAP XML payload: elements nested too deeply");
            return;
        }
        SOAPParser::startElement(name, attrs);
    }
    void endElement(const char* name) override
    {
        size_t depth = m_depth--;
        if (!(m_bInBody && depth >= 3))
            SOAPParser::endElement(name);
    }
    void characterData(const char* str, int len) override
    {
        if (!(m_bInBody && m_depth >= 3))
            SOAPParser::characterData(str, len);
    }

private:
    size_t m_depth = 0;
    bool m_bInBody = false;
};

} // namespace

IMPLEMENT_DYNCREATE(CSOAPRouterThread, CWinThread)

BEGIN_MESSAGE_MAP(CSOAPRouterThread, CWinThread)
ON_REGISTERED_THREAD_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
ON_REGISTERED_THREAD_MESSAGE(wm_SOAPRoutedMessage, OnRoutedSOAP)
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
        HeaderParser parser;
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

LRESULT CSOAPRouterThread::OnRoutedSOAP(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<RoutingNote> note(reinterpret_cast<RoutingNote*>(lParam));
    try {
        CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam)); // shown like any received text
        CSOAPRouter router(CSOAPRouterSingleton::AcquireFor(this));
        if (router.get())
            router->RouteReceived(*note, transport.DetachText());
    } catch (...) {
        ReportCaughtException();
    }
    return 1;
}
