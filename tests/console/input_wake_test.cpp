// Waking the input wait: a wake leaves the wake descriptor readable until it is taken, wakes
// before the take count as one, and a take with no wake since the last one finds none.
#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

#include <pickwell/input_wake.h>

namespace pickwell::console {
namespace {

bool wake_descriptor_readable() {
    pollfd wake{input_wake_descriptor(), POLLIN, 0};
    return ::poll(&wake, 1, 0) == 1 && (wake.revents & POLLIN) != 0;
}

TEST(InputWake, IsTakenOnceAndEmptiesTheDescriptor) {
    take_input_wake();
    EXPECT_FALSE(take_input_wake());
    EXPECT_FALSE(wake_descriptor_readable());
    wake_input_wait();
    wake_input_wait();
    EXPECT_TRUE(wake_descriptor_readable());
    EXPECT_TRUE(take_input_wake());
    EXPECT_FALSE(wake_descriptor_readable());
    EXPECT_FALSE(take_input_wake());
}

TEST(InputWake, FromAnotherThreadEndsAWaitOnTheDescriptor) {
    take_input_wake();
    std::thread waker([] { wake_input_wait(); });
    pollfd wake{input_wake_descriptor(), POLLIN, 0};
    EXPECT_EQ(::poll(&wake, 1, 5000), 1);
    waker.join();
    EXPECT_TRUE(take_input_wake());
    EXPECT_FALSE(wake_descriptor_readable());
}

}  // namespace
}  // namespace pickwell::console
