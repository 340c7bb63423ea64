// The window-message transport: reading in pieces, the registered message, and the four
// ways of writing; the sink window.
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace EasySoap;
using quillon_test::ReceiverThread;

namespace {

std::string ReadAll(CSOAPWinMSGTransport& transport, size_t piece, std::vector<size_t>* sizes = nullptr)
{
    std::string out;
    std::vector<char> buffer(piece);
    for (size_t n; (n = transport.Read(buffer.data(), piece)) != 0;) {
        out.append(buffer.data(), n);
        if (sizes)
            sizes->push_back(n);
    }
    return out;
}

// A thread whose message map takes the SOAP message as a thread message.
class EnvelopeThread : public CWinThread {
public:
    BOOL InitInstance() override { return TRUE; }
    LRESULT OnSOAP(WPARAM wParam, LPARAM lParam)
    {
        CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam));
        std::lock_guard lock(mutex);
        texts.push_back(ReadAll(transport, 64));
        lParams.push_back(lParam);
        cv.notify_all();
        return 1;
    }
    bool WaitFor(size_t n)
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, quillon_test::kPatience, [&] { return texts.size() >= n; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> texts;
    std::vector<LPARAM> lParams;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EnvelopeThread, CWinThread)
ON_REGISTERED_THREAD_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
END_MESSAGE_MAP()

// Started, with its queue in place, and stopped and freed at the end of the test.
struct RunningThread {
    RunningThread()
    {
        thread->m_bAutoDelete = FALSE;
        thread->CreateThread();
        // The queue exists once the thread has peeked; until then posts fail with 1444.
        while (!::PostThreadMessage(thread->m_nThreadID, WM_NULL, 0, 0))
            std::this_thread::yield();
    }
    ~RunningThread()
    {
        thread->PostThreadMessage(WM_QUIT, 0, 0);
        ::WaitForSingleObject(thread->m_hThread, INFINITE);
        delete thread;
    }
    EnvelopeThread* thread = new EnvelopeThread;
};

std::string WriteError(CSOAPWinMSGTransport& transport)
{
    try {
        transport.Write(SOAPMethod(), "<x/>", 4);
    } catch (const CCorvaneException& e) {
        return e.what();
    }
    return "(written)";
}

} // namespace

TEST(WinMSGTransport, ReadsTheTextInPiecesAndThenNothing)
{
    const std::string text = "<E:Envelope>0123456789</E:Envelope>";
    for (size_t piece : {text.size(), size_t{1}, size_t{4}, text.size() + 10}) {
        CSOAPWinMSGTransport transport(::SysAllocString(text.c_str()));
        std::vector<size_t> sizes;
        EXPECT_EQ(ReadAll(transport, piece, &sizes), text) << piece;
        EXPECT_EQ(sizes.front(), std::min(piece, text.size()));
        char c;
        EXPECT_EQ(transport.Read(&c, 1), 0u);
    }
    // A NUL inside the text ends what can be read.
    CSOAPWinMSGTransport cut(::SysAllocStringByteLen("ab\0cd", 5));
    EXPECT_EQ(ReadAll(cut, 16), "ab");
    EXPECT_STREQ(cut.GetCharset(), "UTF-8");
    EXPECT_STREQ(cut.GetContentType(), "text/xml");
}

TEST(WinMSGTransport, TheMessageIsRegisteredOnceUnderItsName)
{
    UINT a = ::RegisterWindowMessage("urn:ferrule:soap-methods");
    UINT b = ::RegisterWindowMessage("urn:ferrule:soap-methods");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, CSOAPWinMSGTransport::wm_SOAPMessage);
    EXPECT_GE(a, 0xC000u);
    EXPECT_NE(::RegisterWindowMessage("urn:other"), a);
}

TEST(WinMSGTransport, WritesToAThreadAsAThreadMessage)
{
    RunningThread running;
    CSOAPWinMSGTransport transport(running.thread->m_nThreadID);
    EXPECT_EQ(transport.Write(SOAPMethod(), "<a>\xC3\xA9</a>tail", 9), 9u); // only the given length goes
    ASSERT_TRUE(running.thread->WaitFor(1));
    EXPECT_EQ(running.thread->texts[0], "<a>\xC3\xA9</a>");
}

