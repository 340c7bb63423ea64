#include "afxwin.h"

#include <atomic>
#include <deque>
#include <set>
#include <sys/resource.h>
#include <unistd.h>
#include <unordered_map>

namespace {

struct ThreadQueue;

// A message sent across threads: the sender waits on its own queue until done.
struct SentMessage {
    MSG msg{};
    std::shared_ptr<ThreadQueue> sender;
    bool done = false;      // guarded by sender->mutex
    bool delivered = false; // guarded by sender->mutex
    LRESULT result = 0;     // guarded by sender->mutex
};

struct ThreadQueue {
    explicit ThreadQueue(DWORD id)
        : threadId(id)
    { }
    const DWORD threadId;
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    bool closed = false;
};

struct WindowEntry {
    DWORD owner;
    CWnd* wnd;
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
    std::unordered_map<DWORD, WindowEntry> windows;
    std::unordered_map<std::string, UINT> messages;
    UINT nextMessage = 0xC000;
    std::set<std::string> classNames;
};

Registry& registry()
{
    static Registry* r = new Registry; // lives for the whole process: threads may outlive statics
    return *r;
}

std::atomic<DWORD> g_nextThreadId{0x100};
std::atomic<DWORD> g_nextWindowId{0x10000};
std::atomic<AFX_DROPPED_MESSAGE_HOOK> g_droppedHook{nullptr};

DWORD AllocateThreadId()
{
    return g_nextThreadId.fetch_add(1);
}

void CloseQueue(const std::shared_ptr<ThreadQueue>& queue);

struct ThreadState {
    DWORD id = 0;
    std::shared_ptr<ThreadQueue> queue;
    CWinThread* thread = nullptr;
    ~ThreadState()
    {
        if (queue)
            CloseQueue(queue);
    }
};
thread_local ThreadState t_state;

DWORD CurrentThreadId()
{
    if (t_state.id == 0)
        t_state.id = AllocateThreadId();
    return t_state.id;
}

std::shared_ptr<ThreadQueue> EnsureQueue()
{
    if (!t_state.queue) {
        auto queue = std::make_shared<ThreadQueue>(CurrentThreadId());
        std::lock_guard lock(registry().mutex);
        registry().queues[queue->threadId] = queue;
        t_state.queue = std::move(queue);
    }
    return t_state.queue;
}

std::shared_ptr<ThreadQueue> FindQueue(DWORD threadId)
{
    std::lock_guard lock(registry().mutex);
    auto it = registry().queues.find(threadId);
    return it == registry().queues.end() ? nullptr : it->second;
}

bool FindWindow(HWND hWnd, WindowEntry& entry)
{
    std::lock_guard lock(registry().mutex);
    auto it = registry().windows.find(HandleToId(hWnd));
    if (it == registry().windows.end())
        return false;
    entry = it->second;
    return true;
}

void Dropped(const MSG& msg)
{
    if (auto hook = g_droppedHook.load())
        hook(msg);
}

void Complete(const std::shared_ptr<SentMessage>& sent, bool delivered, LRESULT result)
{
    {
        std::lock_guard lock(sent->sender->mutex);
        sent->done = true;
        sent->delivered = delivered;
        sent->result = result;
    }
    sent->sender->cv.notify_all();
}

// Runs a message sent by another thread on this (the owner) thread.
void HandleSent(const std::shared_ptr<SentMessage>& sent)
{
    WindowEntry entry;
    if (!FindWindow(sent->msg.hwnd, entry) || entry.owner != CurrentThreadId()) {
        Complete(sent, false, 0);
        return;
    }
    LRESULT result = 0;
    try {
        result = entry.wnd->WindowProc(sent->msg.message, sent->msg.wParam, sent->msg.lParam);
    } catch (...) {
        Complete(sent, true, 0); // never leave the sender waiting
        throw;
    }
    Complete(sent, true, result);
}

// Runs the oldest message another thread sent to this queue, if any, with the
// queue unlocked meanwhile. Returns false when nothing was waiting.
bool HandleNextSent(ThreadQueue& queue, std::unique_lock<std::mutex>& lock)
{
    if (queue.sent.empty())
        return false;
    auto sent = queue.sent.front();
    queue.sent.pop_front();
    lock.unlock();
    HandleSent(sent);
    lock.lock();
    return true;
}

void CloseQueue(const std::shared_ptr<ThreadQueue>& queue)
{
    {
        std::lock_guard lock(registry().mutex);
        auto it = registry().queues.find(queue->threadId);
        if (it != registry().queues.end() && it->second == queue)
            registry().queues.erase(it);
    }
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> sent;
    {
        std::lock_guard lock(queue->mutex);
        queue->closed = true;
        posted.swap(queue->posted);
        sent.swap(queue->sent);
    }
    for (auto& s : sent)
        Complete(s, false, 0);
    for (auto& m : posted)
        if (m.message != WM_QUIT)
            Dropped(m);
}

bool Matches(const MSG& m, HWND hWnd, UINT wMin, UINT wMax)
{
    if (hWnd && m.hwnd != hWnd)
        return false;
    if (m.message == WM_QUIT)
        return true;
    if (wMin == 0 && wMax == 0)
        return true;
    return m.message >= wMin && m.message <= wMax;
}

bool Push(const std::shared_ptr<ThreadQueue>& queue, const MSG& msg)
{
    {
        std::lock_guard lock(queue->mutex);
        if (queue->closed)
            return false;
        queue->posted.push_back(msg);
    }
    queue->cv.notify_all();
    return true;
}

MSG MakeMsg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{};
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

// Takes the next message for GetMessage/PeekMessage, handling sent messages first.
bool NextMessage(LPMSG lpMsg, HWND hWnd, UINT wMin, UINT wMax, bool remove, bool wait)
{
    auto queue = EnsureQueue();
    std::unique_lock lock(queue->mutex);
    for (;;) {
        if (HandleNextSent(*queue, lock))
            continue;
        for (auto it = queue->posted.begin(); it != queue->posted.end(); ++it) {
            if (Matches(*it, hWnd, wMin, wMax)) {
                *lpMsg = *it;
                if (remove)
                    queue->posted.erase(it);
                return true;
            }
        }
        if (!wait)
            return false;
        queue->cv.wait(lock);
    }
}

} // namespace

