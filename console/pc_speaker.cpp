/*
 * Routes tones to one Speaker. speaker_tone() prefers the speaker given to set_speaker(); failing
 * that it uses the one from choose(), made at the first tone that needs it. choose() weighs the
 * output setting, the PICKWELL_SPEAKER variable and what the environment says of the session, and
 * falls back to the terminal bell. The setting, both speakers and whether the last request was
 * silence live in one SpeakerState.
 */
#include "console/pc_speaker.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "console/machine.h"

namespace pickwell::console {
namespace {

// One bell when a tone starts from silence, as the terminal has no other sound.
class BellSpeaker : public Speaker {
  public:
    void tone(unsigned hz) override {
        // The tones 440, 880, 0 ring once, at 440; another bell needs the 0 first.
        if (hz != 0 && !sounding_) machine().host().beep();
        sounding_ = hz != 0;
    }

  private:
    bool sounding_ = false;
};

struct SpeakerState {
    SpeakerOutput output = SpeakerOutput::automatic;
    std::unique_ptr<Speaker> put_in;
    std::unique_ptr<Speaker> chosen;
    bool silent = true;
};

SpeakerState& state() {
    static SpeakerState current;
    return current;
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && *value != '\0';
}

std::unique_ptr<Speaker> choose() {
    const char* override_value = std::getenv("PICKWELL_SPEAKER");
    if (tones_to_sound_system(state().output, this_session(), override_value)) {
        if (std::unique_ptr<Speaker> sound = make_sound_system_speaker()) return sound;
    }
    return std::make_unique<BellSpeaker>();
}

}  // namespace

bool tones_to_sound_system(SpeakerOutput output, const SoundSession& session,
                           const char* override_value) {
    const std::string_view asked = override_value != nullptr ? override_value : "";
    // Only these exact words replace `output`; with other values the setting stays in force.
    if (asked == "sound") output = SpeakerOutput::sound_system;
    if (asked == "bell") output = SpeakerOutput::bell;
    switch (output) {
        case SpeakerOutput::automatic:
            return session.local && session.server_running;
        case SpeakerOutput::sound_system:
            return true;
        case SpeakerOutput::bell:
            return false;
    }
    return false;
}

SoundSession this_session() {
    SoundSession session;
    session.local = !set("SSH_CONNECTION") && !set("SSH_CLIENT") && !set("SSH_TTY");
    // A server named in the environment, or the socket a local server (PulseAudio, or PipeWire
    // in its place) opens in the user's runtime folder.
    session.server_running = set("PULSE_SERVER");
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
        struct stat socket {};
        const std::string path = std::string(runtime) + "/pulse/native";
        session.server_running = session.server_running ||
                                 (::stat(path.c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode));
    }
    return session;
}

SpeakerOutput speaker_output() {
    return state().output;
}

void set_speaker_output(SpeakerOutput output) {
    state().output = output;
    // Dropped only in silence, as destroying the speaker would cut off a sounding tone;
    // speaker_tone() then has to choose again under the new setting.
    if (state().silent) state().chosen.reset();
}

void set_speaker(std::unique_ptr<Speaker> speaker) {
    // Takes ownership and destroys the speaker put in before; null hands later tones to the chosen
    // one.
    state().put_in = std::move(speaker);
}

void speaker_tone(unsigned hz) {
    SpeakerState& s = state();
    s.silent = hz == 0;
    if (s.put_in) {
        s.put_in->tone(hz);
        return;
    }
    if (!s.chosen) {
        // A nosound() before the first tone must not load the sound library or open a stream.
        if (hz == 0) return;
        s.chosen = choose();
    }
    s.chosen->tone(hz);
}

}  // namespace pickwell::console
