// The thread that receives every posted envelope as a thread message and routes it.
#pragma once

#include "SOAPRouter.h"
#include "quillon_export.h"

#include <atomic>

class QUILLON_API CSOAPRouterThread : public CWinThread {
    DECLARE_DYNCREATE(CSOAPRouterThread)
public:
    CSOAPRouterThread();
    ~CSOAPRouterThread() override;

    BOOL InitInstance() override;
    int Run() override;
    int ExitInstance() override;

    // Waits at most 2000 ms for the thread's queue to exist.
    void WaitOnInitialization();
    LRESULT OnSOAP(WPARAM wParam, LPARAM lParam);
    // An envelope the router composed itself, with its routing note: handed on unread.
    LRESULT OnRoutedSOAP(WPARAM wParam, LPARAM lParam);

protected:
    CEvent m_evInitialized;
    DECLARE_MESSAGE_MAP()

private:
    friend class CSOAPRouterSingleton;
    // Set when the creator stopped waiting before the queue existed: the thread then quits
    // as soon as its queue is there.
    std::atomic<bool> m_bStopRequested{false};
    // The receiver table handed over when the router's last release ran on this thread.
    CSOAPReceiverTable* m_pOrphanTable = nullptr;
};
