// Posted envelopes routed to one window against a bare mutex-and-condition-variable queue
// that carries the same XML to a thread which parses it with expat; a blocking send's
// round trip against a plain cross-thread SendMessage through the same layer.
#include <quillon/SOAPRouter.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

using namespace EasySoap;

namespace {

constexpr int kBatch = 1000;
constexpr UINT WM_PLAIN = WM_USER + 7;

// A receiving window that follows the router's contract: parses, counts, answers.
class CountingWnd : public CWnd {
public:
    LRESULT OnSOAP(WPARAM wParam, LPARAM lParam)
    {
        CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam));
        SOAPParser parser;
        SOAPEnvelope envelope;
        parser.Parse(envelope, transport);
        if (lParam) {
            auto* response = reinterpret_cast<SOAPResponse*>(lParam);
            response->SetMethod(envelope.GetBody().GetMethod());
            response->GetBody().GetMethod().AddParameter("ok") << true;
        }
        Count();
        return 1;
    }
    LRESULT OnPlain(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }
    // Notified after the lock is released, as the baseline's consumer does: a waiter woken
    // under the lock would block on it at once, two more context switches per envelope.
    void Count()
    {
        {
            std::lock_guard lock(mutex);
            ++handled;
        }
        cv.notify_all();
    }
    void WaitFor(long n)
    {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return handled >= n; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    long handled = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingWnd, CWnd)
ON_REGISTERED_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
ON_MESSAGE(WM_PLAIN, OnPlain)
END_MESSAGE_MAP()

// The window lives on a thread with its own message loop.
class WindowThread {
public:
    WindowThread()
    {
        std::promise<void> ready;
        m_thread = std::thread([&] {
            wnd.CreateEx(0, AfxRegisterWndClass(0), "bench", 0, 0, 0, 0, 0, nullptr, nullptr);
            m_id = ::GetCurrentThreadId();
            ready.set_value();
            MSG msg;
            while (::GetMessage(&msg, nullptr, 0, 0))
                ::DispatchMessage(&msg);
            wnd.DestroyWindow();
        });
        ready.get_future().wait();
    }
    ~WindowThread()
    {
        ::PostThreadMessage(m_id, WM_QUIT, 0, 0);
        m_thread.join();
    }
    CountingWnd wnd;

private:
    std::thread m_thread;
    DWORD m_id = 0;
};

SOAPMethod Sample(const char* name)
{
    SOAPMethod method(name, namespaceURI_SOAPMethods);
    method.AddParameter("device") << "AT29C256";
    method.AddParameter("site") << 3;
    method.AddParameter("passed") << true;
    method.AddParameter("note") << "Programmed & verified <ok>";
    return method;
}

void WaitRegistered(CSOAPRouter& router, const char* name)
{
    for (;;) {
        try {
            router->SendMessage(SOAPMethod(name, namespaceURI_SOAPMethods));
            return;
        } catch (const CCorvaneException&) {
            std::this_thread::yield();
        }
    }
}

void BM_RouterPostToOneWindow(benchmark::State& state)
{
    WindowThread window;
    CSOAPRouter router;
    router->Register("BenchPost", &window.wnd);
    WaitRegistered(router, "BenchPost");
    const SOAPMethod method = Sample("BenchPost");
    long target = window.wnd.handled;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            router->PostMessage(method);
        target += kBatch;
        window.wnd.WaitFor(target); // a batch counts once every envelope was handled
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Baseline: the same XML through a bare queue to a thread that parses it with expat.
void BM_BareQueueExpat(benchmark::State& state)
{
    SOAPEnvelope envelope;
    envelope.GetBody().SetMethod(Sample("BenchPost"));
    XMLComposer composer;
    envelope.WriteSOAPPacket(composer);
    const std::string xml(composer.GetBytes(), composer.GetLength());

    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::string> queue;
    long handled = 0;
    bool stop = false;
    std::thread consumer([&] {
        for (;;) {
            std::string text;
            {
                std::unique_lock lock(mutex);
                cv.wait(lock, [&] { return stop || !queue.empty(); });
                if (queue.empty())
                    return;
                text = std::move(queue.front());
                queue.pop_front();
            }
            XML_Parser parser = XML_ParserCreateNS("UTF-8", '#');
            XML_SetElementHandler(
                parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
            XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
            XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
            XML_ParserFree(parser);
            {
                std::lock_guard lock(mutex);
                ++handled;
            }
            cv.notify_all();
        }
    });
    long target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            {
                std::lock_guard lock(mutex);
                queue.push_back(xml);
            }
            cv.notify_all();
        }
        target += kBatch;
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return handled >= target; });
    }
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    cv.notify_all();
    consumer.join();
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_RouterSendRoundTrip(benchmark::State& state)
{
    WindowThread window;
    CSOAPRouter router;
    router->Register("BenchSend", &window.wnd);
    WaitRegistered(router, "BenchSend");
    const SOAPMethod method = Sample("BenchSend");
    for (auto _ : state)
        benchmark::DoNotOptimize(router->SendMessage(method));
    state.SetItemsProcessed(state.iterations());
}

// Baseline: a plain cross-thread SendMessage to the same kind of window, without SOAP.
void BM_PlainCrossThreadSend(benchmark::State& state)
{
    WindowThread window;
    HWND hWnd = window.wnd.GetSafeHwnd();
    for (auto _ : state)
        benchmark::DoNotOptimize(::SendMessage(hWnd, WM_PLAIN, 1, 0));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_RouterPostToOneWindow)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueueExpat)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouterSendRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCrossThreadSend)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
