// The registered window message that carries an envelope's XML text between the windows
// and threads of one process, the transport that writes and reads it, and the sink window
// that passes it on to a thread.
//
// Message layout: wParam is the envelope's UTF-8 XML as a BSTR allocated by the sender and
// freed by the receiver when it builds its receiving transport from it; lParam is, for a
// blocking window message, the sender's SOAPResponse that the receiver fills before it
// returns, and 0 otherwise.
#pragma once

#include "Quillon.h"
#include "quillon_export.h"

class CSOAPRouterThread;

namespace EasySoap {

class QUILLON_API CSOAPWinMSGTransport : public SOAPTransport {
public:
    // Receiving: takes the text over and frees the BSTR when it goes.
    explicit CSOAPWinMSGTransport(BSTR bstrText);
    // Sending to a thread's queue.
    explicit CSOAPWinMSGTransport(DWORD nThreadID);
    // Sending to a window: blocking sends and waits for the answer, otherwise posts.
    CSOAPWinMSGTransport(HWND hWnd, bool bBlocking);
    ~CSOAPWinMSGTransport() override;

    const char* GetCharset() const override;
    const char* GetContentType() const override;
    size_t Read(char* buffer, size_t buffsize) override;
    size_t Write(const SOAPMethod& method, const char* payload, size_t payloadsize) override;

    static const UINT wm_SOAPMessage;

private:
    friend class ::CSOAPRouterThread;
    // Hands the received text on (to be forwarded as it came); nothing is left to read.
    BSTR DetachText();

    BSTR m_bstrText = nullptr; // the received text, read in place
    CString m_strBuffer;       // a blocking write's answer
    bool m_bBlocking;
    DWORD m_nThreadID;
    HWND m_hWnd;
    size_t m_nReadPos = 0;
};

// A hidden window that passes wm_SOAPMessage on to a thread without waiting. The thread
// gets lParam 0: a sender's lParam is no longer valid by the time the thread sees it.
class QUILLON_API CWndSOAPSink : public CWnd {
    DECLARE_DYNAMIC(CWndSOAPSink)
public:
    CWndSOAPSink();
    ~CWndSOAPSink() override;
    BOOL Create(CWinThread* pThread);
    LRESULT OnSOAP(WPARAM wParam, LPARAM lParam);

protected:
    CWinThread* m_pThread;
    DECLARE_MESSAGE_MAP()
};

} // namespace EasySoap

// Makes sure the library's registries exist; the router calls it before it starts its thread.
extern "C" QUILLON_API void QuillonDllInit();
