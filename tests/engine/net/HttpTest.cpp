/*
 * Runs the shared HTTP client against stub servers on the local machine and checks what its
 * callbacks receive. A request goes out through Http::send, waitIdle blocks until the transfers
 * have ended, and the next frame pump runs the callbacks, which copy each reply into `seen` for
 * the checks. That order matters: without the wait a frame may find nothing to deliver, and
 * without the frame `seen` stays empty. Limits, holds and delays are set before the requests they
 * affect are sent. The fixture destroys the client after each test and compares the count of live
 * objects with the one taken at the start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Http.h"
#include "engine/testing/HttpStub.h"

using namespace engine;
using engine::testing::HttpStub;

namespace {

// The object a callback belongs to; knows when it is gone.
struct Target : Counted {
    // The destructor writes through this pointer, so the flag must outlive the target.
    explicit Target(bool* gone) : gone_(gone) {}
    ~Target() override { *gone_ = true; }
    bool* gone_;
};

// Copies of a reply's values, so the checks don't depend on the reply living past its callback.
// Some tests fill this by position in a braced list, so a field that is added or moved must be
// changed there too.
struct Seen {
    bool succeeded = false;
    // Starts at -1 because 0 is a real result: a transfer that got no HTTP answer reports it.
    long status = -1;
    std::string body;
    std::string error;
    std::string url;
    std::string tag;
    std::thread::id thread;
    uint64_t frame = 0;
};

class HttpLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::shared().reset();
        baseline = Counted::live();
    }
    void TearDown() override {
        // The client goes first so that it lets go of its requests, replies and targets before the
        // live count is compared.
        Http::destroyShared();
        // Pausing is switched by a static call, not on one client, so it is put back for the next
        // test.
        Http::setDeliveryPaused(false);
        // The tests don't release the requests they create, so the pool is emptied before
        // counting.
        ReleasePool::drain();
        EXPECT_EQ(Counted::live(), baseline) << "requests, replies or targets outlived the test";
    }
    // One frame as the stage runs it: the clock advances, then replies are delivered.
    void frame() {
        Clock::shared().advanceFrame();
        FramePumps::runAll();
    }
    // Sends a GET whose reply lands in `seen` (by tag).
    void get(const std::string& path, Counted* keepAlive = nullptr) {
        HttpRequest* r = HttpRequest::get(server.url(path));
        r->setTag(path);
        // The callback captures the fixture, which is why TearDown destroys the client while the
        // fixture still exists. A null keepAlive means that no target is kept for this request.
        r->onReply(keepAlive, [this](HttpReply* reply) {
            Seen s;
            s.succeeded = reply->succeeded();
            s.status = reply->status();
            s.body = reply->bodyText();
            s.error = reply->error();
            s.url = reply->request()->url();
            s.tag = reply->request()->tag();
            s.thread = std::this_thread::get_id();
            s.frame = Clock::shared().frame();
            seen.push_back(s);
        });
        Http::shared().send(r);
    }
    // Gives the first entry with this tag, or null when none was delivered. The pointer leads into
    // `seen`, so it is stale once another reply is appended or the vector is cleared.
    const Seen* reply(const std::string& tag) const {
        for (const Seen& s : seen)
            if (s.tag == tag) return &s;
        return nullptr;
    }

    HttpStub server{TOLVARO_TEST_DATA};
    std::vector<Seen> seen;
    size_t baseline = 0;
};

std::string pattern(size_t n) {
    std::string s(n, '\0');
    // 7 * i alone would repeat every 256 bytes, and a lost or doubled block could go unnoticed.
    // The i / 251 term shifts it: byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1.
    for (size_t i = 0; i < n; ++i) s[i] = char((i * 7 + i / 251) & 0xFF);
    return s;
}

}  // namespace

TEST_F(HttpLoopback, BodyArrivesWholeOnTheThreadThatRunsTheFramePump) {
    // 3 << 20 is 3145728 bytes, so the body has to be put together from many pieces.
    const std::string big = pattern(3 << 20);
    server.setBody("/big.bin", big);
    bool gone = false;
    auto* target = new Target(&gone);
    get("/hello.txt", target);
    get("/big.bin", target);
    // One use is the test's own from new, plus one for each of the two requests.
    EXPECT_EQ(target->uses(), 3);  // retained by both requests until delivery

    ASSERT_TRUE(Http::shared().waitIdle(10000));
    EXPECT_TRUE(seen.empty()) << "a reply was delivered outside the frame pump";
    frame();
    ASSERT_EQ(seen.size(), 2u);
    const Seen* hello = reply("/hello.txt");
    ASSERT_NE(hello, nullptr);
    EXPECT_TRUE(hello->succeeded);
    EXPECT_EQ(hello->status, 200);
    EXPECT_EQ(hello->body, "Hello from the asset host.\n");
    EXPECT_EQ(hello->error, "");
    EXPECT_EQ(hello->url, server.url("/hello.txt"));
    const Seen* b = reply("/big.bin");
    ASSERT_NE(b, nullptr);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not megabytes of binary
    // data.
    EXPECT_TRUE(b->body == big) << "body of " << b->body.size() << " bytes differs";
    for (const Seen& s : seen) EXPECT_EQ(s.thread, std::this_thread::get_id());
    // Delivery has given back both requests' uses, so the release below is the last one and
    // destroys the target.
    EXPECT_EQ(target->uses(), 1);
    EXPECT_EQ(Http::shared().pending(), 0u);
    target->release();
    EXPECT_TRUE(gone);
}

TEST_F(HttpLoopback, FailuresCarryTheirStatusAndErrorText) {
    server.setStatus("/broken.plist", 500);
    server.setBody("/moved", "elsewhere");
    // A redirect status is reported as a failure with its own number, just as 404 and 500 are.
    server.setStatus("/moved", 301);
    // A port where nothing listens: a server that has stopped.
    std::string refusedUrl;
    {
        HttpStub gone;
        refusedUrl = gone.url("/LevelStart.plist");
    }
    get("/missing.plist");
    get("/broken.plist");
    get("/moved");
    HttpRequest* refused = HttpRequest::get(refusedUrl);
    refused->setTag("refused");
    refused->onReply(nullptr, [this](HttpReply* r) {
        seen.push_back({r->succeeded(), r->status(), r->bodyText(), r->error(), r->request()->url(),
                        r->request()->tag(), std::this_thread::get_id(), 0});
    });
    Http::shared().send(refused);
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 4u);

    struct Want {
        const char* tag;
        long status;
        const char* error;
    };
    for (const Want& w : {Want{"/missing.plist", 404, "HTTP status 404"}, Want{"/broken.plist", 500, "HTTP status 500"},
                          Want{"/moved", 301, "HTTP status 301"}}) {
        const Seen* s = reply(w.tag);
        ASSERT_NE(s, nullptr) << w.tag;
        EXPECT_FALSE(s->succeeded) << w.tag;
        EXPECT_EQ(s->status, w.status) << w.tag;
        EXPECT_EQ(s->error, w.error) << w.tag;
    }
    const Seen* r = reply("refused");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->succeeded);
    // No HTTP answer came back, so there is no status to report.
    EXPECT_EQ(r->status, 0);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(r->error.find("onnect"), std::string::npos) << r->error;
    EXPECT_EQ(r->url, refusedUrl);
}

TEST_F(HttpLoopback, HeldResponseArrivesInTheFrameAfterItIsReleasedOnTheFrameClock) {
    const double due = 30 * Clock::shared().interval();  // 0.5 s of frame time
    server.holdUntil("/LevelStart.plist", due);
    server.setBody("/LevelStart.plist", "<plist/>");
    get("/LevelStart.plist");
    ASSERT_TRUE(server.waitForRequests("/LevelStart.plist", 1, 5000));
    // The steps of frame() are written out because the release and the wait must fall between the
    // clock's advance and the pump. Frames 1 to 29 find the response held; frame 30 releases it,
    // waits for it and delivers it in the same turn. The bound of 40 ends the loop if no reply
    // comes.
    for (int i = 0; i < 40 && seen.empty(); ++i) {
        Clock::shared().advanceFrame();
        server.releaseDue(Clock::shared().now());
        if (Clock::shared().now() < due) {
            // Each held frame spends up to 20 ms of real time here, about 0.6 s over 29 frames,
            // which gives a response let go too early time to show up.
            EXPECT_FALSE(Http::shared().waitIdle(20)) << "answered while held, frame " << Clock::shared().frame();
        } else {
            ASSERT_TRUE(Http::shared().waitIdle(5000));
        }
        FramePumps::runAll();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].frame, 30u);
    EXPECT_TRUE(seen[0].succeeded);
    EXPECT_EQ(seen[0].body, "<plist/>");
}

TEST_F(HttpLoopback, TenRequestsInFlightAtOnceAllArrive) {
    std::set<std::string> want;
    for (int i = 0; i < 10; ++i) {
        const std::string path = "/Level" + std::to_string(i + 1) + ".plist";
        server.setBody(path, "pack " + std::to_string(i + 1));
        // With every answer held, a client that sent its requests one after another would stall at
        // the first, and the waits below would fail.
        server.hold(path);
        get(path);
        want.insert(path);
    }
    // All ten reach the server while none has been answered.
    for (const std::string& p : want) ASSERT_TRUE(server.waitForRequests(p, 1, 5000)) << p;
    // A request counts as pending from sending until delivery.
    EXPECT_EQ(Http::shared().pending(), 10u);
    server.releaseAll();
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 10u);
    std::set<std::string> got;
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.succeeded) << s.tag;
        // Cuts "/Level" and ".plist", six characters each, off the tag: "/Level10.plist" has 14,
        // so 14 - 12 = 2 remain, "10".
        EXPECT_EQ(s.body, "pack " + s.tag.substr(6, s.tag.size() - 12)) << s.tag;
        got.insert(s.tag);
    }
    // Compared as sets because the order of arrival isn't fixed. With ten replies seen, equal sets
    // also mean that none came twice.
    EXPECT_EQ(got, want);
}

TEST_F(HttpLoopback, BodyOverTheCapIsRefusedWithOrWithoutALength) {
    // The last argument is the body cap in bytes. It is inclusive: 1000 bytes pass and 1001 fail.
    Http::shared().setLimits(5, 10, 1000);
    server.setBody("/fits", pattern(1000));
    server.setBody("/announced", pattern(1001));
    server.setBody("/streamed", pattern(50000));
    // A chunked response doesn't state its length up front, so the cap has to be applied to the
    // bytes as they arrive.
    server.setChunked("/streamed");
    server.setBody("/streamed-fits", pattern(900));
    server.setChunked("/streamed-fits");
    for (const char* p : {"/fits", "/announced", "/streamed", "/streamed-fits"}) get(p);
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(reply("/fits")->succeeded);
    EXPECT_EQ(reply("/fits")->body.size(), 1000u);
    EXPECT_TRUE(reply("/streamed-fits")->succeeded);
    EXPECT_EQ(reply("/streamed-fits")->body, pattern(900));
    for (const char* p : {"/announced", "/streamed"}) {
        const Seen* s = reply(p);
        EXPECT_FALSE(s->succeeded) << p;
        // What was received before the cut is dropped, not handed over as a short body.
        EXPECT_EQ(s->body, "") << p;
        EXPECT_EQ(s->error, "response body over the limit of 1000 bytes") << p;
    }
}

TEST_F(HttpLoopback, SlowAnswersArriveWithinTheTotalLimitAndAreCutOffBeyondIt) {
    // The second argument limits the whole transfer, here to 1 s: the 0.3 s answer fits and the 4
    // s one is cut off.
    Http::shared().setLimits(5, 1, 1000);
    server.setBody("/slow", "late");
    server.setDelay("/slow", 0.3);
    server.setBody("/stuck", "never");
    server.setDelay("/stuck", 4);
    get("/slow");
    get("/stuck");
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 2u);
    const Seen* slow = reply("/slow");
    ASSERT_NE(slow, nullptr);
    EXPECT_TRUE(slow->succeeded);
    EXPECT_EQ(slow->body, "late");
    const Seen* stuck = reply("/stuck");
    ASSERT_NE(stuck, nullptr);
    EXPECT_FALSE(stuck->succeeded);
    EXPECT_EQ(stuck->status, 0);
    EXPECT_EQ(stuck->body, "");
    EXPECT_NE(stuck->error.find("imed out"), std::string::npos) << stuck->error;
}

TEST_F(HttpLoopback, ATrickleIsCutOffByTheLowSpeedLimit) {
    // The total limit of 30 s is longer than the 25 s the drip needs, so the low speed rule has to
    // be what ends it.
    Http::shared().setLimits(5, 30, 1000);
    Http::shared().setLowSpeedLimit(100, 1);  // under 100 bytes/s for a whole second
    server.setBody("/drip", std::string(500, 'd'));
    server.setDrip("/drip", 0.05);  // 20 bytes/s: 25 s for the whole body
    server.setBody("/fast", "fast");
    get("/drip");
    get("/fast");
    ASSERT_TRUE(Http::shared().waitIdle(5000)) << "the trickle still holds its request";
    frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(reply("/fast")->succeeded);
    const Seen* drip = reply("/drip");
    EXPECT_FALSE(drip->succeeded);
    EXPECT_EQ(drip->body, "");
    EXPECT_NE(drip->error.find("too slow"), std::string::npos) << drip->error;
}

TEST_F(HttpLoopback, RepliesInFlightTogetherStayWithinTheirLimit) {
    Http::shared().setLimits(5, 10, 1000);
    // Two bodies make 1800 bytes and fit; a third would make 2700.
    Http::shared().setInFlightLimit(2500);
    for (const char* p : {"/a", "/b", "/c"}) server.setBody(p, pattern(900));
    // Three replies of 900 bytes arrive before any is delivered: the one that would bring the
    // bytes held together past 2500 fails, the other two arrive whole.
    for (const char* p : {"/a", "/b", "/c"}) get(p);
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 3u);
    // Which of the three is refused depends on the order of arrival, so the whole ones are counted
    // instead of named.
    int whole = 0;
    for (const Seen& s : seen) {
        if (s.succeeded) {
            EXPECT_EQ(s.body, pattern(900)) << s.tag;
            ++whole;
        } else {
            EXPECT_EQ(s.error, "replies in flight over the limit of 2500 bytes") << s.tag;
            EXPECT_EQ(s.body, "") << s.tag;
        }
    }
    EXPECT_EQ(whole, 2);
    // Delivered replies no longer count: two more fit again.
    seen.clear();
    get("/a");
    get("/b");
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].succeeded && seen[1].succeeded);
}

TEST_F(HttpLoopback, DestroyingTheClientStopsItsTransfersAtOnce) {
    server.setBody("/drip", std::string(100000, 'd'));
    // One byte every 0.01 s makes 1000 s for this body, so a client that waited for its transfers
    // would far overrun the time allowed below.
    server.setDrip("/drip", 0.01);
    server.hold("/held");
    get("/drip");
    get("/held");
    // Both requests must have reached the server, or the client might be destroyed before its
    // transfers have really begun.
    ASSERT_TRUE(server.waitForRequests("/drip", 1, 5000));
    ASSERT_TRUE(server.waitForRequests("/held", 1, 5000));
    const auto start = std::chrono::steady_clock::now();
    Http::destroyShared();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(500));
    frame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(HttpLoopback, DestroyingTheClientWithRequestsInFlightRunsNoCallbackAndReleasesTargets) {
    server.hold("/held.plist");
    server.setBody("/quick.plist", "q");
    bool heldGone = false, quickGone = false;
    auto* heldTarget = new Target(&heldGone);
    auto* quickTarget = new Target(&quickGone);
    get("/held.plist", heldTarget);
    get("/quick.plist", quickTarget);
    // The test gives up its own uses here, so the requests alone keep the targets alive and the
    // flags show when the client lets go.
    heldTarget->release();
    quickTarget->release();
    ASSERT_TRUE(server.waitForRequests("/held.plist", 1, 5000));
    ASSERT_TRUE(server.waitForRequests("/quick.plist", 1, 5000));
    EXPECT_FALSE(Http::shared().waitIdle(200));  // the quick reply is queued, the held one in flight
    EXPECT_FALSE(heldGone);
    EXPECT_FALSE(quickGone);

    Http::destroyShared();
    EXPECT_TRUE(heldGone);
    EXPECT_TRUE(quickGone);
    // The held answer is let go after the client has been destroyed, and the frames that follow
    // must still run no callback.
    server.releaseAll();
    frame();
    frame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(HttpLoopback, CallbackMayDestroyTheClientOrSendAgain) {
    server.setBody("/a", "a");
    server.setBody("/b", "b");
    server.setBody("/c", "c");
    bool gone = false;
    // Shared by three requests, one of which is never delivered. The count of 1 at the end shows
    // that each gave its use back.
    auto* target = new Target(&gone);
    // The first reply sends another request: it is answered in a later frame.
    HttpRequest* first = HttpRequest::get(server.url("/a"));
    first->onReply(target, [this](HttpReply*) {
        // An empty entry just marks that the callback ran; the entry for "/c" is filled in by
        // get().
        seen.push_back({});
        get("/c");
    });
    Http::shared().send(first);
    ASSERT_TRUE(Http::shared().waitIdle(5000));
    frame();
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(Http::shared().waitIdle(5000));
    frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].tag, "/c");

    // A callback that shuts the client down: the reply queued behind it never runs.
    seen.clear();
    HttpRequest* killer = HttpRequest::get(server.url("/a"));
    killer->onReply(target, [this](HttpReply*) {
        seen.push_back({});
        // This runs inside the delivery of replies, so the pump has to cope with its client
        // vanishing and leave the next reply alone.
        Http::destroyShared();
    });
    Http::shared().send(killer);
    // Waiting before "/b" is sent puts the killer's reply ahead of it in the queue.
    ASSERT_TRUE(Http::shared().waitIdle(5000));
    get("/b", target);
    ASSERT_TRUE(Http::shared().waitIdle(5000));
    frame();
    EXPECT_EQ(seen.size(), 1u);
    frame();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(target->uses(), 1);
    target->release();
    EXPECT_TRUE(gone);
}

TEST_F(HttpLoopback, PausedDeliveryKeepsRepliesInArrivalOrderUntilResumed) {
    server.setBody("/first", "1");
    server.setBody("/second", "2");
    // Holding the second answer fixes the order of arrival, which would otherwise be a race.
    server.hold("/second");
    get("/first");
    get("/second");
    ASSERT_TRUE(server.waitForRequests("/second", 1, 5000));
    Http::setDeliveryPaused(true);
    // Times out because "/second" is held, and meanwhile gives "/first" time to arrive.
    EXPECT_FALSE(Http::shared().waitIdle(100));
    server.release("/second");
    // Pausing stops delivery but not transfers, so the client still becomes idle.
    ASSERT_TRUE(Http::shared().waitIdle(5000));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(seen.empty());
    Http::setDeliveryPaused(false);
    frame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, "/first");
    EXPECT_EQ(seen[1].tag, "/second");
}

TEST_F(HttpLoopback, TlsPeerIsVerified) {
    // A server whose certificate no authority signed: the client must refuse it.
    const std::string tls = std::string(TOLVARO_TEST_DATA) + "/tls/";
    HttpStub secure(TOLVARO_TEST_DATA, tls + "selfsigned.crt", tls + "selfsigned.key");
    // rfind from position 0 tests for a prefix. Over plain http the rest of the test would prove
    // nothing about certificates.
    ASSERT_EQ(secure.url("/hello.txt").rfind("https://", 0), 0u);
    HttpRequest* r = HttpRequest::get(secure.url("/hello.txt"));
    r->onReply(nullptr, [this](HttpReply* reply) {
        // The address, tag and thread are left blank because this test doesn't check them.
        seen.push_back({reply->succeeded(), reply->status(), reply->bodyText(), reply->error(), "", "", {}, 0});
    });
    Http::shared().send(r);
    ASSERT_TRUE(Http::shared().waitIdle(10000));
    frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].succeeded);
    EXPECT_EQ(seen[0].status, 0);
    EXPECT_EQ(seen[0].body, "");
    EXPECT_NE(seen[0].error.find("certificate"), std::string::npos) << seen[0].error;
    // The handshake fails before the request is sent, so the server has none to count.
    EXPECT_EQ(secure.requestCount("/hello.txt"), 0u);
}