TEST(WinMSGTransport, FailuresOfEachRoad)
{
    ReceiverThread receiver;
    HWND gone;
    {
        CWnd wnd;
        wnd.CreateEx(0, AfxRegisterWndClass(0), "gone", 0, 0, 0, 0, 0, nullptr, nullptr);
        gone = wnd.GetSafeHwnd();
    }
    CSOAPWinMSGTransport noThread(DWORD{0x7FFFFFF0});
    CSOAPWinMSGTransport noWindow(nullptr, false);
    CSOAPWinMSGTransport postToGone(gone, false);
    CSOAPWinMSGTransport sendToGone(gone, true);
    // Each failed write frees the text it made; the leak checker would see it otherwise.
    EXPECT_EQ(WriteError(noThread), "Win32 Error (1444) \"Invalid thread identifier.\"");
    EXPECT_EQ(WriteError(noWindow), "CSOAPWinMSGTransport not properly initialized to perform a Write operation");
    EXPECT_EQ(WriteError(postToGone), "Win32 Error (1400) \"Invalid window handle.\"");
    EXPECT_EQ(WriteError(sendToGone), "Win32 Error (1400) \"Invalid window handle.\"");
}

TEST(WinMSGTransport, BlockingWriteReadsBackTheAnswerOrAnEmptyOne)
{
    ReceiverThread receiver;
    SOAPEnvelope request;
    request.GetBody().SetMethod(quillon_test::TextMethod("Ask", "hello"));

    SOAPProxy answered(new CSOAPWinMSGTransport(receiver.Window()->GetSafeHwnd(), true), true);
    const SOAPResponse& answer = answered.Execute(request);
    EXPECT_STREQ(answer.GetBody().GetMethod().GetName().GetName().Str(), "AskResponse");
    EXPECT_STREQ(answer.GetBody().GetMethod().GetParameter("echo").GetString().Str(), "hello");

    receiver.Window()->onMessage = [](const SOAPEnvelope&, SOAPResponse* response) {
        response->Reset(); // this receiver does not answer
    };
    SOAPProxy silent(new CSOAPWinMSGTransport(receiver.Window()->GetSafeHwnd(), true), true);
    EXPECT_TRUE(silent.Execute(request).GetBody().GetMethod().GetName().GetName().IsEmpty());
    ASSERT_EQ(receiver.Deliveries().size(), 2u);
    EXPECT_TRUE(receiver.Deliveries()[0].blocking);
}

TEST(WndSOAPSink, PassesMessagesToItsThreadWithLParamZero)
{
    RunningThread running;
    ReceiverThread owner;
    std::unique_ptr<CWndSOAPSink> sink;
    owner.RunOnThread([&] {
        sink = std::make_unique<CWndSOAPSink>();
        ASSERT_TRUE(sink->Create(running.thread));
    });
    SOAPResponse response;
    EXPECT_EQ(::SendMessage(sink->GetSafeHwnd(), CSOAPWinMSGTransport::wm_SOAPMessage,
                            reinterpret_cast<WPARAM>(::SysAllocString("<sent/>")), reinterpret_cast<LPARAM>(&response)),
              1);
    EXPECT_TRUE(::PostMessage(sink->GetSafeHwnd(), CSOAPWinMSGTransport::wm_SOAPMessage,
                              reinterpret_cast<WPARAM>(::SysAllocString("<posted/>")), 0));
    ASSERT_TRUE(running.thread->WaitFor(2));
    EXPECT_EQ(running.thread->texts, (std::vector<std::string>{"<sent/>", "<posted/>"}));
    EXPECT_EQ(running.thread->lParams, (std::vector<LPARAM>{0, 0}));
    EXPECT_EQ(sink->GetWindowText(), "SOAP Message Sink");
    owner.RunOnThread([&] { sink.reset(); });
}
