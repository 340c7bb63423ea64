// The router: registration, posting and sending, routing order, the singleton's life and
// the router thread's reports.
#include "RouterSupport.h"

#include <quillon/SOAPRouterThread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <tuple>

using namespace EasySoap;
using namespace quillon_test;

namespace {

std::string SendError(CSOAPRouter& router, const SOAPMethod& method)
{
    try {
        router->SendMessage(method);
    } catch (const CCorvaneException& e) {
        return e.what();
    }
    return "(answered)";
}

// Waits until the receiver got a message with this text; all that was routed to it
// before has arrived by then.
bool WaitForText(const ReceiverThread& receiver, const std::string& text)
{
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (size_t n = 1; std::chrono::steady_clock::now() < deadline; ++n) {
        if (!receiver.WaitForCount(n))
            return false;
        for (const Delivery& d : receiver.Deliveries())
            if (d.text == text)
                return true;
    }
    return false;
}

SOAPMethod Registration(const char* type, const char* method, const std::function<void(SOAPParameter&)>& last)
{
    SOAPMethod registration("RegisterSOAPReceiver", namespaceURI_SOAPMethods);
    SOAPParameter& receiver = registration.AddParameter("Receiver");
    receiver.SetType("SOAPReceiver", namespaceURI_SOAPTypes);
    receiver.AddParameter("Type") << type;
    receiver.AddParameter("Method") << method;
    last(receiver);
    return registration;
}

} // namespace

