/// @file
/// Ending the host's wait for input from another thread, and a descriptor for a program's own
/// event loop that is ready whenever the PC has something to take.
#pragma once

#include <optional>

#include <pickwell/host.h>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// Ends the host's present wait for input, or its next one, at once: next_event() returns with
/// nothing. Safe from any thread and from a signal handler; wakes that come before the wait is
/// over count as one.
void wake_input_wait();
/// Takes the wake-up: whether one was asked for since the last call. Called by the thread that
/// waits, before it looks at what woke it.
bool take_input_wake();
/// The descriptor that a host polls beside its own input while it waits: readable from a wake
/// until take_input_wake().
int input_wake_descriptor();

/// A host adds the descriptors that its input arrives on (a terminal's), and removes them when
/// it stops, so that ready_descriptor() also shows them.
void watch_input_descriptor(int fd);
/// Stops watching `fd`.
void unwatch_input_descriptor(int fd);
/// One descriptor for another event loop to poll (for reading): ready when a wake is pending
/// or, on Linux, when a watched input descriptor has something to read. Elsewhere it is the
/// wake descriptor alone.
int ready_descriptor();

/// For a host that must be asked again by a time even when no input arrives (a lone Esc
/// becomes the Esc key after a pause): sets that time, or none. Another loop that polls
/// ready_descriptor() asks no later than that.
void set_host_due(std::optional<Deadline::Clock::time_point> due);
/// The time the host asked to be asked again by, if any.
std::optional<Deadline::Clock::time_point> host_due();

}  // namespace pickwell::console

#pragma GCC visibility pop
