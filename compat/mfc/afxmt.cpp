#include "afxmt.h"

#include <chrono>

namespace afx_detail {

Waitable::~Waitable() = default;

Signal::Signal(bool manualReset, bool initiallySet)
    : m_manualReset(manualReset)
    , m_set(initiallySet)
{ }

bool Signal::Wait(DWORD dwMilliseconds)
{
    std::unique_lock lock(m_mutex);
    auto ready = [this] { return m_set; };
    if (dwMilliseconds == INFINITE) {
        m_cv.wait(lock, ready);
    } else if (!m_cv.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), ready)) {
        return false;
    }
    if (!m_manualReset)
        m_set = false; // an auto-reset signal is consumed by its one waiter
    return true;
}

void Signal::Set()
{
    // Notify under the lock: a waiter may free this signal as soon as it wakes.
    std::lock_guard lock(m_mutex);
    m_set = true;
    if (m_manualReset)
        m_cv.notify_all();
    else
        m_cv.notify_one();
}

void Signal::Reset()
{
    std::lock_guard lock(m_mutex);
    m_set = false;
}

} // namespace afx_detail

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    if (!hHandle) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return static_cast<afx_detail::Waitable*>(hHandle)->Wait(dwMilliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

CSyncObject::~CSyncObject() = default;

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCTSTR, LPSECURITY_ATTRIBUTES)
    : m_signal(bManualReset != FALSE, bInitiallyOwn != FALSE)
{
    m_hObject = static_cast<afx_detail::Waitable*>(&m_signal);
}
CEvent::~CEvent() = default;
BOOL CEvent::SetEvent()
{
    m_signal.Set();
    return TRUE;
}
BOOL CEvent::ResetEvent()
{
    m_signal.Reset();
    return TRUE;
}
BOOL CEvent::Lock(DWORD dwTimeout)
{
    return m_signal.Wait(dwTimeout) ? TRUE : FALSE;
}

BOOL CCriticalSection::Lock(DWORD dwTimeout)
{
    if (dwTimeout == INFINITE) {
        m_mutex.lock();
        return TRUE;
    }
    return m_mutex.try_lock_for(std::chrono::milliseconds(dwTimeout)) ? TRUE : FALSE;
}
BOOL CCriticalSection::Unlock()
{
    m_mutex.unlock();
    return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock)
    : m_pObject(pObject)
{
    if (bInitialLock)
        Lock();
}
CSingleLock::~CSingleLock()
{
    Unlock();
}
BOOL CSingleLock::Lock(DWORD dwTimeOut)
{
    if (!m_pObject)
        return FALSE;
    m_bAcquired = m_pObject->Lock(dwTimeOut);
    return m_bAcquired;
}
BOOL CSingleLock::Unlock()
{
    if (m_bAcquired && m_pObject)
        m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}
