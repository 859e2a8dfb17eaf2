#include <pickwell/registers.h>

#include <vector>

namespace pickwell {

namespace {

// Routines that have been given a code address; a routine's offset is its index here.
constexpr std::uint16_t kCodeSegment = 0xF000;

std::vector<interrupt_handler>& routines() {
    static std::vector<interrupt_handler> table;
    return table;
}

}  // namespace

far_address code_address(interrupt_handler routine) {
    auto& table = routines();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == routine) return {kCodeSegment, static_cast<std::uint16_t>(i)};
    if (table.size() > 0xFFFF) return {0, 0};
    table.push_back(routine);
    return {kCodeSegment, static_cast<std::uint16_t>(table.size() - 1)};
}

interrupt_handler routine_at(far_address address) {
    const auto& table = routines();
    if (address.segment != kCodeSegment || address.offset >= table.size()) return nullptr;
    return table[address.offset];
}

}  // namespace pickwell
