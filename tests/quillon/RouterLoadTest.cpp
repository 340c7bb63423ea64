// Many threads posting and sending through one router while registrations arrive:
// nothing lost, nothing delivered twice, every send answered by its own window.
#include "RouterSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>

using namespace EasySoap;
using namespace quillon_test;

namespace {
constexpr int kSenders = 8;
constexpr int kReceivers = 4;

// Envelopes per sending thread, half posted and half sent; QUILLON_LOAD_ENVELOPES may
// shrink it for a quick local run.
int EnvelopesPerSender()
{
    const char* env = std::getenv("QUILLON_LOAD_ENVELOPES");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 10000;
}
} // namespace

TEST(RouterLoad, ConcurrentPostsAndSendsWhileRegistrationsArrive)
{
    ReportCapture capture;
    const int perSender = EnvelopesPerSender();
    std::vector<std::unique_ptr<ReceiverThread>> receivers;
    for (int r = 0; r < kReceivers; ++r)
        receivers.push_back(std::make_unique<ReceiverThread>(2));

    CSOAPRouter router;
    for (int r = 0; r < kReceivers; ++r) {
        router->Register(("LoadPost" + std::to_string(r)).c_str(), receivers[r]->Window(0));
        router->Register(("LoadSend" + std::to_string(r)).c_str(), receivers[r]->Window(0));
    }
    for (int r = 0; r < kReceivers; ++r)
        ASSERT_TRUE(WaitUntilRegistered(router, ("LoadSend" + std::to_string(r)).c_str()));

    std::atomic<bool> sending{true};
    std::atomic<int> badAnswers{0};
    std::atomic<int> registrations{0};
    // Registrations keep arriving: repeats of the live ones (which must not double a
    // delivery) and new names on the second windows.
    std::thread registrar([&] {
        CSOAPRouter own;
        for (int k = 0; sending; ++k) {
            int r = k % kReceivers;
            own->Register(("LoadPost" + std::to_string(r)).c_str(), receivers[r]->Window(0));
            own->Register(("Late" + std::to_string(k)).c_str(), receivers[r]->Window(1));
            registrations += 2;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([&, s] {
            CSOAPRouter own(router);
            for (int n = 0; n < perSender; ++n) {
                int r = (s + n) % kReceivers;
                std::string text = std::to_string(s) + ":" + std::to_string(n);
                if (n % 2 == 0) {
                    own->PostMessage(TextMethod(("LoadPost" + std::to_string(r)).c_str(), text));
                } else {
                    SOAPMethod answer = own->SendMessage(TextMethod(("LoadSend" + std::to_string(r)).c_str(), text));
                    if (std::string(answer.GetParameter("echo").GetString().Str()) != text)
                        ++badAnswers;
                }
            }
        });
    }
    for (auto& t : senders)
        t.join();
    sending = false;
    registrar.join();

    // Posts are routed in order, so a last marker per window closes what it can receive.
    for (int r = 0; r < kReceivers; ++r)
        router->PostMessage(TextMethod(("LoadPost" + std::to_string(r)).c_str(), "end"));
    const size_t posts = static_cast<size_t>(kSenders) * static_cast<size_t>((perSender + 1) / 2);
    const size_t sends = static_cast<size_t>(kSenders) * static_cast<size_t>(perSender / 2);
    std::set<std::string> posted, sent;
    size_t postDeliveries = 0, sendDeliveries = 0;
    for (int r = 0; r < kReceivers; ++r) {
        ASSERT_TRUE(receivers[r]->WaitForCount(posts / kReceivers + sends / kReceivers + 1)) << r;
        for (const Delivery& d : receivers[r]->Deliveries()) {
            if (d.text == "end")
                continue;
            if (d.blocking) {
                ++sendDeliveries;
                sent.insert(d.text);
            } else {
                ++postDeliveries;
                posted.insert(d.text);
            }
            EXPECT_EQ(d.window, receivers[r]->Window(0)->GetSafeHwnd());
        }
    }
    EXPECT_EQ(postDeliveries, posts);
    EXPECT_EQ(posted.size(), posts); // none twice
    EXPECT_EQ(sendDeliveries, sends);
    EXPECT_EQ(sent.size(), sends);
    EXPECT_EQ(badAnswers, 0);
    EXPECT_GT(registrations, 0);
    EXPECT_TRUE(capture.Texts().empty());
}
