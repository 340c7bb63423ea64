// Synchronisation objects of the class library on a mutex and a condition variable.
#pragma once

#include "afx.h"

#include <condition_variable>
#include <mutex>

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

namespace afx_detail {

// What a HANDLE points at: something one can wait for.
class AFX_API Waitable {
public:
    virtual ~Waitable();
    // True when signalled within the time-out (INFINITE waits for ever).
    virtual bool Wait(DWORD dwMilliseconds) = 0;
};

// A signal that can be set and reset; auto-reset signals wake one waiter and clear.
class AFX_API Signal : public Waitable {
public:
    Signal(bool manualReset, bool initiallySet);
    bool Wait(DWORD dwMilliseconds) override;
    void Set();
    void Reset();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_manualReset;
    bool m_set;
};

} // namespace afx_detail

AFX_API DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);

class AFX_API CSyncObject : public CObject {
public:
    ~CSyncObject() override;
    virtual BOOL Lock(DWORD dwTimeout = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
    operator HANDLE() const { return m_hObject; }

    HANDLE m_hObject = nullptr;

protected:
    CSyncObject() = default;
};

class AFX_API CEvent : public CSyncObject {
public:
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = nullptr,
                    LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);
    ~CEvent() override;
    BOOL SetEvent();
    BOOL ResetEvent();
    BOOL Lock(DWORD dwTimeout = INFINITE) override;
    BOOL Unlock() override { return TRUE; }

private:
    afx_detail::Signal m_signal;
};

class AFX_API CCriticalSection : public CSyncObject {
public:
    CCriticalSection() = default;
    BOOL Lock(DWORD dwTimeout = INFINITE) override;
    BOOL Unlock() override;

private:
    std::timed_mutex m_mutex;
};

class AFX_API CSingleLock {
public:
    explicit CSingleLock(CSyncObject* pObject, BOOL bInitialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    BOOL Lock(DWORD dwTimeOut = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return m_bAcquired; }

private:
    CSyncObject* m_pObject;
    BOOL m_bAcquired = FALSE;
};
