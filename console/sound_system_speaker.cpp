// The speaker through the sound system: PulseAudio's simple client library (libpulse-simple.so.0
// of Debian's libpulse0), which reaches a PulseAudio server and PipeWire's, the servers of
// Debian's desktops. It is loaded when the first tone starts, so that a program runs without it.
// A thread of its own writes the square wave in short blocks while a tone sounds, and sleeps
// otherwise.
#include "console/pc_speaker.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace pickwell::console {

#ifdef __EMSCRIPTEN__
// The web host puts its own speaker in.
std::unique_ptr<Speaker> make_sound_system_speaker() {
    return nullptr;
}
#else
namespace {

// The library's C interface, as far as it is used: a playback stream of signed 16-bit samples.
struct SampleSpec {
    int format;  // 3: signed 16 bits, little-endian
    std::uint32_t rate;
    std::uint8_t channels;
};
struct BufferAttributes {
    std::uint32_t max_length, target_length, prebuffer, min_request, fragment_size;
};
using StreamNew = void* (*)(const char* server, const char* client, int direction,
                            const char* device, const char* stream, const SampleSpec* spec,
                            const void* channel_map, const BufferAttributes* attributes,
                            int* error);
using StreamWrite = int (*)(void* stream, const void* data, std::size_t bytes, int* error);
using StreamFlush = int (*)(void* stream, int* error);
using StreamFree = void (*)(void* stream);

constexpr int kSigned16LittleEndian = 3;
constexpr int kPlayback = 1;
constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kBlockFrames = kRate / 100;
constexpr std::chrono::milliseconds kBlock{10};
constexpr std::chrono::milliseconds kAhead{40};
using Clock = std::chrono::steady_clock;
constexpr std::int16_t kAmplitude = 6000;
// The PC's timer divides 1193180 Hz by 16 bits: nothing below 19 Hz; nothing above hearing.
constexpr unsigned kLowest = 19, kHighest = 20000;

struct Library {
    void* handle = nullptr;
    StreamNew open = nullptr;
    StreamWrite write = nullptr;
    StreamFlush flush = nullptr;
    StreamFree close = nullptr;

    bool load() {
        handle = ::dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return false;
        open = reinterpret_cast<StreamNew>(::dlsym(handle, "pa_simple_new"));
        write = reinterpret_cast<StreamWrite>(::dlsym(handle, "pa_simple_write"));
        flush = reinterpret_cast<StreamFlush>(::dlsym(handle, "pa_simple_flush"));
        close = reinterpret_cast<StreamFree>(::dlsym(handle, "pa_simple_free"));
        return open != nullptr && write != nullptr && flush != nullptr && close != nullptr;
    }
};

class SoundSystemSpeaker : public Speaker {
  public:
    SoundSystemSpeaker(Library library, void* stream)
        : library_(library), stream_(stream), thread_([this] { play(); }) {}
    ~SoundSystemSpeaker() override {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_one();
        thread_.join();
        library_.close(stream_);
    }

    void tone(unsigned hz) override {
        {
            const std::lock_guard lock(mutex_);
            hz_ = hz == 0 ? 0 : std::clamp(hz, kLowest, kHighest);
            ++changes_;
        }
        changed_.notify_one();
    }

  private:
    void play() {
        std::vector<std::int16_t> block(kBlockFrames);
        double phase = 0;  // in periods, kept across blocks so that a tone has no clicks
        std::uint64_t played = 0;
        // How far the samples written reach: kept at most kAhead past now, so that a write never
        // waits for the server and a change of tone is seen within a block.
        Clock::time_point written_to{};
        for (;;) {
            unsigned hz = 0;
            {
                std::unique_lock lock(mutex_);
                const auto changed = [&] { return quit_ || changes_ != played; };
                if (hz_ == 0)
                    changed_.wait(lock, changed);
                else
                    changed_.wait_until(lock, written_to - kAhead, changed);
                if (quit_) return;
                hz = hz_;
                if (changes_ != played) {
                    // What is still buffered of the old tone is dropped: the new one is heard now.
                    played = changes_;
                    int error = 0;
                    library_.flush(stream_, &error);
                    written_to = Clock::now();
                }
                if (hz == 0) continue;
            }
            for (std::int16_t& sample : block) {
                sample = phase < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
                phase += static_cast<double>(hz) / kRate;
                if (phase >= 1) phase -= 1;
            }
            int error = 0;
            if (library_.write(stream_, block.data(), block.size() * sizeof block[0], &error) < 0)
                return;  // the server went away: silence
            written_to = std::max(written_to, Clock::now()) + kBlock;
        }
    }

    Library library_;
    void* stream_;
    std::mutex mutex_;
    std::condition_variable changed_;
    unsigned hz_ = 0;
    std::uint64_t changes_ = 0;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<Speaker> make_sound_system_speaker() {
    Library library;
    if (!library.load()) return nullptr;
    const SampleSpec spec{kSigned16LittleEndian, kRate, 1};
    // Room for far more than the samples written ahead, so that a write never waits.
    const std::uint32_t buffered = kRate / 4 * 2;
    const BufferAttributes attributes{UINT32_MAX, buffered, UINT32_MAX, UINT32_MAX, UINT32_MAX};
    int error = 0;
    void* stream = library.open(nullptr, "PC speaker", kPlayback, nullptr, "tone", &spec, nullptr,
                                &attributes, &error);
    if (stream == nullptr) return nullptr;
    return std::make_unique<SoundSystemSpeaker>(library, stream);
}
#endif

}  // namespace pickwell::console
