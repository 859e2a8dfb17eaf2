// The speaker that sound() drives, chosen by the setting and the session, and the choice itself.
#pragma once

#include <memory>

#include <pickwell/speaker.h>

namespace pickwell::console {

// What the session offers: a local one (not over SSH), a sound server that answers.
struct SoundSession {
    bool local = false;
    bool server_running = false;
};

// Whether tones go to the sound system under `output`, in `session`, with PICKWELL_SPEAKER's
// value `override_value` (null when unset).
bool tones_to_sound_system(SpeakerOutput output, const SoundSession& session,
                           const char* override_value);

// The session this process runs in, from its environment.
SoundSession this_session();

// sound(hz), nosound() (hz 0): to the speaker put in, or to the one chosen when a tone starts
// from silence.
void speaker_tone(unsigned hz);

// A speaker that plays through the sound system's client library, loaded at run time; null when
// the library or the server is not there.
std::unique_ptr<Speaker> make_sound_system_speaker();

}  // namespace pickwell::console
