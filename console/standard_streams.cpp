#include "console/standard_streams.h"

#include <stdio.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>
#include <utility>

#include "console/line_input.h"
#include "console/machine.h"

namespace pickwell::console {
namespace {

// A stream buffer over a C stream: the C++ streams then share the C stream's order of output
// and its line of input.
class CStreamBuffer : public std::streambuf {
  public:
    explicit CStreamBuffer(FILE* file) : file_(file) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
    }
    int_type underflow() override {
        const int c = std::getc(file_);
        if (c == EOF) return traits_type::eof();
        std::ungetc(c, file_);
        return c;
    }
    int_type uflow() override {
        const int c = std::getc(file_);
        return c == EOF ? traits_type::eof() : c;
    }
    int_type pbackfail(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        return std::ungetc(c, file_) == EOF ? traits_type::eof() : c;
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

  private:
    FILE* file_;
};

// One standard stream: the C stream the program finds in stdin, stdout or stderr, the C++
// streams over it, and what they were before they were claimed.
struct Stream {
    FILE** slot;
    int fd;
    std::array<std::ios*, 2> cxx;
    FILE* original = nullptr;
    std::array<std::streambuf*, 2> original_buffers{};
    FILE* console = nullptr;  // made once and kept: a program may hold on to it
    CStreamBuffer* buffer = nullptr;
    bool claimed = false;
};

// What standard input has of the last line read and not yet taken by the C stream.
struct PendingInput {
    std::string bytes;
    bool end_of_file = false;
};

// Made on first use, as the streams may be claimed while the program's statics are constructed,
// and never destroyed, as they may be used while they are destroyed.
struct Connection {
    std::array<Stream, 3> streams{{
        {&stdin, 0, {&std::cin, nullptr}},
        {&stdout, 1, {&std::cout, nullptr}},
        {&stderr, 2, {&std::cerr, &std::clog}},
    }};
    // The machine the claimed streams are connected to; none while they wait for the first one.
    Machine* owner = nullptr;
    bool creating_machine = false;
    PendingInput pending_input;
};

Connection& connection() {
    static Connection& state = *new Connection;
    return state;
}

// The machine a claimed stream writes to or reads from, created on first use; none when the
// stream was given back.
Machine* connected_machine(const Stream& stream) {
    Connection& c = connection();
    if (c.owner == nullptr && stream.claimed && !c.creating_machine) {
        c.creating_machine = true;
        machine();  // its construction keeps or gives back each stream
        c.creating_machine = false;
    }
    return stream.claimed ? c.owner : nullptr;
}

ssize_t write_to_console(void* cookie, const char* bytes, std::size_t size) {
    const Stream& stream = *static_cast<const Stream*>(cookie);
    if (Machine* m = connected_machine(stream)) {
        m->write_dos_text(std::string_view(bytes, size));
        return static_cast<ssize_t>(size);
    }
    // Given back while the program still held the console's stream: on to the descriptor's.
    return static_cast<ssize_t>(std::fwrite(bytes, 1, size, stream.original));
}

// A line at a time, as the console gives it.
ssize_t read_from_original(FILE* original, char* buffer, std::size_t size) {
    std::size_t n = 0;
    for (int c = 0; n < size && (c = std::getc(original)) != EOF;) {
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    return static_cast<ssize_t>(n);
}

ssize_t read_from_console(void* cookie, char* buffer, std::size_t size) {
    const Stream& stream = *static_cast<const Stream*>(cookie);
    Machine* m = connected_machine(stream);
    // A program not on the DOS settings that reads before it used the screen reads the
    // terminal in the user's own line mode.
    const bool dos_text = pc_settings().output == ProgramOutput::dos_text;
    if (m == nullptr || (!dos_text && !m->screen_in_use()))
        return read_from_original(stream.original, buffer, size);
    PendingInput& input = connection().pending_input;
    if (input.bytes.empty()) {
        if (std::exchange(input.end_of_file, false)) return 0;
        InputLine line = read_input_line(*m);
        input.bytes = std::move(line.text);
        input.end_of_file = line.end_of_file && !input.bytes.empty();
        if (input.bytes.empty()) return 0;
    }
    const std::size_t n = std::min(size, input.bytes.size());
    std::memcpy(buffer, input.bytes.data(), n);
    input.bytes.erase(0, n);
    return static_cast<ssize_t>(n);
}

// Whether the program reopened the console's stream (freopen) onto a file of its own.
bool reopened(const Stream& stream) {
    return stream.console != nullptr && ::fileno(stream.console) >= 0;
}

bool make_console_stream(Stream& stream) {
    if (stream.console != nullptr && !reopened(stream)) return true;
    const bool input = stream.fd == 0;
    cookie_io_functions_t functions{};
    if (input) {
        functions.read = &read_from_console;
    } else {
        functions.write = &write_to_console;
    }
    stream.console = ::fopencookie(&stream, input ? "r" : "w", functions);
    if (stream.console == nullptr) return false;
#ifdef __GLIBC__
    // So that freopen() turns the stream into a plain file, as a program that redirects its
    // output expects: glibc marks a cookie stream's wide data as absent with -1, which freopen()
    // writes through, and its descriptor as -2, which freopen() then tries to dup onto. The
    // stream is byte-oriented until then, so no wide function reads the first.
    stream.console->_wide_data = nullptr;
    stream.console->_fileno = -1;
#endif
    // Output reaches the screen at once, as DOS's did.
    if (!input) std::setvbuf(stream.console, nullptr, _IONBF, 0);
    stream.buffer = new CStreamBuffer(stream.console);
    return true;
}

void claim(Stream& stream) {
    if (stream.claimed) return;
    // The C++ streams exist from here on, also when this runs before their own initialisation.
    static const std::ios_base::Init cxx_streams;
    if (!make_console_stream(stream)) return;
    const bool output = stream.fd != 0;
    stream.original = *stream.slot;
    // What the streams hold belongs before what comes now.
    if (output) std::fflush(stream.original);
    *stream.slot = stream.console;
    for (std::size_t i = 0; i < stream.cxx.size(); ++i) {
        if (stream.cxx[i] == nullptr) continue;
        if (output) stream.cxx[i]->rdbuf()->pubsync();
        stream.original_buffers[i] = stream.cxx[i]->rdbuf(stream.buffer);
    }
    stream.claimed = true;
}

void release(Stream& stream) {
    if (!stream.claimed) return;
    stream.claimed = false;
    // Unless the program put a stream of its own there meanwhile, or reopened this one.
    if (*stream.slot == stream.console && !reopened(stream)) *stream.slot = stream.original;
    for (std::size_t i = 0; i < stream.cxx.size(); ++i) {
        if (stream.cxx[i] != nullptr && stream.cxx[i]->rdbuf() == stream.buffer)
            stream.cxx[i]->rdbuf(stream.original_buffers[i]);
    }
    if (stream.fd == 0) connection().pending_input = {};
}

}  // namespace

void connect_standard_streams(Machine* machine) {
    const bool dos_text = pc_settings().output == ProgramOutput::dos_text;
    connection().owner = machine;
    for (Stream& stream : connection().streams) {
        const bool output = stream.fd != 0;
        const bool wanted =
            machine != nullptr ? machine->host().shares_terminal(stream.fd) && (!output || dos_text)
                               : dos_text;
        if (wanted) {
            claim(stream);
        } else {
            release(stream);
        }
    }
}

void release_standard_streams(const Machine& machine) {
    Connection& c = connection();
    if (c.owner != &machine) return;
    c.owner = nullptr;
    for (Stream& stream : c.streams)
        release(stream);
}

}  // namespace pickwell::console
