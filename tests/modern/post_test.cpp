// Work posted to the event loop from other threads: it wakes the loop's wait at once and runs on
// the loop's thread, in the order each thread posted it; another loop that polls the loop's
// descriptor sees it ready. Built on its own as well, for a run under the thread sanitizer.
#include <pickwell/event_loop.h>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class PostTest : public ::testing::Test {
  protected:
    PostTest() { pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>()); }
    pickwell::EventLoop loop;
};

// Whether `fd` is ready for reading within `timeout`.
bool ready(int fd, std::chrono::milliseconds timeout) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(timeout.count())) > 0;
}

TEST_F(PostTest, APostFromAnotherThreadWakesTheWaitingLoopAtOnce) {
    // The loop would sleep for a minute; the post must end its wait long before.
    bool guard_fired = false;
    loop.start_timer(60s, false, [&] {
        guard_fired = true;
        loop.quit();
    });
    const std::thread::id loop_thread = std::this_thread::get_id();
    std::thread::id ran_on;
    std::thread worker([&] {
        std::this_thread::sleep_for(20ms);  // until the loop waits, most likely
        loop.post([&] {
            ran_on = std::this_thread::get_id();
            loop.quit();
        });
    });
    loop.run();
    worker.join();
    EXPECT_FALSE(guard_fired);
    EXPECT_EQ(ran_on, loop_thread);
}

TEST_F(PostTest, PostsFromSeveralThreadsRunInTheOrderEachPostedThem) {
    constexpr int kThreads = 4, kPosts = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int k = 0; k < kPosts; ++k)
                loop.post([&seen, t, k] { seen[static_cast<std::size_t>(t)].push_back(k); });
            if (++finished == kThreads) loop.quit_from_any_thread();
        });
    }
    loop.start_timer(60s, false, [&] { loop.quit(); });
    loop.run();
    for (std::thread& w : workers)
        w.join();
    loop.step();  // what came after the quit
    for (const std::vector<int>& posts : seen) {
        ASSERT_EQ(posts.size(), static_cast<std::size_t>(kPosts));
        for (int k = 0; k < kPosts; ++k)
            EXPECT_EQ(posts[static_cast<std::size_t>(k)], k);
    }
}

TEST_F(PostTest, ARedrawRequestCallsTheHandlerOnTheLoopsThread) {
    int redraws = 0;
    loop.on_redraw([&] {
        ++redraws;
        loop.quit();
    });
    loop.start_timer(60s, false, [&] { loop.quit(); });
    std::thread worker([&] {
        loop.request_redraw();
        loop.request_redraw();
    });
    worker.join();
    loop.run();
    EXPECT_EQ(redraws, 1);  // two requests before it ran count as one
}

TEST_F(PostTest, AnotherLoopJoinsThroughTheDescriptor) {
    const int fd = loop.descriptor();
    EXPECT_FALSE(ready(fd, 0ms));
    bool ran = false;
    std::thread worker([&] { loop.post([&] { ran = true; }); });
    // The other loop: poll, then a step that does not wait.
    EXPECT_TRUE(ready(fd, 60s));
    worker.join();
    EXPECT_EQ(loop.time_until_due(), std::chrono::milliseconds::zero());
    EXPECT_TRUE(loop.step());
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ready(fd, 0ms));
    EXPECT_FALSE(loop.step());
}

}  // namespace
