// The process-wide router: components register windows for method names and post or send
// SOAP methods to whoever registered them. Components hold CSOAPRouter handles; the first
// handle creates the router and its router thread, the last one stops them.
#pragma once

#include "Quillon.h"
#include "quillon_export.h"
#include "SOAPMethod_RegisterSOAPReceiver.h"
#include "SOAPWinMSGTransport.h"

#include <mutex>
#include <string>
#include <unordered_map>

class CSOAPRouterThread;
class CSOAPRoutedEnvelope;
namespace EasySoap {
struct RoutingNote;
}

// Method name (byte-wise) to its receivers.
typedef std::unordered_map<std::string, CSOAPReceiversArray> CSOAPReceiverTable;

class QUILLON_API CSOAPRouterSingleton {
public:
    // Stands for "no parameter" in the name-plus-parameters overloads.
    static const EasySoap::SOAPParameter NoParameter;

    // Posting returns at once; the router thread routes the envelope later.
    void PostMessage(const EasySoap::SOAPEnvelope& envelope);
    void PostMessage(const EasySoap::SOAPMethod& method);
    void PostMessage(const char* szMethod, const EasySoap::SOAPParameter& first = NoParameter,
                     const EasySoap::SOAPParameter& second = NoParameter);
    // Sending routes in the calling thread to exactly one window and returns its answer.
    EasySoap::SOAPMethod SendMessage(const EasySoap::SOAPEnvelope& envelope);
    EasySoap::SOAPMethod SendMessage(const EasySoap::SOAPMethod& method);
    EasySoap::SOAPMethod SendMessage(const char* szMethod, const EasySoap::SOAPParameter& first = NoParameter,
                                     const EasySoap::SOAPParameter& second = NoParameter);

    // Takes effect when the router thread has handled the registration.
    void Register(const char* szMethod, CWnd* pWnd);
    void UnRegister(const char* szMethod, CWnd* pWnd);
    void UnRegister(const char* szMethod, CWinThread* pThread);

    // Id of the router thread of this instance.
    DWORD GetRouterThreadID() const;

protected:
    static CSOAPRouterSingleton* GetInstance();
    static void ReleaseInstance();
    void RouteSOAPMessage(CSOAPRoutedEnvelope& envelope, EasySoap::SOAPMethod* pResult);
    bool HandleRouterRequest(CString strMethod, CSOAPRoutedEnvelope& envelope);
    void OnRegisterRequest(const EasySoap::SOAPMethod& method);
    void Dispatch(CString strMethod, CSOAPRoutedEnvelope& envelope, CSOAPReceiversArray& receivers,
                  EasySoap::SOAPMethod* pResult);

private:
    friend class CSOAPRouter;
    friend class CSOAPRouterThread;

    CSOAPRouterSingleton();
    ~CSOAPRouterSingleton();
    CSOAPRouterSingleton(const CSOAPRouterSingleton&) = delete;
    CSOAPRouterSingleton& operator=(const CSOAPRouterSingleton&) = delete;

    // An acquisition for the router thread's own routing: only of the instance that owns
    // that thread, never a new one; null when it is gone.
    static CSOAPRouterSingleton* AcquireFor(const CSOAPRouterThread* pThread);
    // Routes an envelope the router thread received, handing its text on as it came.
    void RouteReceived(const EasySoap::SOAPEnvelope& envelope, BSTR text);
    void RouteReceived(const EasySoap::RoutingNote& note, BSTR text);
    static EasySoap::SOAPMethod MakeMethod(const char* szMethod, const EasySoap::SOAPParameter& first,
                                           const EasySoap::SOAPParameter& second);
    // Stops the router thread and frees it with the table once it has ended (or leaves both
    // when it does not end in time, never freeing them under a running thread).
    static void StopThread(CSOAPRouterThread* pThread, CSOAPReceiverTable* pTable);

    CSOAPRouterThread* m_pRouterThread;
    CSOAPReceiverTable* m_pReceivers;
    long m_nRefCount;
    std::mutex m_tableMutex;

    static CSOAPRouterSingleton* _instance;
    static bool bThreadWasUpOnceAlready;
};

// What components hold: one acquisition of the router for the handle's lifetime.
class QUILLON_API CSOAPRouter {
public:
    CSOAPRouter();
    CSOAPRouter(const CSOAPRouter& other); // a second acquisition
    CSOAPRouter(CSOAPRouter&&) = delete;
    ~CSOAPRouter();
    // Both handles already hold an acquisition of the one instance: only the pointer is copied.
    CSOAPRouter& operator=(const CSOAPRouter& other);
    CSOAPRouter& operator=(CSOAPRouter&&) = delete;

    CSOAPRouterSingleton* operator->() const { return get(); }

private:
    friend class CSOAPRouterThread;
    explicit CSOAPRouter(CSOAPRouterSingleton* pAcquired); // adopts an acquisition (may be null)
    CSOAPRouterSingleton* get() const { return m_pRouter; }

    CSOAPRouterSingleton* m_pRouter;
};
