// The one machine that the console functions use, and the PC's settings.
#include <cstdlib>
#include <memory>
#include <utility>

#include <pickwell/pc_settings.h>

#include "console/machine.h"
#include "console/standard_streams.h"
#include "console/video_pages.h"

namespace pickwell::console {
namespace {

std::unique_ptr<Machine>& current() {
    static std::unique_ptr<Machine> machine;
    return machine;
}

PcSettings& settings() {
    static PcSettings current_settings;
    return current_settings;
}

void end_current_program() {
    static bool ended = false;
    if (current() && !std::exchange(ended, true)) current()->end_of_program();
}

// Registered with the first machine, which is created after its host (so after the terminal
// host's own exit handler): runs before the host gives the terminal back.
void hook_program_end() {
    static const bool hooked = [] {
        std::atexit(&end_current_program);
        return true;
    }();
    (void)hooked;
}

Machine& start(std::unique_ptr<Host> host) {
    current() = std::make_unique<Machine>(std::move(host));
    hook_program_end();
    return *current();
}

}  // namespace

const PcSettings& pc_settings() {
    return settings();
}

void set_pc_settings(const PcSettings& new_settings) {
    settings() = new_settings;
    connect_standard_streams(current().get());
    // Output written from now on belongs on the screen.
    if (current()) current()->take_program_output();
}

Machine& machine() {
    if (!current()) start(make_default_host());
    // Every call of the program into the PC comes through here.
    current()->refresh_low_memory();
    return *current();
}

const VideoMemory& screen() {
    return machine().video();
}

void program_returned() {
    end_current_program();
}

Machine& install(std::unique_ptr<Host> host) {
    // The old host gives back what it holds (a terminal's modes) before the new one starts.
    current().reset();
    blank_window(video_pages());
    return start(std::move(host));
}

}  // namespace pickwell::console
