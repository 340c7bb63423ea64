// The class-library layer: windows owned by threads, posted and sent messages across
// threads, dynamically created threads, events and the last error.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

constexpr UINT WM_ASK = WM_USER + 1;
constexpr UINT WM_CALLBACK = WM_USER + 2;

// Answers WM_ASK by sending WM_CALLBACK to the window in wParam and adding one.
class AskWnd : public CWnd {
public:
    LRESULT OnAsk(WPARAM wParam, LPARAM lParam)
    {
        LRESULT back = wParam ? ::SendMessage(reinterpret_cast<HWND>(wParam), WM_CALLBACK, 0, lParam) : lParam;
        return back + 1;
    }
    LRESULT OnCallback(WPARAM, LPARAM lParam)
    {
        handledOn = ::GetCurrentThreadId();
        return lParam * 10;
    }
    DWORD handledOn = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AskWnd, CWnd)
ON_MESSAGE(WM_ASK, OnAsk)
ON_MESSAGE(WM_CALLBACK, OnCallback)
END_MESSAGE_MAP()

// Records its life cycle; a thread message ends it with a given code.
class LifeThread : public CWinThread {
    DECLARE_DYNCREATE(LifeThread)
public:
    BOOL InitInstance() override
    {
        Log("init");
        return TRUE;
    }
    int ExitInstance() override
    {
        Log("exit");
        return CWinThread::ExitInstance();
    }
    LRESULT OnStop(WPARAM wParam, LPARAM)
    {
        Log("stop");
        ::PostQuitMessage(static_cast<int>(wParam));
        return 0;
    }
    static void Log(const char* what)
    {
        std::lock_guard lock(mutex);
        log.emplace_back(what);
    }
    static std::mutex mutex;
    static std::vector<std::string> log;
    DECLARE_MESSAGE_MAP()
};

std::mutex LifeThread::mutex;
std::vector<std::string> LifeThread::log;
IMPLEMENT_DYNCREATE(LifeThread, CWinThread)
BEGIN_MESSAGE_MAP(LifeThread, CWinThread)
ON_THREAD_MESSAGE(WM_APP + 5, OnStop)
END_MESSAGE_MAP()

} // namespace

TEST(MfcMessages, SendAcrossThreadsWaitsAndServesCallsBackIntoTheWaitingThread)
{
    AskWnd here; // owned by the test thread, which only waits inside SendMessage
    ASSERT_TRUE(here.CreateEx(0, AfxRegisterWndClass(0), "here", 0, 0, 0, 0, 0, nullptr, nullptr));
    std::unique_ptr<AskWnd> there;
    quillon_test::ReceiverThread owner;
    owner.RunOnThread([&] {
        there = std::make_unique<AskWnd>();
        there->CreateEx(0, AfxRegisterWndClass(0), "there", 0, 0, 0, 0, 0, nullptr, nullptr);
    });

    EXPECT_EQ(::SendMessage(there->GetSafeHwnd(), WM_ASK, reinterpret_cast<WPARAM>(here.GetSafeHwnd()), 4), 41);
    EXPECT_EQ(here.handledOn, ::GetCurrentThreadId());
    EXPECT_EQ(there->SendMessage(WM_ASK, 0, 6), 7);
    DWORD process = 0;
    EXPECT_EQ(::GetWindowThreadProcessId(there->GetSafeHwnd(), &process), owner.ThreadId());
    EXPECT_EQ(there->DestroyWindow(), FALSE); // only its own thread may destroy it
    EXPECT_EQ(::GetLastError(), ERROR_ACCESS_DENIED);
    owner.RunOnThread([&] { there.reset(); });
}

TEST(MfcMessages, UnknownTargetsSetWin32LastErrors)
{
    ::SetLastError(0);
    EXPECT_FALSE(::PostThreadMessage(0x7FFFFFF0, WM_USER, 0, 0));
    EXPECT_EQ(::GetLastError(), ERROR_INVALID_THREAD_ID);
    HWND gone;
    {
        CWnd wnd;
        wnd.CreateEx(0, AfxRegisterWndClass(0), "gone", 0, 0, 0, 0, 0, nullptr, nullptr);
        gone = wnd.GetSafeHwnd();
        EXPECT_TRUE(::IsWindow(gone));
    }
    EXPECT_FALSE(::IsWindow(gone));
    EXPECT_FALSE(::PostMessage(gone, WM_USER, 0, 0));
    EXPECT_EQ(::GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    ::SetLastError(0);
    EXPECT_EQ(::SendMessage(gone, WM_USER, 0, 0), 0);
    EXPECT_EQ(::GetLastError(), ERROR_INVALID_WINDOW_HANDLE);

    // Handles are never reused while the process runs.
    CWnd a, b;
    a.CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr);
    b.CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr);
    EXPECT_NE(HandleToId(a.GetSafeHwnd()), 0u);
    EXPECT_GT(HandleToId(b.GetSafeHwnd()), HandleToId(gone));
}

TEST(MfcMessages, APostedTextForAWindowThatWentIsFreed)
{
    CWnd wnd;
    wnd.CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(wnd.PostMessage(EasySoap::CSOAPWinMSGTransport::wm_SOAPMessage,
                                reinterpret_cast<WPARAM>(::SysAllocString("<orphan/>")), 0));
    wnd.DestroyWindow();
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(::DispatchMessage(&msg), 0); // the leak checker sees whether the text was freed
}

TEST(MfcThreads, DynamicCreationRunsInitRunExitAndSignalsItsHandle)
{
    LifeThread::log.clear();
    CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(LifeThread), THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->IsKindOf(RUNTIME_CLASS(CWinThread)));
    EXPECT_STREQ(thread->GetRuntimeClass()->m_lpszClassName, "LifeThread");
    EXPECT_NE(thread->m_nThreadID, 0u);
    EXPECT_FALSE(::PostThreadMessage(thread->m_nThreadID, WM_APP + 5, 3, 0)); // no queue before it runs
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    while (!thread->PostThreadMessage(WM_APP + 5, 3, 0))
        std::this_thread::yield();
    EXPECT_EQ(::WaitForSingleObject(thread->m_hThread, 30000), WAIT_OBJECT_0);
    EXPECT_EQ(LifeThread::log, (std::vector<std::string>{"init", "stop", "exit"}));
    delete thread;
}

TEST(MfcSync, AutoResetEventWakesOneWaiterAndLocksTimeOut)
{
    CEvent event;
    CSingleLock lock(&event);
    EXPECT_FALSE(lock.Lock(10));
    event.SetEvent();
    EXPECT_TRUE(lock.Lock(10));
    EXPECT_FALSE(lock.Lock(10)); // consumed by the one waiter

    CEvent manual(FALSE, TRUE);
    manual.SetEvent();
    EXPECT_EQ(::WaitForSingleObject(manual.m_hObject, 0), WAIT_OBJECT_0);
    EXPECT_EQ(::WaitForSingleObject(manual.m_hObject, 0), WAIT_OBJECT_0);
    EXPECT_EQ(::WaitForSingleObject(nullptr, 0), WAIT_FAILED);
}

TEST(MfcFiles, ArchiveDirectionIsEnforced)
{
    CMemFile file;
    CArchive store(&file, CArchive::store);
    store.Write("abc", 3);
    try {
        char c;
        store.Read(&c, 1);
        FAIL();
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
    file.Seek(0, CFile::begin);
    CArchive load(&file, CArchive::load);
    char buffer[8] = {};
    EXPECT_EQ(load.Read(buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "abc");
}
