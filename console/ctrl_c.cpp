#include <pickwell/ctrl_c.h>

#include <atomic>

namespace pickwell::console {
namespace {

std::atomic<bool> ends_program{true};

}  // namespace

bool ctrl_c_ends_program() {
    return ends_program.load(std::memory_order_relaxed);
}

void set_ctrl_c_ends_program(bool ends) {
    ends_program.store(ends, std::memory_order_relaxed);
}

}  // namespace pickwell::console