TEST(Router, PostToNobodyDeliversNothingAndSendToNobodyThrows)
{
    ReportCapture capture;
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Known", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Known"));
    router->PostMessage(TextMethod("Nobody", "lost"));
    router->PostMessage(TextMethod("Known", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    ASSERT_EQ(receiver.Deliveries().size(), 1u);
    EXPECT_EQ(receiver.Deliveries()[0].method, "Known");
    EXPECT_EQ(SendError(router, TextMethod("Nobody", "x")), "No receivers registered for 'Nobody'.");
    EXPECT_TRUE(capture.Texts().empty());
}

TEST(Router, RegisteringAWindowTwiceKeepsOneEntryPerMethod)
{
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Twice", receiver.Window());
    router->Register("Twice", receiver.Window());
    router->Register("Other", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Other"));
    router->PostMessage(TextMethod("Twice", "t"));
    router->PostMessage(TextMethod("Other", "o"));
    router->PostMessage(TextMethod("Other", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    std::vector<std::string> got;
    for (const Delivery& d : receiver.Deliveries())
        got.push_back(d.method + ":" + d.text);
    EXPECT_EQ(got, (std::vector<std::string>{"Twice:t", "Other:o", "Other:sync"}));
    EXPECT_EQ(router->SendMessage(TextMethod("Twice", "s")).GetParameter("echo").GetString(), "s");
}

TEST(Router, TwoWindowsGetAPostInRegistrationOrderAndASendReachesNeither)
{
    ReceiverThread receiver(2);
    CSOAPRouter router;
    router->Register("Both", receiver.Window(1));
    router->Register("Both", receiver.Window(0));
    router->Register("SyncBoth", receiver.Window(0));
    ASSERT_TRUE(WaitUntilRegistered(router, "SyncBoth"));
    router->PostMessage(TextMethod("Both", "p"));
    ASSERT_TRUE(receiver.WaitForCount(2));
    auto d = receiver.Deliveries();
    EXPECT_EQ(d[0].window, receiver.Window(1)->GetSafeHwnd());
    EXPECT_EQ(d[1].window, receiver.Window(0)->GetSafeHwnd());
    EXPECT_FALSE(d[0].blocking);

    EXPECT_EQ(SendError(router, TextMethod("Both", "s")), "Too many routes for blocking message ')Both'.");
    router->PostMessage(TextMethod("SyncBoth", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    EXPECT_EQ(receiver.Deliveries().size(), 3u);
}

TEST(Router, ASendReturnsTheWindowsAnswerAndCarriesTheRoutingHeaders)
{
    ReceiverThread receiver;
    std::vector<std::string> headers;
    receiver.Window()->onMessage = [&](const SOAPEnvelope& envelope, SOAPResponse*) {
        const SOAPHeader& h = envelope.GetHeader();
        headers.push_back(std::string(h.GetHeader(SOAPQName("Method", namespaceURI_SOAPTypes)).GetString().Str()) +
                          "/" + h.GetHeader(SOAPQName("Blocking", namespaceURI_SOAPTypes)).GetString().Str());
    };
    CSOAPRouter router;
    router->Register("Echo", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Echo"));

    SOAPMethod answer = router->SendMessage(TextMethod("Echo", "ping"));
    EXPECT_TRUE(answer.GetName() == SOAPQName("EchoResponse", namespaceURI_SOAPMethods));
    EXPECT_STREQ(answer.GetParameter("echo").GetString().Str(), "ping");

    SOAPParameter text;
    text.SetName("text");
    text << "pong";
    EXPECT_STREQ(router->SendMessage("Echo", text).GetParameter("echo").GetString().Str(), "pong");
    router->PostMessage("Echo", text);
    ASSERT_TRUE(receiver.WaitForCount(3));
    receiver.RunOnThread([] {}); // the handler has finished with headers
    EXPECT_EQ(headers, (std::vector<std::string>{"Echo/true", "Echo/true", "Echo/false"}));
}

namespace {
// Records the texts it receives as they arrive; answers nothing.
class TextWnd : public CWnd {
public:
    LRESULT OnSOAP(WPARAM wParam, LPARAM)
    {
        CSOAPWinMSGTransport transport(reinterpret_cast<BSTR>(wParam));
        std::string text;
        char buffer[64];
        for (size_t n; (n = transport.Read(buffer, sizeof buffer)) != 0;)
            text.append(buffer, n);
        std::lock_guard lock(mutex);
        texts.push_back(text);
        cv.notify_all();
        return 1;
    }
    std::vector<std::string> WaitFor(size_t n)
    {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, kPatience, [&] { return texts.size() >= n; });
        return texts;
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> texts;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TextWnd, CWnd)
ON_REGISTERED_MESSAGE(CSOAPWinMSGTransport::wm_SOAPMessage, OnSOAP)
END_MESSAGE_MAP()

SOAPEnvelope RoutedEnvelope(const SOAPMethod& method, bool blocking)
{
    SOAPEnvelope envelope;
    envelope.GetBody().SetMethod(method);
    SOAPParameter& name = envelope.GetHeader().AddHeader(SOAPQName("Method", namespaceURI_SOAPTypes));
    name << method.GetName().GetName();
    name.SetType(XMLSchema2001::string);
    SOAPParameter& flag = envelope.GetHeader().AddHeader(SOAPQName("Blocking", namespaceURI_SOAPTypes));
    flag << blocking;
    flag.SetType(XMLSchema2001::boolean);
    return envelope;
}
} // namespace

// A window gets the method in the envelope with the routing headers, composed once by the
// sender: the router thread hands a posted text on as it came.
TEST(Router, WindowsGetTheRoutedEnvelopeAsTheSenderComposedIt)
{
    ReceiverThread owner;
    TextWnd wnd;
    owner.RunOnThread([&] { wnd.CreateEx(0, AfxRegisterWndClass(0), "texts", 0, 0, 0, 0, 0, nullptr, nullptr); });
    CSOAPRouter router;
    router->Register("Texts", &wnd);
    SOAPMethod method = TextMethod("Texts", "a & <b>");
    method.AddParameter("count") << 3;
    SOAPEnvelope own = RoutedEnvelope(method, false);
    own.GetHeader().AddHeader(SOAPQName("Extra", "urn:extra")) << "kept";

    router->PostMessage(method);
    router->PostMessage(own);
    router->PostMessage("Texts", method.GetParameter("text"));
    auto texts = wnd.WaitFor(3);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], ComposeEnvelope(RoutedEnvelope(method, false)));
    EXPECT_EQ(texts[1], ComposeEnvelope(own));
    SOAPMethod short_("Texts", namespaceURI_SOAPMethods);
    short_.AddParameter(method.GetParameter("text"));
    EXPECT_EQ(texts[2], ComposeEnvelope(RoutedEnvelope(short_, false)));
    try {
        router->SendMessage(method); // the window answers nothing: the sender gets an empty method
    } catch (...) {
        ADD_FAILURE();
    }
    texts = wnd.WaitFor(4);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], ComposeEnvelope(RoutedEnvelope(method, true)));

    // A method without a name is routed under "" with a nil name header.
    router->Register("", &wnd);
    router->PostMessage(SOAPMethod());
    texts = wnd.WaitFor(5);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[4], ComposeEnvelope(RoutedEnvelope(SOAPMethod(), false)));

    // A text composed elsewhere, in its own style, arrives as it was posted.
    const std::string foreign = "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                                "  <env:Header><t:Method xmlns:t=\"urn:ferrule:soap-types\">Texts</t:Method>"
                                "<t:Blocking xmlns:t=\"urn:ferrule:soap-types\">0</t:Blocking></env:Header>\n"
                                "  <env:Body><Texts><!-- kept --><text>as written</text></Texts></env:Body>\n"
                                "</env:Envelope>";
    ASSERT_TRUE(::PostThreadMessage(router->GetRouterThreadID(), CSOAPWinMSGTransport::wm_SOAPMessage,
                                    reinterpret_cast<WPARAM>(::SysAllocString(foreign.c_str())), 0));
    texts = wnd.WaitFor(6);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[5], foreign);
    owner.RunOnThread([&] { wnd.DestroyWindow(); });
}

// Whatever shape a method has, posted or sent, its window gets the text the composer writes
// for its routed envelope: prefixes reused, numbered and going out of scope as the composer
// handles them, every escaped character, empty elements.
TEST(Router, RoutedTextsMatchTheComposerForEveryShapeOfMethod)
{
    using Build = std::function<void(SOAPMethod&)>;
    const std::vector<std::tuple<const char*, const char*, const char*, Build>> cases = {
        {"Typed", namespaceURI_SOAPMethods, "typed values and escaped texts",
         [](SOAPMethod& m) {
             m.AddParameter("text") << "a & <b> \"c\" 'd'\t\r\n";
             m.AddParameter("count") << -42;
             m.AddParameter("flag") << false;
             m.AddParameter("none") << static_cast<const char*>(nullptr);
             m.AddParameter("empty") << "";
         }},
        {"No-Namespace.1", nullptr, "a method and parameters in no namespace",
         [](SOAPMethod& m) { m.AddParameter("plain").AddParameter("inner") << 1; }},
        {"InEnvelope", SOAPEnv::base, "a method in the envelope's namespace takes its prefix",
         [](SOAPMethod& m) { m.AddParameter("p", SOAPEnv::base) << "x"; }},
        {"Nested", "urn:nested", "namespaces declared, reused and out of scope again",
         [](SOAPMethod& m) {
             SOAPParameter& outer = m.AddParameter("outer", "urn:outer");
             outer.SetType("Pair", "urn:types");
             outer.AddAttribute(SOAPQName("q", "urn:attrs")) = SOAPQName("v", "urn:values");
             outer.AddAttribute(SOAPQName("same", "urn:outer")) = SOAPQName("w", "urn:nested");
             outer.AddAttribute(SOAPQName("plain")) = "1.5 & <2> 'x' \"y\"";
             outer.AddParameter("first", "urn:outer") << 1;
             outer.AddParameter("second", "urn:types") << "t";
             outer.AddParameter("third", "") << 3;
             m.AddParameter("again", "urn:outer") << "declared anew";
             m.AddParameter("routing", namespaceURI_SOAPTypes).SetType("Kind", namespaceURI_SOAPTypes);
             m.AddParameter("escapedNs", "urn:a&b<c>") << 1;
         }},
        {"Hollow", namespaceURI_SOAPMethods, "empty structs close at once",
         [](SOAPMethod& m) {
             m.AddParameter("hollow").SetIsStruct();
             SOAPParameter& typed = m.AddParameter("typedHollow");
             typed.SetType("Empty", "urn:types");
             typed.SetIsStruct();
         }},
        {"Nothing", namespaceURI_SOAPMethods, "a method without parameters", [](SOAPMethod&) {}},
        {"Accent", namespaceURI_SOAPMethods, "text beyond ASCII (read on the router thread)",
         [](SOAPMethod& m) { m.AddParameter("t") << "caf\xC3\xA9"; }},
        {"Colon", namespaceURI_SOAPMethods, "an attribute text with a colon (read on the router thread)",
         [](SOAPMethod& m) { m.AddParameter("t").AddAttribute(SOAPQName("a")) = "E:Body"; }},
        {"XmlLang", namespaceURI_SOAPMethods, "an attribute in the xml namespace (read on the router thread)",
         [](SOAPMethod& m) {
             m.AddParameter("t").AddAttribute(SOAPQName("lang", "http://www.w3.org/XML/1998/namespace")) = "en";
         }},
    };
    ReceiverThread owner;
    TextWnd wnd;
    owner.RunOnThread([&] { wnd.CreateEx(0, AfxRegisterWndClass(0), "shapes", 0, 0, 0, 0, 0, nullptr, nullptr); });
    CSOAPRouter router;
    for (const auto& [name, ns, what, build] : cases)
        router->Register(name, &wnd);
    size_t expected = 0;
    for (const auto& [name, ns, what, build] : cases) {
        SCOPED_TRACE(what);
        SOAPMethod method(name, ns);
        build(method);
        ASSERT_TRUE(WaitUntilRegistered(router, name));
        expected = wnd.WaitFor(0).size();
        router->PostMessage(method);
        wnd.WaitFor(expected + 1);
        router->SendMessage(method);
        auto texts = wnd.WaitFor(expected + 2);
        ASSERT_EQ(texts.size(), expected + 2);
        EXPECT_EQ(texts[expected], ComposeEnvelope(RoutedEnvelope(method, false)));
        EXPECT_EQ(texts[expected + 1], ComposeEnvelope(RoutedEnvelope(method, true)));
    }
    owner.RunOnThread([&] { wnd.DestroyWindow(); });
}

namespace {
std::string Show(const SOAPString& s)
{
    return s.Str() ? "'" + std::string(s.Str()) + "'" : "null";
}
std::string Show(const SOAPQName& q)
{
    return Show(q.GetName()) + "@" + Show(q.GetNamespace());
}
// Everything a parameter holds, null strings told from empty ones.
std::string Dump(const SOAPParameter& p)
{
    std::string out = Show(p.GetName()) + (p.IsStruct() ? " struct" : "") + " = " + Show(p.GetStringRef()) + " [";
    for (SOAPParameter::Attrs::Iterator it = p.GetAttributes().Begin(); it; ++it)
        out += Show(it.Key()) + "=" + Show(it.Item()) + " ";
    out += "] {";
    for (const SOAPParameter* child : p.GetArray())
        out += Dump(*child) + "; ";
    return out + "}";
}
std::string Dump(const SOAPMethod& m)
{
    return Dump(static_cast<const SOAPParameter&>(m)) + " action " + Show(m.GetSoapAction());
}

// What the sender reads of an answer: the answer composed, then parsed back.
std::string AsRead(const SOAPResponse& response)
{
    CSOAPWinMSGTransport transport(::SysAllocString(ComposeEnvelope(response).c_str()));
    SOAPParser parser;
    SOAPResponse read;
    try {
        parser.Parse(read, transport);
        if (read.IsFault())
            throw SOAPFaultException(read.GetBody().GetFault());
    } catch (SOAPException& e) {
        return std::string("SOAPRouter: Error while routing Envelope.\n") + e.What().Str();
    }
    SOAPMethod method;
    method = read.GetBody().GetMethod();
    return Dump(method);
}
} // namespace

TEST(Router, ASenderReadsTheAnswerAsItWouldArriveAsText)
{
    using Fill = std::function<void(SOAPResponse&)>;
    auto answer = [](const char* name, const char* ns) {
        return [=](SOAPResponse& r) { r.GetBody().GetMethod().SetName(name, ns); };
    };
    const std::vector<std::pair<const char*, Fill>> cases = {
        {"typed values",
         [&](SOAPResponse& r) {
             answer("AskResponse", namespaceURI_SOAPMethods)(r);
             SOAPMethod& m = r.GetBody().GetMethod();
             m.AddParameter("text") << "a & <b> \"c\" 'd'\t\r\n";
             m.AddParameter("count") << 42;
             m.AddParameter("flag") << true;
             m.AddParameter("none") << static_cast<const char*>(nullptr);
         }},
        {"structs, namespaces and attributes",
         [&](SOAPResponse& r) {
             answer("Bare", nullptr)(r);
             SOAPMethod& m = r.GetBody().GetMethod();
             m.SetSoapAction("urn:action");
             m.AddAttribute(SOAPQName("dropped")) = "x";
             SOAPParameter& outer = m.AddParameter("outer", "urn:outer");
             outer.SetType("Pair", "urn:types");
             outer.AddAttribute(SOAPQName("plain")) = "1.5 & <2>";
             outer.AddAttribute(SOAPQName("q", "urn:attrs")) = SOAPQName(nullptr, "urn:values");
             outer.AddParameter("first") << 1;
             outer.AddParameter("second", "") << "";
             m.AddParameter("hollow").SetIsStruct();
         }},
        {"no answer", [](SOAPResponse&) {}},
        {"a fault",
         [](SOAPResponse& r) {
             r.GetBody().SetIsFault(true);
             r.GetBody().GetFault().AddParameter("faultstring") << "refused";
         }},
        {"a header",
         [&](SOAPResponse& r) {
             answer("WithHeader", namespaceURI_SOAPMethods)(r);
             r.GetHeader().AddHeader(SOAPQName("h", "urn:h")) << 1;
         }},
        {"text beyond ASCII",
         [&](SOAPResponse& r) {
             answer("Accent", namespaceURI_SOAPMethods)(r);
             r.GetBody().GetMethod().AddParameter("t") << "caf\xC3\xA9";
         }},
        {"an attribute text with a colon",
         [&](SOAPResponse& r) {
             answer("Colon", namespaceURI_SOAPMethods)(r);
             r.GetBody().GetMethod().AddParameter("t").AddAttribute(SOAPQName("a")) = "E:Body";
         }},
        {"a control character",
         [&](SOAPResponse& r) {
             answer("Control", namespaceURI_SOAPMethods)(r);
             r.GetBody().GetMethod().AddParameter("t") << "\x01";
         }},
        {"a name XML refuses",
         [&](SOAPResponse& r) {
             answer("Named", namespaceURI_SOAPMethods)(r);
             r.GetBody().GetMethod().AddParameter("two words") << 1;
         }},
    };
    ReceiverThread receiver;
    SOAPResponse expected;
    Fill fill;
    receiver.Window()->onMessage = [&](const SOAPEnvelope&, SOAPResponse* response) {
        response->Reset();
        fill(*response);
    };
    CSOAPRouter router;
    router->Register("Ask", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Ask"));
    for (bool whiteSpace : {false, true}) {
        XMLComposer::SetAddWhiteSpace(whiteSpace);
        for (const auto& [name, how] : cases) {
            fill = how;
            SOAPResponse reference;
            how(reference);
            std::string got;
            try {
                got = Dump(router->SendMessage(TextMethod("Ask", "q")));
            } catch (const CCorvaneException& e) {
                got = e.what();
            }
            EXPECT_EQ(got, AsRead(reference)) << name << (whiteSpace ? " with white space" : "");
        }
    }
    XMLComposer::SetAddWhiteSpace(false);
}

TEST(Router, PostsFromOneThreadAreRoutedInOrder)
{
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Seq", receiver.Window());
    const int count = 300;
    for (int i = 0; i < count; ++i)
        router->PostMessage(TextMethod("Seq", std::to_string(i)));
    ASSERT_TRUE(receiver.WaitForCount(count));
    auto d = receiver.Deliveries();
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(d[static_cast<size_t>(i)].text, std::to_string(i));
}

TEST(Router, AcquisitionsShareOneInstanceThatLivesUntilTheLastHandleGoes)
{
    ReceiverThread receiver;
    DWORD firstThread;
    {
        auto first = std::make_unique<CSOAPRouter>();
        CSOAPRouter second;
        CSOAPRouter copy(second);
        EXPECT_EQ(first->operator->(), second.operator->());
        EXPECT_EQ(copy.operator->(), second.operator->());
        firstThread = (*first)->GetRouterThreadID();
        EXPECT_EQ(second->GetRouterThreadID(), firstThread);
        copy = *first; // both already hold an acquisition: nothing is counted
        first.reset();
        second->Register("Alive", receiver.Window());
        ASSERT_TRUE(WaitUntilRegistered(second, "Alive"));
        EXPECT_EQ(second->GetRouterThreadID(), firstThread);
    }
    // The router thread holds the instance too while it finishes routing the
    // registration, a moment after the registration took effect: an acquisition
    // in that moment still shares the old instance, and its release may be the
    // last. Once the old instance is gone, a new one starts with a new thread
    // and an empty table.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    DWORD freshThread = firstThread;
    while (freshThread == firstThread && std::chrono::steady_clock::now() < deadline) {
        CSOAPRouter fresh;
        freshThread = fresh->GetRouterThreadID();
        if (freshThread != firstThread)
            EXPECT_EQ(SendError(fresh, TextMethod("Alive", "x")), "No receivers registered for 'Alive'.");
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(freshThread, firstThread);
}

TEST(Router, UnRegisterAlwaysThrowsAndChangesNothing)
{
    ReportCapture capture;
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Kept", receiver.Window());
    router->Register("UnRegisterSOAPReceiver", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Kept"));
    try {
        router->UnRegister("Kept", receiver.Window());
        FAIL();
    } catch (const CCorvaneException& e) {
        EXPECT_STREQ(e.what(), "TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWnd * pWnd)");
    }
    try {
        router->UnRegister("Kept", static_cast<CWinThread*>(nullptr));
        FAIL();
    } catch (const CCorvaneException& e) {
        EXPECT_STREQ(e.what(),
                     "TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWinThread * pThread)");
    }
    // The router method is not supported either: reported, then dispatched under its name.
    router->PostMessage(TextMethod("UnRegisterSOAPReceiver", "un"));
    router->PostMessage(TextMethod("Kept", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    ASSERT_EQ(receiver.Deliveries().size(), 2u);
    EXPECT_EQ(receiver.Deliveries()[0].method, "UnRegisterSOAPReceiver");
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"TODO : Router Handle UnRegisterSOAPReceiver"});
}

TEST(Router, AMalformedEnvelopeGivesOneReportAndTheNextIsHandled)
{
    ReportCapture capture;
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Next", receiver.Window());
    ASSERT_TRUE(::PostThreadMessage(router->GetRouterThreadID(), CSOAPWinMSGTransport::wm_SOAPMessage,
                                    reinterpret_cast<WPARAM>(::SysAllocString("<E:Envelope><unclosed>")), 0));
    router->PostMessage(TextMethod("Next", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Caught SOAPException:\n\n Error while parsing SOAP XML payload: ", 0), 0u) << texts[0];
    EXPECT_NE(texts[0].find("SOAPRouterThread.cpp ("), std::string::npos) << texts[0];
    EXPECT_EQ(capture.Types()[0], MB_ICONEXCLAMATION);
}

// The router routes by the headers, but a body it does not route by is checked all the same.
TEST(Router, ABadBodyIsReportedAndNotHandedOn)
{
    ReportCapture capture;
    ReceiverThread receiver;
    CSOAPRouter router;
    router->Register("Next", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Next"));
    std::string routed = ComposeEnvelope([] {
        SOAPEnvelope envelope;
        envelope.GetBody().SetMethod(SOAPMethod("Next", namespaceURI_SOAPMethods));
        envelope.GetHeader().AddHeader(SOAPQName("Method", namespaceURI_SOAPTypes)) << "Next";
        envelope.GetHeader().AddHeader(SOAPQName("Blocking", namespaceURI_SOAPTypes)) << false;
        return envelope;
    }());
    auto withBody = [&](const std::string& body) {
        std::string text = routed;
        size_t at = text.find("<E:Body>") + 8;
        return text.insert(at, body);
    };
    std::string deep;
    for (int i = 0; i < 600; ++i)
        deep += "<d>";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {withBody(deep), "Error while parsing SOAP XML payload: elements nested too deeply"},
        {withBody("<a><b></a></b>"), "Error while parsing SOAP XML payload: mismatched tag"},
    };
    for (const auto& [text, error] : cases)
        ASSERT_TRUE(::PostThreadMessage(router->GetRouterThreadID(), CSOAPWinMSGTransport::wm_SOAPMessage,
                                        reinterpret_cast<WPARAM>(::SysAllocString(text.c_str())), 0));
    // The same faults in methods posted through the router.
    SOAPMethod deepMethod("Next", namespaceURI_SOAPMethods);
    SOAPParameter* inner = &deepMethod.AddParameter("d");
    for (int i = 0; i < 600; ++i)
        inner = &inner->AddParameter("d");
    SOAPMethod badName("Next", namespaceURI_SOAPMethods);
    badName.AddParameter("two words") << 1;
    router->PostMessage(deepMethod);
    router->PostMessage(badName);
    const std::vector<std::string> errors = {cases[0].second, cases[1].second, cases[0].second,
                                             "Error while parsing SOAP XML payload: not well-formed (invalid token)"};
    router->PostMessage(TextMethod("Next", "sync"));
    ASSERT_TRUE(WaitForText(receiver, "sync"));
    EXPECT_EQ(receiver.Deliveries().size(), 1u);
    auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), errors.size());
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(texts[i].rfind("Caught SOAPException:\n\n " + errors[i] + "\n\n", 0), 0u) << texts[i];
}

TEST(Router, BadRegistrationsAreReportedOrFailAtDispatch)
{
    ReportCapture capture;
    ReceiverThread receiver;
    CSOAPRouter router;
    router->PostMessage(Registration("Pigeon", "Bird", [](SOAPParameter&) {}));
    router->PostMessage(Registration(
        "Window", "Boxed", [](SOAPParameter& r) { r.AddParameter("WindowHandle").AddParameter("inner") << 1; }));
    router->PostMessage(
        Registration("Window", "Blank", [](SOAPParameter& r) { r.AddParameter("WindowHandle") << ""; }));
    router->PostMessage(
        Registration("Socket", "Remote", [](SOAPParameter& r) { r.AddParameter("RouterPort") << 8080; }));
    router->Register("Nowhere", nullptr);
    router->Register("Sync", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(router, "Sync"));

    auto texts = capture.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Unrecognized SOAP Receiver Type Pigeon");
    EXPECT_EQ(texts[1].rfind("Caught SOAPException:\n\n Cannot convert a struct to a unsigned int.\n\n", 0), 0u);
    EXPECT_EQ(texts[2].rfind("Caught SOAPException:\n\n Cannot convert null value to unsigned int.\n\n", 0), 0u);
    EXPECT_EQ(SendError(router, TextMethod("Bird", "x")), "No receivers registered for 'Bird'.");
    EXPECT_EQ(SendError(router, TextMethod("Remote", "x")), "TODO -- Implement Dispatching to Socket endpoints");
    EXPECT_EQ(SendError(router, TextMethod("Nowhere", "x")),
              "CSOAPWinMSGTransport not properly initialized to perform a Write operation");
}

TEST(Router, APostRightAfterTheFirstAcquisitionIsDelivered)
{
    ReceiverThread receiver;
    CSOAPRouter router; // a new instance: no other handle is alive here
    router->Register("First", receiver.Window());
    router->PostMessage(TextMethod("First", "now"));
    ASSERT_TRUE(WaitForText(receiver, "now"));
}

TEST(Router, AReceiverMayRegisterAndPostWhileHandlingASend)
{
    ReceiverThread receiver(2);
    receiver.Window(0)->onMessage = [&](const SOAPEnvelope& envelope, SOAPResponse*) {
        if (envelope.GetBody().GetMethod().GetName().GetName() != "Chain")
            return;
        CSOAPRouter inner; // acquired on the receiver's thread, inside the sender's call
        inner->Register("Chained", receiver.Window(1));
        inner->PostMessage(TextMethod("Chained", "from-handler"));
    };
    CSOAPRouter router;
    router->Register("Chain", receiver.Window(0));
    ASSERT_TRUE(WaitUntilRegistered(router, "Chain"));
    EXPECT_STREQ(router->SendMessage(TextMethod("Chain", "go")).GetParameter("echo").GetString().Str(), "go");
    ASSERT_TRUE(WaitForText(receiver, "from-handler"));
}

namespace {
// Holds the router thread inside its routing until the test has let its own handle go.
struct HoldRouting {
    std::promise<void> entered;
    std::promise<void> released;
};
int HoldOnReport(const char*, UINT, void* context)
{
    auto* self = static_cast<HoldRouting*>(context);
    self->entered.set_value();
    self->released.get_future().wait();
    return IDOK;
}
} // namespace

TEST(Router, TheLastReleaseOnTheRouterThreadStopsItWithoutWaitingForItself)
{
    HoldRouting hold;
    auto handle = std::make_unique<CSOAPRouter>();
    DWORD oldThread = (*handle)->GetRouterThreadID();
    AfxSetReportHook(&HoldOnReport, &hold);
    (*handle)->PostMessage(SOAPMethod("UnRegisterSOAPReceiver", namespaceURI_SOAPMethods));
    hold.entered.get_future().wait();
    handle.reset(); // the router thread's own acquisition is now the last one
    hold.released.set_value();

    // The old router thread ends by itself: its queue goes away (posts then fail).
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (::PostThreadMessage(oldThread, WM_NULL, 0, 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(::GetLastError(), ERROR_INVALID_THREAD_ID);
    AfxSetReportHook(nullptr, nullptr);
    ReceiverThread receiver;
    CSOAPRouter fresh;
    EXPECT_NE(fresh->GetRouterThreadID(), oldThread);
    fresh->Register("Again", receiver.Window());
    ASSERT_TRUE(WaitUntilRegistered(fresh, "Again"));
}

TEST(Router, RoutingFailuresReachTheSenderOrTheRouterThreadsReport)
{
    ReportCapture capture;
    CSOAPRouter router;
    SOAPEnvelope bare; // no routing headers
    bare.GetBody().SetMethod(TextMethod("Bare", "x"));
    try {
        router->SendMessage(bare);
        FAIL();
    } catch (const CCorvaneException& e) {
        EXPECT_STREQ(
            e.what(),
            "SOAPRouter: Error while routing Envelope.\nCould not find header {urn:ferrule:soap-types}:Method");
    }

    // A window that went away after registering: the post fails on the router thread.
    HWND gone;
    {
        ReceiverThread receiver;
        router->Register("Gone", receiver.Window());
        ASSERT_TRUE(WaitUntilRegistered(router, "Gone"));
        gone = receiver.Window()->GetSafeHwnd();
    }
    EXPECT_FALSE(::IsWindow(gone));
    router->PostMessage(TextMethod("Gone", "lost"));
    ASSERT_TRUE(capture.WaitForCount(1));
    EXPECT_EQ(capture.Texts()[0], "Win32 Error (1400) \"Invalid window handle.\"");
}

// ---- The router thread's start -------------------------------------------------------------

namespace {

// What a router thread that never reports its start saw before it was freed.
struct StartRecord {
    std::atomic<bool> quitReceived{false};
    std::atomic<bool> freed{false};
};
StartRecord* g_startRecord = nullptr;

// Makes its queue but never signals the creator, then runs the loop until it is told to quit.
class SilentRouterThread : public CSOAPRouterThread {
public:
    ~SilentRouterThread() override { g_startRecord->freed = true; }
    int Run() override
    {
        MSG msg;
        ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        return CWinThread::Run();
    }
    int ExitInstance() override
    {
        g_startRecord->quitReceived = m_msgCur.message == WM_QUIT;
        return CSOAPRouterThread::ExitInstance();
    }
    static CObject* Create() { return new SilentRouterThread; }
};

CObject* CreateNothing()
{
    return nullptr;
}

// Replaces how the router makes its thread for one scope.
class RouterThreadFactory {
public:
    explicit RouterThreadFactory(CObject* (*create)())
        : m_saved(RUNTIME_CLASS(CSOAPRouterThread)->m_pfnCreateObject)
    {
        RUNTIME_CLASS(CSOAPRouterThread)->m_pfnCreateObject = create;
    }
    ~RouterThreadFactory() { RUNTIME_CLASS(CSOAPRouterThread)->m_pfnCreateObject = m_saved; }

private:
    CObject* (*m_saved)();
};

std::string AcquireError()
{
    try {
        CSOAPRouter router;
    } catch (const CCorvaneException& e) {
        return e.what();
    }
    return "(acquired)";
}

} // namespace

TEST(RouterStart, AThreadThatCannotBeCreatedFailsTheAcquisition)
{
    {
        RouterThreadFactory factory(&CreateNothing);
        EXPECT_EQ(AcquireError(), "Failed to create SOAP Router Thread");
    }
    ReceiverThread receiver; // no instance was left behind: the next handle starts afresh
    CSOAPRouter router;
    router->Register("AfterFailure", receiver.Window());
    EXPECT_TRUE(WaitUntilRegistered(router, "AfterFailure"));
}

TEST(RouterStart, AThreadThatDoesNotStartInTimeIsToldToQuitBeforeTheAcquisitionFails)
{
    StartRecord record;
    g_startRecord = &record;
    {
        RouterThreadFactory factory(&SilentRouterThread::Create);
        EXPECT_EQ(AcquireError(), "SOAPRouterThread has not initialized in alloted time.");
    }
    // By the time the exception arrived the thread had its quit and was freed.
    EXPECT_TRUE(record.quitReceived);
    EXPECT_TRUE(record.freed);
    g_startRecord = nullptr;
    CSOAPRouter router;
    EXPECT_NE(router->GetRouterThreadID(), 0u);
}
