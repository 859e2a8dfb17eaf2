#include "hosts/terminal/pointer_gate.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

constexpr CellPosition kCentre{40, 12};
constexpr CellPosition kCorner{0, 0};

TEST(PointerGate, DrawsNoPointerBeforeTheTerminalHasReportedTheMouse) {
    PointerGate gate;
    EXPECT_EQ(gate.frame(kCentre), std::nullopt);
    EXPECT_EQ(gate.take_due(), std::nullopt);
    EXPECT_EQ(gate.frame(kCorner), std::nullopt);
}

TEST(PointerGate, DrawsTheDriversPointerOnceReported) {
    PointerGate gate;
    gate.frame(kCentre);
    gate.reported();
    EXPECT_EQ(gate.frame(kCorner), kCorner);
    EXPECT_EQ(gate.frame(std::nullopt), std::nullopt);  // the driver hides it
    EXPECT_EQ(gate.frame(kCentre), kCentre);            // the program put it there
}

// The report left the driver's pointer where it was, so no frame comes: the pointer of the last
// frame is drawn then, once.
TEST(PointerGate, TheFirstReportWithoutANewFrameDrawsTheLastFramesPointer) {
    PointerGate gate;
    gate.frame(kCentre);
    gate.reported();
    EXPECT_EQ(gate.take_due(), kCentre);
    EXPECT_EQ(gate.take_due(), std::nullopt);
    gate.reported();
    EXPECT_EQ(gate.take_due(), std::nullopt);
}

TEST(PointerGate, AFrameAfterTheFirstReportLeavesNothingDue) {
    PointerGate gate;
    gate.frame(kCentre);
    gate.reported();
    EXPECT_EQ(gate.frame(kCorner), kCorner);
    EXPECT_EQ(gate.take_due(), std::nullopt);
}

TEST(PointerGate, NothingIsDueWhileTheDriverHidesThePointer) {
    PointerGate gate;
    gate.frame(std::nullopt);
    gate.reported();
    EXPECT_EQ(gate.take_due(), std::nullopt);
}

}  // namespace
}  // namespace pickwell::console::terminal
