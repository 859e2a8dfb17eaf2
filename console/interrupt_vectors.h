// The 256 interrupt vectors as the PC's functions see them: a handler for each, or none.
#pragma once

#include <array>
#include <cstddef>

#include <pickwell/registers.h>

namespace pickwell::console {

class InterruptVectors {
  public:
    // The handler of `intno`; none for a number outside the table.
    interrupt_handler get(int intno) const {
        return in_table(intno) ? handlers_[static_cast<std::size_t>(intno)] : nullptr;
    }
    // Sets the handler of `intno`; a number outside the table changes nothing.
    void set(int intno, interrupt_handler handler) {
        if (in_table(intno)) handlers_[static_cast<std::size_t>(intno)] = handler;
    }

  private:
    static bool in_table(int intno) { return intno >= 0 && intno < kCount; }
    static constexpr int kCount = 256;
    std::array<interrupt_handler, kCount> handlers_{};
};

}  // namespace pickwell::console
