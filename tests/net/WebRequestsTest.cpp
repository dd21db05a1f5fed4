/*
 * Drives engine::WebRequests against a loopback server and checks what a request reports, when it
 * ends and who is told. Net holds the server, the game harness and the service, and steps frames
 * on the wall clock until a condition holds. Fetch covers the plain case through an awaiting
 * routine, while other tests hold the request handle, pass a call-back or run the gap between
 * frames. Two tests switch the engine to simulated time, where FramesUntilEnded counts frames
 * instead of seconds. Routes must be set before the request that uses them is sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/WebRequests.h"
#include "support/GameHarness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

// The tables name only the fields of a reply that differ from its defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using engine::Routine;
using engine::WebRequestOptions;
using engine::WebResponse;
using Clock = std::chrono::steady_clock;

// Has no behaviour of its own; it is the component on which the tests start and stop routines.
class Owner : public engine::Component {};

// The server outlives the service, the service the engine's frames.
struct Net {
    // Members are destroyed in reverse order, so web goes first, then game, then server.
    // Reordering these lines would change that.
    LoopbackServer server;
    GameHarness game;
    // Built from game.engine(), so it must be declared after game. The pointer lets a test end the
    // service early with reset() while the engine keeps running.
    std::unique_ptr<engine::WebRequests> web = std::make_unique<engine::WebRequests>(game.engine());
    Owner* owner = nullptr;
    double longestFrameSeconds = 0;

    // Tests use owner as soon as Net is built, without stepping a frame, so they rely on LoadScene
    // having run this builder. The lambda keeps this, so a Net must stay where it was constructed.
    Net() {
        game.engine().scenes().SetBuildScene(0, "Start", [this](engine::SceneObject& root) {
            owner = &root.AddChild("Owner").AddComponent<Owner>();
        });
        game.engine().scenes().LoadScene(0);
    }

    // Steps frames, a little apart on the wall clock, until `done` holds or `limit` seconds passed.
    bool StepUntil(const std::function<bool()>& done, double limitSeconds = 3) {
        // The condition is tested before the deadline and before the first frame. A condition that
        // already holds returns true without a frame, and one met by the last frame still counts.
        // The limit can be overrun by one frame and its sleep.
        const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            const auto before = Clock::now();
            game.Frame();
            // Times only Frame(), not the sleep after it, so a frame that blocks on the network
            // shows up here.
            longestFrameSeconds =
                std::max(longestFrameSeconds, std::chrono::duration<double>(Clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void StepFor(double seconds) {
        // The condition never holds, so the false returned at the deadline is the normal outcome
        // and is dropped.
        StepUntil([] { return false; }, seconds);
    }

    // Runs a routine that awaits one GET and keeps what it yields.
    std::optional<WebResponse> Fetch(const std::string& url, WebRequestOptions options = {}) {
        // Shared between Fetch and the routine. If the 8 seconds run out first, Fetch returns an
        // empty optional while the routine may still be waiting, and a reference to a local would
        // then dangle.
        auto result = std::make_shared<std::optional<WebResponse>>();
        // The values are passed as arguments and not captured: a coroutine copies its parameters
        // into its frame, while captures live in the lambda object, which is gone at the end of
        // this statement. The service itself is passed by reference and must outlive the wait.
        owner->StartRoutine([](engine::WebRequests& web, std::string url, WebRequestOptions options,
                               std::shared_ptr<std::optional<WebResponse>> result) -> Routine {
            *result = co_await web.Get(url, options);
        }(*web, url, options, result));
        StepUntil([&] { return result->has_value(); }, 8);
        return *result;
    }
};

std::string Bytes(size_t count) {
    std::string bytes(count, '\0');
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values before it
    // repeats: 0, 7, 14 and so on, with index 36 giving 252 and index 37 giving 3. Zero bytes and
    // bytes above 127 therefore occur, which a body treated as text could lose.
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    return bytes;
}

// Here succeeded tells a good status from an error status. Both kinds are answers that arrived, so
// the test expects networkError to be false for each.
struct AnswerCase {
    const char* name;
    LoopbackServer::Reply reply;
    bool succeeded;
    long status;
};

TEST(WebRequests, AnAnswerYieldsItsStatusAndItsBodyAsSent) {
    // The bodies go out both whole and chunked, and the 204 has none. A 404 or 500 counts as not
    // succeeded but still delivers its status and text.
    const std::vector<AnswerCase> cases = {
        {"json",
         {.status = 200, .body = R"({"countryCode":"JP"})", .contentType = "application/json"},
         true,
         200},
        {"not-json",
         {.status = 200, .body = "<html>this is no JSON</html>", .contentType = "text/html"},
         true,
         200},
        {"binary", {.status = 200, .body = Bytes(70000), .contentType = "image/jpeg"}, true, 200},
        {"chunked", {.status = 200, .body = Bytes(300000), .chunked = true}, true, 200},
        {"empty", {.status = 204}, true, 204},
        {"not-found", {.status = 404, .body = "nothing here"}, false, 404},
        {"server-error", {.status = 500, .body = "it broke"}, false, 500},
    };
    Net net;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/") + c.name;
        net.server.Route(path, c.reply);
        auto response = net.Fetch(net.server.Url(path));
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->networkError) << response->error;
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->succeeded(), c.succeeded);
        EXPECT_EQ(response->body, c.reply.body) << "error answers keep their body too";
        // One hit means that the request was not repeated, not even after an error status.
        EXPECT_EQ(net.server.Hits(path), 1);
    }
    EXPECT_EQ(net.web->inFlight(), 0u);
}

TEST(WebRequests, FailuresWithoutAUsableAnswerAreNetworkErrors) {
    struct Case {
        const char* path;
        LoopbackServer::Reply reply;
        WebRequestOptions options;
        const char* errorMentions;
    };
    // The size cases exceed their limit by a single byte, 1001 against 1000 and 200001 against
    // 200000, once sent whole and once chunked. The last case answers properly, but its redirect
    // leaves http and https and so must fail.
    const std::vector<Case> cases = {
        {"/cut", {.body = Bytes(5000), .cutAfterBytes = 1000}, {}, ""},
        {"/cut-chunked", {.body = Bytes(300000), .chunked = true, .cutAfterBytes = 100000}, {}, ""},
        {"/too-large", {.body = Bytes(1001)}, {.maxBytes = 1000}, "larger than 1000 bytes"},
        {"/too-large-chunked",
         {.body = Bytes(200001), .chunked = true},
         {.maxBytes = 200000},
         "larger than 200000"},
        {"/redirect-to-a-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, {}, ""},
    };
    Net net;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        net.server.Route(c.path, c.reply);
        auto response = net.Fetch(net.server.Url(c.path), c.options);
        ASSERT_TRUE(response);
        EXPECT_TRUE(response->networkError);
        EXPECT_FALSE(response->succeeded());
        EXPECT_TRUE(response->body.empty()) << "a partial body is not handed on";
        EXPECT_NE(response->error.find(c.errorMentions), std::string::npos) << response->error;
    }
}

TEST(WebRequests, ABodyExactlyAtTheLimitIsKept) {
    Net net;
    net.server.Route("/declared", {.body = Bytes(1000)});
    net.server.Route("/chunked", {.body = Bytes(200000), .chunked = true});
    // The counterpart of the too-large cases: 1000 bytes pass a limit of 1000 and 200000 pass one
    // of 200000, so the limit itself is still allowed.
    auto declared = net.Fetch(net.server.Url("/declared"), {.maxBytes = 1000});
    auto chunked = net.Fetch(net.server.Url("/chunked"), {.maxBytes = 200000});
    ASSERT_TRUE(declared && chunked);
    EXPECT_TRUE(declared->succeeded()) << declared->error;
    EXPECT_TRUE(chunked->succeeded()) << chunked->error;
    EXPECT_EQ(chunked->body.size(), 200000u);
}

TEST(WebRequests, ARedirectToAnotherWebAddressIsFollowed) {
    Net net;
    net.server.Route("/new", {.body = "moved here"});
    net.server.Route("/old", {.status = 301, .headers = {{"Location", net.server.Url("/new")}}});
    auto response = net.Fetch(net.server.Url("/old"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->succeeded()) << response->error;
    EXPECT_EQ(response->body, "moved here");
}

TEST(WebRequests, ARefusedConnectionFailsAtOnce) {
    Net net;
    // The address is taken while the server still runs; after Stop() nothing should be listening
    // on that port.
    const std::string url = net.server.Url("/anything");
    net.server.Stop();
    const auto before = Clock::now();
    auto response = net.Fetch(url);
    ASSERT_TRUE(response);
    // Far below the 8 seconds that Fetch would wait, so the failure must come from the refusal and
    // not from a time limit.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 2.0);
    EXPECT_TRUE(response->networkError);
    EXPECT_EQ(response->status, 0);
    // Leaving out the first letter lets the check match both "Connect" and "connect".
    EXPECT_NE(response->error.find("onnect"), std::string::npos) << response->error;
}

TEST(WebRequests, AnAnswerSlowerThanTheTimeLimitIsAbandonedAtTheLimitWhileFramesGoOn) {
    Net net;
    net.server.Route("/slow", {.body = "late", .delaySeconds = 6});
    // The limit of 5 seconds falls before the server's answer at 6. The window of 4.8 to 5.8
    // seconds below therefore separates an ending by time limit from one by the late answer.
    auto request = net.web->Get(net.server.Url("/slow"), {.timeoutSeconds = 5});
    const auto before = Clock::now();
    int frames = 0;
    // The comma operator counts one each time the condition is tested, so frames ends up one
    // higher than the number of frames run.
    ASSERT_TRUE(net.StepUntil([&] { return ++frames, request->done(); }, 8));
    const double waited = std::chrono::duration<double>(Clock::now() - before).count();
    EXPECT_GT(waited, 4.8);
    EXPECT_LT(waited, 5.8);
    EXPECT_TRUE(request->networkError());
    EXPECT_NE(request->error().find("imeout"), std::string::npos) << request->error();
    EXPECT_TRUE(request->body().empty());
    // Over about 5 seconds this asks for one frame per 10 ms on average, which leaves room beside
    // the 2 ms sleep in StepUntil.
    EXPECT_GT(frames, 500) << "frames ran while the request waited";
    EXPECT_LT(net.longestFrameSeconds, 0.25) << "no frame waits for the network";
}

TEST(WebRequests, AnAddressThatIsNotHttpOrHttpsIsRefusedWithoutTouchingTheNetwork) {
    Net net;
    const std::vector<std::string> addresses = {"file:///etc/passwd",
                                                "ftp://127.0.0.1:" + std::to_string(net.server.port()) + "/x",
                                                "gopher://127.0.0.1/",
                                                "127.0.0.1/no-scheme",
                                                "",
                                                "http//missing-colon"};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        auto request = net.web->Get(address);
        // No frame has run since Get(), so a refused address must be settled before the call
        // returns.
        ASSERT_TRUE(request->done()) << "ended at once";
        EXPECT_TRUE(request->networkError());
        EXPECT_EQ(request->error(), "not an http or https address");

        int calls = 0;
        // The call-back keeps a reference to calls, which lives only for this pass of the loop. It
        // has to be told before the pass ends.
        net.web->Get(address, [&calls](const WebResponse& response) {
            ++calls;
            EXPECT_TRUE(response.networkError);
        });
        EXPECT_EQ(calls, 0) << "the call-back comes in a later frame";
        net.game.Frame();
        // The second frame would expose a call-back that is told twice.
        net.game.Frame();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(net.web->inFlight(), 0u);
}

TEST(WebRequests, ACallBackRequestIsAnsweredOnceInAFrame) {
    Net net;
    net.server.Route("/geo", {.body = R"({"countryCode":"KR"})"});
    std::vector<WebResponse> answers;
    net.web->Get(net.server.Url("/geo"), [&answers](const WebResponse& response) {
        EXPECT_TRUE(engine::Engine::Get().stepping()) << "told inside a frame";
        answers.push_back(response);
    });
    ASSERT_TRUE(net.StepUntil([&] { return !answers.empty(); }));
    // More frames after the first answer give a repeated call the chance to show up before the
    // count is checked.
    net.StepFor(0.1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded());
    EXPECT_EQ(answers[0].body, R"({"countryCode":"KR"})");
}

TEST(WebRequests, ARoutineCanAwaitARequestItHoldsAndReadItAfterwards) {
    Net net;
    net.server.Route("/file", {.body = "question file"});
    std::vector<std::string> log;
    // The log is passed by reference and outlives the routine, which has finished before the test
    // ends.
    net.owner->StartRoutine(
        [](engine::WebRequests& web, std::string url, std::vector<std::string>& log) -> Routine {
            // 64u << 20 is 67108864 bytes, or 64 MiB.
            auto request = web.Get(url, {.timeoutSeconds = 5, .maxBytes = 64u << 20});
            log.push_back("sent");
            // Awaiting Done() leaves the handle with the routine, so the body and the error can be
            // read from it afterwards.
            co_await request->Done();
            log.push_back(request->succeeded() ? request->body() : "failed: " + request->error());
        }(*net.web, net.server.Url("/file"), log));
    // StartRoutine runs the routine up to its first wait before returning, so "sent" is logged
    // without a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"sent"})) << "the routine waits";
    ASSERT_TRUE(net.StepUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log[1], "question file");
}

// The question-file race: the answer is slower than the clock, and the routine waiting for it is stopped.
TEST(WebRequests, StoppingTheWaitingRoutineAbortsItsRequestAndTheLateAnswerGoesNowhere) {
    Net net;
    net.server.Route("/slow", {.body = "late", .delaySeconds = 1});
    bool resumed = false;
    // Lets the test reach the request without owning it. The routine fills it before its first
    // wait, so it can be locked right after StartRoutine returns.
    std::weak_ptr<engine::WebRequest> watched;
    auto waiting = net.owner->StartRoutine([](engine::WebRequests& web, std::string url, bool& resumed,
                                              std::weak_ptr<engine::WebRequest>& watched) -> Routine {
        auto request = web.Get(url);
        watched = request;
        // Moving the handle into the await leaves the waiting routine as its holder until the test
        // locks its own. Freeing the routine is then what aborts the request.
        auto response = co_await std::move(request);
        resumed = true;
    }(*net.web, net.server.Url("/slow"), resumed, watched));
    // This handle keeps the request object readable after the routine is gone. It must not keep
    // the request running, as the checks after StopRoutine show.
    auto handle = watched.lock();
    ASSERT_TRUE(handle);
    // Waits until the server has seen the request, so that the abort meets one already on the wire
    // and not one still to be sent.
    ASSERT_TRUE(net.StepUntil([&] { return net.server.Hits("/slow") == 1; }));

    net.owner->StopRoutine(waiting);
    net.game.Frame();  // the stopped routine is freed in the frame
    EXPECT_TRUE(handle->done());
    EXPECT_TRUE(handle->networkError());
    EXPECT_EQ(handle->error(), "aborted");
    EXPECT_EQ(net.web->inFlight(), 0u);

    // The answer is due 1 second after the request, so 1.5 seconds of frames cover the moment it
    // would arrive.
    net.StepFor(1.5);  // past the server's answer
    EXPECT_FALSE(resumed);
    EXPECT_EQ(handle->error(), "aborted") << "an ended request never changes";
}

TEST(WebRequests, ARequestStartedDuringAFrameGoesOutBeforeTheNextFrame) {
    // Declared before Net so that it outlives the service, which may still hold an open connection
    // to it.
    LoopbackServer keptAlive(LoopbackServer::KeepAlive{.requestsPerConnection = 10});
    keptAlive.Route("/picture", {.body = "picture"});
    Net net;
    // A first request leaves a connection open for the next.
    ASSERT_TRUE(net.Fetch(keptAlive.Url("/picture"))->succeeded());
    std::shared_ptr<engine::WebRequest> request;
    net.owner->StartRoutine([](engine::WebRequests& web, std::string url,
                               std::shared_ptr<engine::WebRequest>& request) -> Routine {
        // Moves the Get() below into a later frame; without this wait it would run inside
        // StartRoutine, before any frame.
        co_await engine::Wait::NextFrame();
        request = web.Get(url);
    }(*net.web, keptAlive.Url("/picture"), request));
    ASSERT_TRUE(net.StepUntil([&] { return request != nullptr; }));

    // No frame runs meanwhile.
    const auto end = Clock::now() + std::chrono::seconds(5);
    // Only the server's hit count is polled here, with neither Frame() nor the gap being run. A
    // second hit, after the one from Fetch, thus shows that the request left without their help.
    while (keptAlive.Hits("/picture") < 2 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(keptAlive.Hits("/picture"), 2) << "the request waited for the next frame";
    EXPECT_FALSE(request->done()) << "it ends in a frame";
    ASSERT_TRUE(net.StepUntil([&] { return request->done(); }));
    EXPECT_EQ(request->body(), "picture");
}

TEST(WebRequests, BetweenFramesARequestEndsAsItsAnswerComesAndItsCallBackWaitsForAFrame) {
    Net net;
    net.server.Route("/picture", {.body = "picture"});
    net.server.Route("/geo", {.body = "KR"});
    const std::shared_ptr<engine::WebRequest> request = net.web->Get(net.server.Url("/picture"));
    std::vector<std::string> answers;
    net.web->Get(net.server.Url("/geo"), [&answers](const WebResponse& response) {
        EXPECT_TRUE(engine::Engine::Get().stepping()) << "told inside a frame";
        answers.push_back(response.body);
    });
    engine::FrameGap& gap = net.game.engine().gap();
    std::optional<Clock::time_point> ended;
    // Runs as part of the gap and notes the first moment at which the request is seen to be done.
    // It refers to locals of this test, so it is removed again as soon as the gap is over.
    const int work = gap.AddWork([&] {
        if (!ended && request->done()) ended = Clock::now();
        return false;
    });
    // No frame runs: the requests go out and end in the gap before the next frame.
    const Clock::time_point due = Clock::now() + std::chrono::seconds(2);
    gap.RunUntil(due);
    gap.RemoveWork(work);
    ASSERT_TRUE(ended);
    // The gap lasts 2 seconds and the request must end in its first second. Handling the answer
    // only when the frame falls due would miss that.
    EXPECT_LT(*ended, due - std::chrono::seconds(1)) << "the answer waited for the frame's time";
    EXPECT_EQ(request->body(), "picture");
    // The call-back has not been told during the gap; the single frame that follows must be enough
    // to tell it.
    EXPECT_TRUE(answers.empty());
    net.game.Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"KR"});
}

TEST(WebRequests, AbortingByHandleEndsTheRequestAndSkipsNothingElse) {
    Net net;
    net.server.Route("/slow", {.body = "late", .delaySeconds = 1});
    net.server.Route("/fast", {.body = "quick"});
    auto slow = net.web->Get(net.server.Url("/slow"));
    auto fast = net.web->Get(net.server.Url("/fast"));
    slow->Abort();
    // A second Abort() must do no harm and leave the error as it was.
    slow->Abort();
    EXPECT_EQ(slow->error(), "aborted");
    ASSERT_TRUE(net.StepUntil([&] { return fast->done(); }));
    EXPECT_EQ(fast->body(), "quick");
}

// Frames stepped back to back, as simulated time steps them, until every request has ended.
int FramesUntilEnded(Net& net, const std::vector<std::shared_ptr<engine::WebRequest>>& requests,
                     std::vector<int>* endedAt = nullptr) {
    // Zero stands for not ended yet; frames are counted from 1.
    if (endedAt) endedAt->assign(requests.size(), 0);
    int frames = 0;
    const auto allDone = [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->done(); });
    };
    // The cap keeps a request that never ends from hanging the test. At 60 frames per simulated
    // second, 6000 frames are 100 seconds.
    while (!allDone() && frames < 6000) {
        net.game.Frame();
        ++frames;
        // The null test sits in the loop condition, so without endedAt the loop does nothing. Only
        // the first frame that finds a request done is recorded.
        for (size_t i = 0; endedAt && i < requests.size(); ++i)
            if (requests[i]->done() && (*endedAt)[i] == 0) (*endedAt)[i] = frames;
    }
    return frames;
}

TEST(WebRequests, OnSimulatedTimeARequestEndsAfterItsLatencyHoweverLongTheWireTakes) {
    struct Case {
        const char* name;
        double serverDelaySeconds;  // on the wall clock
        double latencySeconds;      // on the game's clock
        WebRequestOptions options;
        bool timesOut;
    };
    const std::vector<Case> cases = {
        {"an instant answer is held", 0, 0.5, {}, false},
        {"a slow answer is waited for without frames", 0.4, 0.05, {}, false},
        {"a latency over the time limit ends it at the limit", 0, 3, {.timeoutSeconds = 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Net net;
        net.game.engine().clock().Simulate(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
        // With equal bounds there is nothing to draw, so the latency is known exactly.
        net.web->SimulateLatency({.minSeconds = c.latencySeconds, .maxSeconds = c.latencySeconds});
        net.server.Route("/answer", {.body = "answer", .delaySeconds = c.serverDelaySeconds});
        auto request = net.web->Get(net.server.Url("/answer"), c.options);
        const int frames = FramesUntilEnded(net, {request});
        // The shorter of latency and time limit decides. Latencies of 0.5 and 0.05 seconds give 30
        // and 3 frames, and a latency of 3 seconds under a limit of 1 gives 60. The check allows
        // one frame either way. In the second case the server needs 0.4 real seconds, yet still
        // only about 3 frames may pass.
        const double simulated =
            std::min(c.latencySeconds, c.options.timeoutSeconds > 0 ? c.options.timeoutSeconds : 1e9);
        EXPECT_NEAR(frames, simulated * 60, 1.01);
        EXPECT_EQ(request->networkError(), c.timesOut) << request->error();
        if (c.timesOut)
            EXPECT_NE(request->error().find("imeout"), std::string::npos) << request->error();
        else
            EXPECT_EQ(request->body(), "answer");
    }
}

TEST(WebRequests, OnSimulatedTimeDrawnLatenciesFollowTheSeedNotTheWire) {
    // Each call builds a fresh Net, so two runs differ only in the seed and in how late the first
    // answer comes.
    const auto endings = [](uint32_t seed, double firstAnswerDelay) {
        Net net;
        net.game.engine().clock().Simulate(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
        net.web->SimulateLatency({.minSeconds = 0.05, .maxSeconds = 2, .seed = seed});
        net.server.Route("/first", {.body = "1", .delaySeconds = firstAnswerDelay});
        net.server.Route("/other", {.body = "2"});
        std::vector<std::shared_ptr<engine::WebRequest>> requests;
        for (int i = 0; i < 8; ++i)
            requests.push_back(net.web->Get(net.server.Url(i == 0 ? "/first" : "/other")));
        std::vector<int> endedAt;
        FramesUntilEnded(net, requests, &endedAt);
        return endedAt;
    };
    const std::vector<int> first = endings(7, 0);
    EXPECT_EQ(endings(7, 0.3), first) << "the wire's speed changes no ending";
    EXPECT_NE(endings(8, 0), first) << "another seed draws other latencies";
    // The bounds of 0.05 and 2 seconds are 3 and 120 frames at 60 per second; one more is allowed
    // at the top.
    for (int frame : first) {
        EXPECT_GE(frame, 3);
        EXPECT_LE(frame, 121);
    }
    EXPECT_NE(std::set<int>(first.begin(), first.end()).size(), 1u) << "the latencies are drawn, not fixed";
}

TEST(WebRequests, DestroyingTheServiceEndsWhatIsInFlightWithoutCallingBack) {
    Net net;
    net.server.Route("/slow", {.body = "late", .delaySeconds = 1});
    auto request = net.web->Get(net.server.Url("/slow"));
    bool called = false;
    net.web->Get(net.server.Url("/slow"), [&called](const WebResponse&) { called = true; });
    // 0.1 seconds is well short of the server's delay of 1 second, so both requests are still open
    // when the service goes.
    net.StepFor(0.1);
    EXPECT_EQ(&engine::WebRequests::Current(), net.web.get());
    net.web.reset();
    EXPECT_FALSE(engine::WebRequests::Exists());
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->networkError());
    // The handle outlives the service, so Abort() must also work once there is no service behind
    // it.
    request->Abort();
    net.StepFor(0.1);
    EXPECT_FALSE(called);
}

// A server with a certificate nobody vouches for: the request must fail on it.
TEST(WebRequests, TlsCertificatesAreVerified) {
    TempFolder folder;
    const auto certificate = folder.path() / "cert.pem";
    const auto key = folder.path() / "key.pem";
    // The certificate names the loopback address and is signed with its own key, so no authority
    // stands behind it. -nodes leaves the key without a passphrase, which lets the server load it
    // unattended.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + certificate.string() + "' >/dev/null 2>&1";
    // GTEST_SKIP leaves the test here, so a machine without the command reports it as skipped and
    // not as failed.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";

    LoopbackServer tlsServer{LoopbackServer::Tls{certificate, key}};
    tlsServer.Route("/secret", {.body = "should not arrive"});
    Net net;
    auto response = net.Fetch(tlsServer.Url("/secret"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->networkError);
    EXPECT_TRUE(response->body.empty());
    EXPECT_NE(response->error.find("certificate"), std::string::npos) << response->error;
}

}  // namespace
