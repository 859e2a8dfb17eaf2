#include "hosts/terminal/type_ahead.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

KeyEvent key(int n) {
    KeyEvent event{};
    event.scan = static_cast<std::uint8_t>(n % 128);
    event.code = static_cast<std::uint16_t>(n);
    return event;
}

TEST(TypeAhead, KeepsTheFirstEventsOfAFloodInOrderAndDropsTheRest) {
    TypeAhead held;
    int refused = 0;
    const int flood = static_cast<int>(TypeAhead::kCapacity) * 3;
    for (int n = 0; n < flood; ++n)
        refused += held.push(key(n)) ? 0 : 1;
    EXPECT_EQ(held.size(), TypeAhead::kCapacity);
    EXPECT_EQ(refused, flood - static_cast<int>(TypeAhead::kCapacity));
    for (int n = 0; n < static_cast<int>(TypeAhead::kCapacity); ++n) {
        const auto event = held.pop();
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(std::get<KeyEvent>(*event), key(n)) << n;
    }
    EXPECT_FALSE(held.pop().has_value());
}

TEST(TypeAhead, TakesEventsAgainOnceTheProgramTookSome) {
    TypeAhead held;
    for (std::size_t n = 0; n < TypeAhead::kCapacity; ++n)
        held.push(key(1));
    EXPECT_FALSE(held.push(key(2)));
    held.pop();
    EXPECT_TRUE(held.push(key(3)));
    EXPECT_EQ(held.size(), TypeAhead::kCapacity);
}

}  // namespace
}  // namespace pickwell::console::terminal
