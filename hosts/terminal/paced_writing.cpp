#include "hosts/terminal/paced_writing.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "hosts/terminal/device_answer_scanner.h"

namespace pickwell::console::terminal {
namespace {

constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
constexpr std::size_t kPiece = 1024;
// How many pieces may be on their way before an answer comes back: few at first, so that a slow
// link has little of the oldest part in its buffers when the writer sees it is slow (and a
// pseudo-terminal's writer is woken only once its buffer is nearly empty); as many as the link
// passes in kWindowTime once it is seen to be fast, so that a long round trip does not hold it
// back.
constexpr int kFirstWindow = 2;
constexpr std::size_t kMaxInFlight = 64;
constexpr double kWindowTime = 0.1;
// Pieces written within this of each other went out one right after the other.
constexpr long long kBackToBackNs = 2'000'000;
// What is left must fit in this share of the time left at the rate seen; a cut keeps the newest
// part that fits in the smaller share.
constexpr double kPlanShare = 0.8;
constexpr double kCutShare = 0.6;
// How far past a cut the writer looks for a line's start.
constexpr std::size_t kLineSearch = 200;

long long now_ns() noexcept {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

bool write_cut_line(int fd, unsigned long long cut, SignalSafeDeadline deadline) noexcept {
    std::array<char, 64> line;
    std::size_t n = 0;
    line[n++] = '[';
    std::array<char, 24> digits;
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + cut % 10);
        cut /= 10;
    } while (cut != 0);
    while (count > 0)
        line[n++] = digits[--count];
    for (const char c : std::string_view(" bytes of earlier output cut]\r\n"))
        line[n++] = c;
    return write_fully(fd, line.data(), n, deadline);
}

namespace {

// Where to go on after leaving out what is before `at`: the next line's start when it is near,
// else the next character's.
std::size_t resume_point(const char* text, std::size_t size, std::size_t at) noexcept {
    for (std::size_t i = at; i < size && i < at + kLineSearch; ++i) {
        if (text[i] == '\n') return i + 1;
    }
    while (at < size && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

class PacedWriter {
  public:
    PacedWriter(int fd, const PacedText& kept, SignalSafeDeadline deadline)
        : fd_(fd),
          kept_(kept),
          deadline_(deadline),
          end_ns_(now_ns() + deadline.remaining_ms() * 1'000'000LL) {}

    int run() noexcept {
        if (kept_.cut_before != 0 && !write_cut_line(fd_, kept_.cut_before, deadline_))
            return in_flight_;
        while (at_ < kept_.size) {
            if (in_flight_ < window_) {
                if (!send_piece()) break;
            } else if (!await_answer()) {
                break;
            }
        }
        return in_flight_;
    }

  private:
    bool send_piece() noexcept {
        const std::size_t piece = kept_.size - at_ < kPiece ? kept_.size - at_ : kPiece;
        if (!write_fully(fd_, kept_.text + at_, piece, deadline_)) return false;
        if (!write_fully(fd_, kDeviceAttributesQuery.data(), kDeviceAttributesQuery.size(),
                         deadline_)) {
            return false;
        }
        at_ += piece;
        sent_[next_ % sent_.size()] = {piece, now_ns()};
        ++next_;
        ++in_flight_;
        return true;
    }

    // Waits for the oldest piece's answer; false at the deadline or when the terminal went away.
    bool await_answer() noexcept {
        std::array<char, 256> buffer;
        for (;;) {
            const int left = deadline_.remaining_ms();
            if (left == 0) return false;
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, left) < 0 && errno != EINTR) return false;
            const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return false;
            int answers = 0;
            for (ssize_t i = 0; i < n; ++i)
                answers += scanner_.take(buffer[static_cast<std::size_t>(i)]) ? 1 : 0;
            for (; answers > 0 && in_flight_ > 0; --answers)
                answered();
            if (in_flight_ < window_) return true;
        }
    }

    // The oldest piece on its way has arrived. When it went out right after the piece before,
    // the gap between their answers is the time the link took to pass it (a round trip or a
    // wait for the writer is in that gap otherwise).
    void answered() noexcept {
        const std::size_t index = next_ - static_cast<std::size_t>(in_flight_);
        const Sent& sent = sent_[index % sent_.size()];
        --in_flight_;
        const long long now = now_ns();
        const bool right_after =
            index > 0 && sent.at - sent_[(index - 1) % sent_.size()].at < kBackToBackNs;
        if (right_after && last_answer_ns_ >= 0 && now > last_answer_ns_) {
            const double rate =
                static_cast<double>(sent.size) * 1e9 / static_cast<double>(now - last_answer_ns_);
            rate_ = rate_ <= 0 ? rate : 0.5 * rate_ + 0.5 * rate;
        }
        last_answer_ns_ = now;
        if (rate_ <= 0) return;
        const double pieces = rate_ * kWindowTime / kPiece;
        window_ = pieces < kFirstWindow   ? kFirstWindow
                  : pieces > kMaxInFlight ? static_cast<int>(kMaxInFlight)
                                          : static_cast<int>(pieces);
        plan(now);
    }

    // Leaves out the oldest part of what is left when the rest cannot arrive in time.
    void plan(long long now) noexcept {
        const double left_s = static_cast<double>(end_ns_ - now) / 1e9;
        const double in_flight_bytes = static_cast<double>(in_flight_) * kPiece;
        const double rest = static_cast<double>(kept_.size - at_) + in_flight_bytes;
        if (rest <= rate_ * left_s * kPlanShare) return;
        const double fits = rate_ * left_s * kCutShare - in_flight_bytes;
        const std::size_t keep = fits < kPiece ? kPiece : static_cast<std::size_t>(fits);
        if (keep >= kept_.size - at_) return;
        const std::size_t next = resume_point(kept_.text, kept_.size, kept_.size - keep);
        if (write_cut_line(fd_, next - at_, deadline_)) at_ = next;
    }

    int fd_;
    const PacedText& kept_;
    SignalSafeDeadline deadline_;
    long long end_ns_;
    std::size_t at_ = 0;
    // The pieces on their way and the one answered last: their sizes and when they went out.
    struct Sent {
        std::size_t size = 0;
        long long at = 0;
    };
    std::array<Sent, kMaxInFlight + 1> sent_{};
    std::size_t next_ = 0;
    int in_flight_ = 0;
    int window_ = kFirstWindow;
    DeviceAnswerScanner scanner_;
    long long last_answer_ns_ = -1;
    double rate_ = 0;
};

}  // namespace

int write_paced(int fd, const PacedText& kept, SignalSafeDeadline deadline) noexcept {
    return PacedWriter(fd, kept, deadline).run();
}

}  // namespace pickwell::console::terminal
