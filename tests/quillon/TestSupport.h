// Helpers for the router library's tests: captured message boxes and receiver windows
// on threads of their own.
#pragma once

#include <quillon/Quillon.h>
#include <quillon/SOAPWinMSGTransport.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillon_test {

// Long enough for a loaded machine under a sanitizer; only a failing test waits this long.
constexpr std::chrono::seconds kPatience{30};

// Captures every message box of the library while it lives.
class ReportCapture {
public:
    ReportCapture();
    ~ReportCapture();
    std::vector<std::string> Texts() const;
    std::vector<UINT> Types() const;
    // Waits until at least n boxes were reported; false on time-out.
    bool WaitForCount(size_t n) const;

private:
    static int Hook(const char* text, UINT nType, void* context);
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<std::string> m_texts;
    std::vector<UINT> m_types;
};

// What a receiver window got.
struct Delivery {
    std::string method;
    std::string text; // the "text" parameter, if any
    bool blocking;    // lParam carried a response
    HWND window;
    DWORD thread;
};

// A window that follows the receiving-window contract: builds the transport from wParam,
// parses the envelope, records it, and answers a blocking message with
// "<method>Response" carrying "echo" = the "text" parameter.
class RecordingWnd : public CWnd {
public:
    // Runs on the window's thread for every message; may replace the answer.
    std::function<void(const EasySoap::SOAPEnvelope&, EasySoap::SOAPResponse*)> onMessage;
    std::function<void(const Delivery&)> sink;
    LRESULT OnSOAP(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};

// A thread with its own message loop and one or more recording windows.
class ReceiverThread {
public:
    explicit ReceiverThread(int windows = 1);
    ~ReceiverThread();
    ReceiverThread(const ReceiverThread&) = delete;
    ReceiverThread& operator=(const ReceiverThread&) = delete;

    RecordingWnd* Window(int i = 0) { return m_windows.at(static_cast<size_t>(i)).get(); }
    DWORD ThreadId() const { return m_threadId; }
    std::vector<Delivery> Deliveries() const;
    bool WaitForCount(size_t n) const;
    // Runs fn on the receiver thread and waits for it.
    void RunOnThread(std::function<void()> fn);

private:
    void Main(int windows);
    std::thread m_thread;
    DWORD m_threadId = 0;
    std::vector<std::unique_ptr<RecordingWnd>> m_windows;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<Delivery> m_deliveries;
    bool m_ready = false;
};

// A method in the methods namespace with a "text" parameter.
EasySoap::SOAPMethod TextMethod(const char* name, const std::string& text);

std::string ComposeEnvelope(const EasySoap::SOAPEnvelope& envelope);

} // namespace quillon_test