void AfxSetDroppedMessageHook(AFX_DROPPED_MESSAGE_HOOK hook)
{
    g_droppedHook.store(hook);
}

UINT RegisterWindowMessage(LPCTSTR lpString)
{
    if (!lpString || !*lpString) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard lock(registry().mutex);
    auto [it, inserted] = registry().messages.try_emplace(lpString, registry().nextMessage);
    if (inserted)
        ++registry().nextMessage;
    return it->second;
}

DWORD GetCurrentThreadId()
{
    return CurrentThreadId();
}

BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    auto queue = FindQueue(idThread);
    if (!queue || !Push(queue, MakeMsg(nullptr, Msg, wParam, lParam))) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return TRUE;
}

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd) {
        EnsureQueue();
        return PostThreadMessage(CurrentThreadId(), Msg, wParam, lParam);
    }
    WindowEntry entry;
    std::shared_ptr<ThreadQueue> queue;
    if (!FindWindow(hWnd, entry) || !(queue = FindQueue(entry.owner)) ||
        !Push(queue, MakeMsg(hWnd, Msg, wParam, lParam))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    WindowEntry entry;
    if (!FindWindow(hWnd, entry)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (entry.owner == CurrentThreadId())
        return entry.wnd->WindowProc(Msg, wParam, lParam);

    auto target = FindQueue(entry.owner);
    auto me = EnsureQueue();
    auto sent = std::make_shared<SentMessage>();
    sent->msg = MakeMsg(hWnd, Msg, wParam, lParam);
    sent->sender = me;
    bool queued = false;
    if (target) {
        std::lock_guard lock(target->mutex);
        if (!target->closed) {
            target->sent.push_back(sent);
            queued = true;
        }
    }
    if (!queued) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    target->cv.notify_all();

    // Wait for the answer, handling what other threads send to us meanwhile, so that
    // call-backs into this thread cannot deadlock.
    std::unique_lock lock(me->mutex);
    while (!sent->done) {
        if (!HandleNextSent(*me, lock))
            me->cv.wait(lock);
    }
    if (!sent->delivered) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return sent->result;
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    NextMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true, true);
    return lpMsg->message != WM_QUIT;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    return NextMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0, false);
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (!lpMsg || !lpMsg->hwnd)
        return 0;
    WindowEntry entry;
    if (!FindWindow(lpMsg->hwnd, entry) || entry.owner != CurrentThreadId()) {
        Dropped(*lpMsg);
        return 0;
    }
    return entry.wnd->WindowProc(lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

void PostQuitMessage(int nExitCode)
{
    auto queue = EnsureQueue();
    Push(queue, MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(nExitCode), 0));
}

