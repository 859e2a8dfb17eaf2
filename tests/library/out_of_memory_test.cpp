// The one fatal failure: no memory for a menu's screen save. Each case runs in a child process
// whose heap has been used up (or, under the address sanitizer, whose calls to malloc are
// refused), and checks the screen and cursor as the program ends.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "tests/library/fixture.h"
#include "tests/library/tables.h"
#include "tests/support/program_run.h"

#ifdef LIBRARY_TESTS_MALLOC_SEAM
#include "tests/library/malloc_seam.h"
#endif

namespace library_tests {
namespace {

constexpr char kMessage[] = "Not enough memory in heap for gettext";
constexpr int kWrongScreen = 2;

// Where the message is expected: at the caller's cursor, in the caller's attribute.
constexpr int kCursorCol = 10, kCursorRow = 4;
constexpr std::uint8_t kCallerAttribute = 0x1E;

pickwell::console::CursorShape expected_shape;

// Runs inside exit(): the process ends with status 1 only if the screen shows the message.
void check_screen_at_exit() {
    // Nothing here may allocate: the heap is used up.
    bool message = true;
    for (int k = 0; kMessage[k] != '\0'; ++k) {
        const int col = kCursorCol + k;
        message = message && char_at(col, kCursorRow) == static_cast<std::uint8_t>(kMessage[k]) &&
                  attr_at(col, kCursorRow) == kCallerAttribute;
    }
    if (!message || pickwell::console::machine().video().cursor_shape() != expected_shape)
        _exit(kWrongScreen);
}

#ifdef LIBRARY_TESTS_MALLOC_SEAM
// The sanitizer's allocator serves small blocks from address space it reserved at start, so it
// cannot be run out of memory; the seam refuses every allocation after the first `allowed`.
void refuse_memory(int allowed) {
    refuse_malloc_after(allowed);
}
#else
void* taken_blocks = nullptr;

// Limits the address space to a little more than is used now, then takes every block the heap
// still has, from large to small, so that the next allocation of any size fails. With `allowed`
// 1, a block of the size of the menu's screen save is kept free, so that only the shadow fails.
void refuse_memory(int allowed) {
    // The screen save of the menu takes (41 - 30 + 3) x (15 - 10 + 2) x 2 bytes.
    void* save_sized = allowed == 1 ? std::malloc(196) : nullptr;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (4 << 20);
    const rlimit address_space{limit, limit};
    setrlimit(RLIMIT_AS, &address_space);
    // The blocks stay chained from a global, so that the compiler cannot drop them.
    const auto take_all = [](std::size_t size) {
        for (void* block = std::malloc(size); block != nullptr; block = std::malloc(size)) {
            *static_cast<void**>(block) = taken_blocks;
            taken_blocks = block;
        }
    };
    for (std::size_t size = 1 << 20; size > 1024; size /= 2)
        take_all(size);
    for (std::size_t size = 1024; size >= 8; size -= 8)
        take_all(size);
    std::free(save_sized);
}
#endif

int open_without_memory(bool keep_save_buffer) {
    static txmenu m(30, 10, 4, quick_items, VERT, nullptr);
    cputs("Some text under the menu");
    textattr(kCallerAttribute);
    gotoxy(kCursorCol, kCursorRow);
    _setcursortype(1);
    expected_shape =
        keep_save_buffer ? pickwell::console::kSolidCursor : pickwell::console::kHiddenCursor;
    std::atexit(check_screen_at_exit);
    // With the screen save kept, the shadow's buffer is the allocation that fails.
    refuse_memory(keep_save_buffer ? 1 : 0);
    m.open();
    return 0;
}

int no_memory_for_the_screen_save() {
    return open_without_memory(false);
}
int no_memory_for_the_shadow() {
    return open_without_memory(true);
}

TEST(OutOfMemory, NoScreenSaveEndsTheProgramWithTheCursorHidden) {
    const auto outcome = testing_support::run_program(no_memory_for_the_screen_save,
                                                      [](pickwell::console::HeadlessHost&) {});
    EXPECT_TRUE(outcome.exited_with(1)) << testing_support::describe(outcome);
}

TEST(OutOfMemory, NoShadowEndsTheProgramWithTheCursorRestored) {
    const auto outcome = testing_support::run_program(no_memory_for_the_shadow,
                                                      [](pickwell::console::HeadlessHost&) {});
    EXPECT_TRUE(outcome.exited_with(1)) << testing_support::describe(outcome);
}

}  // namespace
}  // namespace library_tests
