#include <pickwell/mouse.h>

#include <cstdint>

namespace pickwell {

Mouse mouse;

namespace {

constexpr int kMouseInterrupt = 0x33;

// Raises the driver function `function` with BX, CX and DX as given and returns the registers
// it hands back.
REGS driver_call(int function, int bx = 0, int cx = 0, int dx = 0) {
    REGS in{};
    REGS out{};
    in.x.ax = static_cast<std::uint16_t>(function);
    in.x.bx = static_cast<std::uint16_t>(bx);
    in.x.cx = static_cast<std::uint16_t>(cx);
    in.x.dx = static_cast<std::uint16_t>(dx);
    int86(kMouseInterrupt, &in, &out);
    return out;
}

// Driver words are signed 16-bit values.
int as_signed(std::uint16_t word) {
    return static_cast<std::int16_t>(word);
}

}  // namespace

Mouse::Mouse() : exists(0), enabled(0), visible(0), xpos(0), ypos(0) {
    exists = as_signed(driver_call(0x00).x.ax);
    enabled = 1;
}

int Mouse::Enabled() {
    return enabled;
}

int Mouse::keep_position_if(int result, const REGS& out) {
    if (result != 0) {
        xpos = as_signed(out.x.cx);
        ypos = as_signed(out.x.dx);
    }
    return result;
}

void Mouse::Show() {
    if (exists == 0 || visible != 0) return;
    driver_call(0x01);
    visible = 1;
}

void Mouse::Hide() {
    if (exists == 0 || visible == 0) return;
    driver_call(0x02);
    visible = 0;
}

int Mouse::TimesPressed(int button) {
    if (exists == 0 || visible == 0) return 0;
    const REGS out = driver_call(0x05, button);
    return keep_position_if(as_signed(out.x.bx), out);
}

void Mouse::GetPosition() {
    if (exists == 0 || visible == 0) return;
    keep_position_if(1, driver_call(0x03));
}

void Mouse::LocateAt(int newx, int newy) {
    if (exists == 0) return;
    driver_call(0x04, 0, newx, newy);
}

int Mouse::InBox(int left, int top, int right, int bot) {
    if (exists == 0) return 0;
    return left <= xpos && xpos <= right && top <= ypos && ypos <= bot ? 1 : 0;
}

int Mouse::ButtonDown(int button) {
    if (exists == 0) return 0;
    const REGS out = driver_call(0x05, button);
    return keep_position_if(as_signed(out.x.ax), out);
}

void Mouse::SetxLimits(int min, int max) {
    if (exists == 0) return;
    driver_call(0x07, 0, min, max);
}

void Mouse::SetyLimits(int min, int max) {
    if (exists == 0) return;
    driver_call(0x08, 0, min, max);
}

int Mouse::GetPage() {
    if (exists == 0) return -1;
    return as_signed(driver_call(0x1E).x.bx);
}

void Mouse::SetPage(int newpage) {
    if (exists == 0) return;
    driver_call(0x1D, newpage);
}

void Mouse::set_sub(int mask, interrupt_handler handler) {
    if (exists == 0) return;
    const far_address address = code_address(handler);
    REGS in{};
    REGS out{};
    SREGS segs{};
    in.x.ax = 0x0C;
    in.x.cx = static_cast<std::uint16_t>(mask);
    in.x.dx = address.offset;
    segs.es = address.segment;
    int86x(kMouseInterrupt, &in, &out, &segs);
}

}  // namespace pickwell
