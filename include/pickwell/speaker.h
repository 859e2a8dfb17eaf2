/// @file
/// The PC speaker that sound() and nosound() drive: a tone through the machine's sound system when
/// the session is local and one is running (or when asked for), the terminal's bell otherwise; a
/// host or a test may put a speaker of its own in.
#pragma once

#include <memory>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// What sound() and nosound() sound through.
class Speaker {
  public:
    virtual ~Speaker() = default;
    /// Sounds a square wave of `hz` until the next call; 0 is silence.
    virtual void tone(unsigned hz) = 0;
};

/// Where sound() goes when no speaker was put in.
enum class SpeakerOutput {
    /// The sound system when the session is local (not over SSH) and a sound server runs for it,
    /// the bell otherwise. The environment variable PICKWELL_SPEAKER (sound, bell) overrides it.
    automatic,
    /// The sound system whenever one can be reached (a server forwarded over SSH, say).
    sound_system,
    /// One bell for each tone that starts.
    bell,
};

/// The output asked for, SpeakerOutput::automatic unless set.
SpeakerOutput speaker_output();
/// Asks for `output`; takes effect at the next tone that starts from silence.
void set_speaker_output(SpeakerOutput output);
/// Puts `speaker` in for every later tone (nullptr: the one speaker_output() chooses again).
void set_speaker(std::unique_ptr<Speaker> speaker);

}  // namespace pickwell::console

#pragma GCC visibility pop