BOOL IsWindow(HWND hWnd)
{
    WindowEntry entry;
    return FindWindow(hWnd, entry) ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId)
{
    WindowEntry entry;
    if (!FindWindow(hWnd, entry)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (lpdwProcessId)
        *lpdwProcessId = static_cast<DWORD>(::getpid());
    return entry.owner;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, void*, void*, void*)
{
    std::lock_guard lock(registry().mutex);
    return registry().classNames.insert("Afx:" + std::to_string(nClassStyle)).first->c_str();
}

// ---- Command targets -----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, nullptr, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsgMap(UINT nKind, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            UINT number = e->pnRegistered ? *e->pnRegistered : e->nMessage;
            if (e->nKind == nKind && number != 0 && number == message) {
                LRESULT result = (this->*(e->pfn))(wParam, lParam);
                if (pResult)
                    *pResult = result;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// ---- Windows -------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

CWnd::CWnd()
    : m_hWnd(nullptr)
{ }

CWnd::~CWnd()
{
    // Never leave a handle that points at a freed object.
    if (m_hWnd) {
        std::lock_guard lock(registry().mutex);
        registry().windows.erase(HandleToId(m_hWnd));
        m_hWnd = nullptr;
    }
}

BOOL CWnd::CreateEx(DWORD, LPCTSTR, LPCTSTR lpszWindowName, DWORD, int, int, int, int, HWND, HMENU, LPVOID)
{
    if (m_hWnd) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    EnsureQueue();
    DWORD id = g_nextWindowId.fetch_add(1);
    {
        std::lock_guard lock(registry().mutex);
        registry().windows[id] = WindowEntry{CurrentThreadId(), this};
    }
    m_strWindowName = lpszWindowName;
    m_hWnd = IdToHandle(id);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    WindowEntry entry;
    if (!FindWindow(m_hWnd, entry)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (entry.owner != CurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    WindowProc(WM_DESTROY, 0, 0);
    {
        std::lock_guard lock(registry().mutex);
        registry().windows.erase(HandleToId(m_hWnd));
    }
    m_hWnd = nullptr;
    PostNcDestroy();
    return TRUE;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    WindowEntry entry;
    return FindWindow(hWnd, entry) ? entry.wnd : nullptr;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return OnCmdMsgMap(0, message, wParam, lParam, pResult);
}
LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}

// ---- Threads -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : CWinThread(nullptr, nullptr)
{ }

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_bAutoDelete(TRUE)
    , m_hThread(nullptr)
    , m_nThreadID(0)
    , m_pMainWnd(nullptr)
    , m_msgCur{}
    , m_pfnThreadProc(pfnThreadProc)
    , m_pThreadParams(pParam)
    , m_nPriority(THREAD_PRIORITY_NORMAL)
{ }

CWinThread::~CWinThread()
{
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT, LPSECURITY_ATTRIBUTES)
{
    if (m_thread.joinable())
        return FALSE;
    m_nThreadID = AllocateThreadId();
    m_started = std::make_unique<afx_detail::Signal>(true, false);
    m_ended = std::make_unique<afx_detail::Signal>(true, false);
    m_hThread = static_cast<afx_detail::Waitable*>(m_ended.get());
    try {
        m_thread = std::thread([this] { ThreadMain(); });
    } catch (const std::system_error&) {
        m_hThread = nullptr;
        m_nThreadID = 0;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    // The new thread waits for this signal, so it never sees m_thread half-assigned.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        m_started->Set();
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    if (!m_started)
        return static_cast<DWORD>(-1);
    m_started->Set();
    return 1;
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    m_nPriority = nPriority;
    if (AfxGetThread() == this)
        ApplyPriority();
    return TRUE;
}

// Best effort: raising a thread above normal needs privileges Linux rarely grants.
void CWinThread::ApplyPriority()
{
    if (m_nPriority != THREAD_PRIORITY_NORMAL)
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), -m_nPriority);
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
}

void CWinThread::ThreadMain()
{
    t_state.id = m_nThreadID;
    t_state.thread = this;
    m_started->Wait(INFINITE);
    ApplyPriority();
    if (m_pfnThreadProc) {
        m_pfnThreadProc(m_pThreadParams);
    } else if (!InitInstance()) {
        ExitInstance();
    } else {
        Run();
    }
    if (t_state.queue) {
        CloseQueue(t_state.queue);
        t_state.queue.reset();
    }
    t_state.thread = nullptr;
    if (m_bAutoDelete) {
        m_thread.detach();
        m_ended->Set();
        delete this;
    } else {
        m_ended->Set(); // the owner may free this object from now on
    }
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    for (;;) {
        if (!PumpMessage())
            return ExitInstance();
    }
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur))
        ::DispatchMessage(&m_msgCur);
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd)
        return FALSE;
    LRESULT result;
    if (!OnCmdMsgMap(1, pMsg->message, pMsg->wParam, pMsg->lParam, &result))
        Dropped(*pMsg);
    return TRUE;
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

CWinThread* AfxGetThread()
{
    return t_state.thread;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pThreadClass || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    CWinThread* thread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (!thread)
        return nullptr;
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    CWinThread* thread = new CWinThread(pfnThreadProc, pParam);
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}
