// The pseudo-registers of the drop-in <dos.h> and geninterrupt: the byte halves of the word
// registers, the services of int86 behind them, the program's data segment and the carry.
#include <gtest/gtest.h>

#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

// Last: its keywords of the DOS compilers (`interrupt`, `far`) are macros.
#include <dos.h>

namespace dos_test {
namespace {

using testing_support::text_at;

class PseudoRegistersTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        pickwell_pseudo = {};
    }
};

TEST_F(PseudoRegistersTest, ByteHalvesAreTheWordRegisters) {
    _AX = 0x1234;
    EXPECT_EQ(_AH, 0x12);
    EXPECT_EQ(_AL, 0x34);
    _BH = 0xAB;
    _BL = 0xCD;
    _CH = 1;
    _DL = 2;
    EXPECT_EQ(_BX, 0xABCD);
    EXPECT_EQ(_CX, 0x0100);
    EXPECT_EQ(_DX, 0x0002);
}

TEST_F(PseudoRegistersTest, GeninterruptCallsTheBiosAndLeavesItsResults) {
    _AH = 0x02;  // INT 10h: cursor to row 3, column 7
    _BH = 0;
    _DH = 3;
    _DL = 7;
    geninterrupt(0x10);
    _AH = 0x03;
    _DX = 0;
    geninterrupt(0x10);
    EXPECT_EQ(_DH, 3);
    EXPECT_EQ(_DL, 7);
    _AH = 0x0E;  // teletype there
    _AL = 'Q';
    geninterrupt(0x10);
    EXPECT_EQ(text_at(4, 8, 8), "Q");  // row 4, column 8
}

TEST_F(PseudoRegistersTest, DosStringsTakeTheDataSegmentUnlessDsIsSet) {
    static const char hello[] = "Hi$";
    _DX = static_cast<unsigned short>(FP_OFF(hello));
    _AH = 0x09;
    geninterrupt(0x21);
    _DS = static_cast<unsigned short>(FP_SEG(hello + 1));
    _DX = static_cast<unsigned short>(FP_OFF(hello + 1));
    _AH = 0x09;
    geninterrupt(0x21);
    EXPECT_EQ(text_at(1, 1, 4), "Hii ");
}

TEST_F(PseudoRegistersTest, TheCarryOfAFailedCallIsInFlags) {
    _AH = 0x30;
    geninterrupt(0x21);
    EXPECT_GE(_AL, 5);
    EXPECT_EQ(_FLAGS & 1, 0);
    _AH = 0x3D;  // open a file: not there
    geninterrupt(0x21);
    EXPECT_EQ(_FLAGS & 1, 1);
    EXPECT_EQ(_AX, 1);
}

}  // namespace
}  // namespace dos_test
