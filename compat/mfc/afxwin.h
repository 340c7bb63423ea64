// Windows and threads of the class library as a std-only layer. A window is an id owned
// by the thread that created it; every thread that has a queue runs a message loop;
// SendMessage across threads blocks until the owner thread handled the message and
// meanwhile handles messages sent to the waiting thread. Messages never leave the process.
#pragma once

#include "afx.h"
#include "afxmt.h"

#include <memory>
#include <thread>

#define WM_NULL 0x0000u
#define WM_DESTROY 0x0002u
#define WM_CLOSE 0x0010u
#define WM_QUIT 0x0012u
#define WM_USER 0x0400u
#define WM_APP 0x8000u

#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u

#define HWND_MESSAGE (reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFFFFFDu)))

#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define CREATE_SUSPENDED 0x00000004u

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

// Window handles are non-zero 32-bit ids, never reused while the process runs.
inline DWORD HandleToId(HWND hWnd)
{
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(hWnd));
}
inline HWND IdToHandle(DWORD id)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(id));
}

// Process-wide registry of message names; numbers start at 0xC000. 0 for a null or empty name.
AFX_API UINT RegisterWindowMessage(LPCTSTR lpString);

AFX_API DWORD GetCurrentThreadId();
AFX_API BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
AFX_API LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
AFX_API BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
AFX_API BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
AFX_API BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
AFX_API LRESULT DispatchMessage(const MSG* lpMsg);
AFX_API void PostQuitMessage(int nExitCode);
AFX_API BOOL IsWindow(HWND hWnd);
AFX_API DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId);

// A posted message that can no longer be delivered (its window or thread is gone) is
// handed to this hook, so that whoever owns what it carries can free it.
typedef void (*AFX_DROPPED_MESSAGE_HOOK)(const MSG& msg);
AFX_API void AfxSetDroppedMessageHook(AFX_DROPPED_MESSAGE_HOOK hook);

// ---- Message maps ------------------------------------------------------------------------

class CCmdTarget;
typedef LRESULT (CCmdTarget::*AFX_PMSG)(WPARAM, LPARAM);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;            // fixed message number, or 0 when pnRegistered is used
    const UINT* pnRegistered; // registered message: address of the variable holding its number
    UINT nKind;               // 0 window message, 1 thread message
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        typedef theClass ThisClass;                                                                                    \
        typedef baseClass TheBaseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, nullptr, 0, nullptr                                                                                         \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

#define ON_MESSAGE(message, memberFxn) {message, nullptr, 0, static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {0, &nMessageVariable, 0, static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_THREAD_MESSAGE(message, memberFxn) {message, nullptr, 1, static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                                      \
    {0, &nMessageVariable, 1, static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

class AFX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;
    // Looks the message up in the map chain; true and *pResult set when a handler ran.
    BOOL OnCmdMsgMap(UINT nKind, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// ---- Windows -----------------------------------------------------------------------------

AFX_API LPCTSTR AfxRegisterWndClass(UINT nClassStyle, void* hCursor = nullptr, void* hbrBackground = nullptr,
                                    void* hIcon = nullptr);

class AFX_API CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;

    // Every window here is a hidden message window of the calling thread.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    CString GetWindowText() const { return m_strWindowName; }
    static CWnd* FromHandlePermanent(HWND hWnd);

    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy() { }

    HWND m_hWnd;

protected:
    CString m_strWindowName;
};

// ---- Threads -----------------------------------------------------------------------------

typedef UINT (*AFX_THREADPROC)(LPVOID);

class AFX_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    DWORD ResumeThread();
    BOOL SetThreadPriority(int nPriority);
    int GetThreadPriority() const { return m_nPriority; }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    operator HANDLE() const { return m_hThread; }

    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual int ExitInstance();

    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    CWnd* m_pMainWnd;

protected:
    MSG m_msgCur;

private:
    void ThreadMain();
    void ApplyPriority();

    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;
    int m_nPriority;
    std::thread m_thread;
    std::unique_ptr<afx_detail::Signal> m_started; // released by ResumeThread
    std::unique_ptr<afx_detail::Signal> m_ended;   // what m_hThread waits for
};

AFX_API CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                   UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                   LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
AFX_API CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                   UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                   LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
// The CWinThread object of the calling thread, or null for threads not started by the layer.
AFX_API CWinThread* AfxGetThread();
