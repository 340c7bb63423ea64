#include "TestSupport.h"

using namespace EasySoap;

namespace quillon_test {

ReportCapture::ReportCapture()
{
    AfxSetReportHook(&ReportCapture::Hook, this);
}
ReportCapture::~ReportCapture()
{
    AfxSetReportHook(nullptr, nullptr);
}

int ReportCapture::Hook(const char* text, UINT nType, void* context)
{
    auto* self = static_cast<ReportCapture*>(context);
    {
        std::lock_guard lock(self->m_mutex);
        self->m_texts.emplace_back(text);
        self->m_types.push_back(nType);
    }
    self->m_cv.notify_all();
    return IDOK;
}

std::vector<std::string> ReportCapture::Texts() const
{
    std::lock_guard lock(m_mutex);
    return m_texts;
}

std::vector<UINT> ReportCapture::Types() const
{
    std::lock_guard lock(m_mutex);
    return m_types;
}

bool ReportCapture::WaitForCount(size_t n) const
{
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, kPatience, [&] { return m_texts.size() >= n; });
}

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
ON_REGISTERED_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
END_MESSAGE_MAP()

LRESULT RecordingWnd::OnSOAP(WPARAM wParam, LPARAM lParam)
{
    CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam));
    SOAPParser parser;
    SOAPEnvelope envelope;
    parser.Parse(envelope, transport);
    auto* response = reinterpret_cast<SOAPResponse*>(lParam);
    const SOAPMethod& method = envelope.GetBody().GetMethod();
    const SOAPParameter* text = method.FindParameter("text");
    const SOAPParameter* probe = method.FindParameter("probe");
    std::string textValue = text && text->GetStringRef().Str() ? text->GetStringRef().Str() : "";
    if (response) {
        SOAPMethod& answer = response->GetBody().GetMethod();
        answer.SetName((std::string(method.GetName().GetName().Str()) + "Response").c_str(), namespaceURI_SOAPMethods);
        answer.AddParameter("echo") << textValue.c_str();
    }
    if (!probe) {
        if (onMessage)
            onMessage(envelope, response);
        if (sink)
            sink(Delivery{method.GetName().GetName().Str(), textValue, response != nullptr, m_hWnd,
                          ::GetCurrentThreadId()});
    }
    return 1;
}

ReceiverThread::ReceiverThread(int windows)
{
    m_thread = std::thread([this, windows] { Main(windows); });
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [&] { return m_ready; });
}

ReceiverThread::~ReceiverThread()
{
    ::PostThreadMessage(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

void ReceiverThread::Main(int windows)
{
    for (int i = 0; i < windows; ++i) {
        auto wnd = std::make_unique<RecordingWnd>();
        wnd->CreateEx(0, AfxRegisterWndClass(0), "receiver", 0, 0, 0, 0, 0, nullptr, nullptr);
        wnd->sink = [this](const Delivery& d) {
            {
                std::lock_guard lock(m_mutex);
                m_deliveries.push_back(d);
            }
            m_cv.notify_all();
        };
        m_windows.push_back(std::move(wnd));
    }
    {
        std::lock_guard lock(m_mutex);
        m_threadId = ::GetCurrentThreadId();
        m_ready = true;
    }
    m_cv.notify_all();
    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0)) {
        if (msg.hwnd) {
            ::DispatchMessage(&msg);
        } else if (msg.message == WM_APP) {
            auto* fn = reinterpret_cast<std::function<void()>*>(msg.wParam);
            (*fn)();
            auto* done = reinterpret_cast<std::promise<void>*>(msg.lParam);
            done->set_value();
        }
    }
    for (auto& wnd : m_windows)
        wnd->DestroyWindow();
}

void ReceiverThread::RunOnThread(std::function<void()> fn)
{
    std::promise<void> done;
    ::PostThreadMessage(m_threadId, WM_APP, reinterpret_cast<WPARAM>(&fn), reinterpret_cast<LPARAM>(&done));
    done.get_future().wait();
}

std::vector<Delivery> ReceiverThread::Deliveries() const
{
    std::lock_guard lock(m_mutex);
    return m_deliveries;
}

bool ReceiverThread::WaitForCount(size_t n) const
{
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, kPatience, [&] { return m_deliveries.size() >= n; });
}

SOAPMethod TextMethod(const char* name, const std::string& text)
{
    SOAPMethod method(name, namespaceURI_SOAPMethods);
    method.AddParameter("text") << text.c_str();
    return method;
}

std::string ComposeEnvelope(const SOAPEnvelope& envelope)
{
    XMLComposer composer;
    envelope.WriteSOAPPacket(composer);
    return std::string(composer.GetBytes(), composer.GetLength());
}

} // namespace quillon_test
