// sound() and nosound() drive the PC speaker: a speaker put in gets each tone and each silence;
// the bell sounds once for each tone that starts; tones go to the sound system in a local session
// with a server running, or when the setting or PICKWELL_SPEAKER asks, and to the bell otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include <pickwell/dos.h>
#include <pickwell/headless_host.h>
#include <pickwell/speaker.h>

#include "console/pc_speaker.h"
#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

using pickwell::console::SoundSession;
using pickwell::console::SpeakerOutput;

class SpeakerTest : public DosTest {
  protected:
    void TearDown() override {
        pickwell::console::set_speaker(nullptr);
        pickwell::console::set_speaker_output(SpeakerOutput::automatic);
        DosTest::TearDown();
    }
};

TEST_F(SpeakerTest, ASpeakerPutInGetsEachToneAndEachSilence) {
    std::vector<unsigned> tones;
    pickwell::console::set_speaker(std::make_unique<pickwell::console::RecordingSpeaker>(tones));
    // A siren's sweep, then a pause, then a note.
    for (unsigned hz = 400; hz <= 800; hz += 200)
        pickwell::sound(hz);
    pickwell::nosound();
    pickwell::sound(262);
    pickwell::delay(100);
    pickwell::nosound();
    EXPECT_EQ(tones, (std::vector<unsigned>{400, 600, 800, 0, 262, 0}));
    EXPECT_EQ(host().beeps(), 0);
}

TEST_F(SpeakerTest, TheBellSoundsOnceForEachToneThatStarts) {
    pickwell::console::set_speaker_output(SpeakerOutput::bell);
    pickwell::sound(440);
    pickwell::sound(880);
    EXPECT_EQ(host().beeps(), 1);
    pickwell::nosound();
    pickwell::nosound();
    pickwell::sound(440);
    EXPECT_EQ(host().beeps(), 2);
    pickwell::nosound();
}

TEST(SpeakerChoice, TheSoundSystemInALocalSessionWithAServerOrWhenAskedFor) {
    struct Case {
        SpeakerOutput output;
        SoundSession session;
        const char* environment;
        bool sound_system;
    };
    const SoundSession local_with_server{true, true}, over_ssh{false, true}, no_server{true, false};
    const std::vector<Case> cases{
        {SpeakerOutput::automatic, local_with_server, nullptr, true},
        {SpeakerOutput::automatic, over_ssh, nullptr, false},
        {SpeakerOutput::automatic, no_server, nullptr, false},
        {SpeakerOutput::sound_system, over_ssh, nullptr, true},
        {SpeakerOutput::bell, local_with_server, nullptr, false},
        {SpeakerOutput::automatic, over_ssh, "sound", true},
        {SpeakerOutput::automatic, local_with_server, "bell", false},
        {SpeakerOutput::automatic, local_with_server, "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pickwell::console::tones_to_sound_system(c.output, c.session, c.environment),
                  c.sound_system)
            << static_cast<int>(c.output) << " " << c.session.local << c.session.server_running
            << " " << (c.environment ? c.environment : "(unset)");
    }
}

TEST(SpeakerSession, OverSshIsNotLocal) {
    const char* before = std::getenv("SSH_CONNECTION");
    ::setenv("SSH_CONNECTION", "192.0.2.1 5000 192.0.2.2 22", 1);
    EXPECT_FALSE(pickwell::console::this_session().local);
    ::unsetenv("SSH_CONNECTION");
    if (std::getenv("SSH_CLIENT") == nullptr && std::getenv("SSH_TTY") == nullptr) {
        EXPECT_TRUE(pickwell::console::this_session().local);
    }
    if (before != nullptr) ::setenv("SSH_CONNECTION", before, 1);
}

// The real output path, where the machine has a sound server (it sounds for a tenth of a
// second): PICKWELL_TEST_SOUND=1 runs it.
TEST(SoundSystemSpeaker, PlaysAToneThroughTheServer) {
    if (std::getenv("PICKWELL_TEST_SOUND") == nullptr) GTEST_SKIP() << "PICKWELL_TEST_SOUND unset";
    std::unique_ptr<pickwell::console::Speaker> speaker =
        pickwell::console::make_sound_system_speaker();
    ASSERT_NE(speaker, nullptr) << "no sound server or no libpulse-simple.so.0";
    speaker->tone(440);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    speaker->tone(0);
}

}  // namespace
}  // namespace dos_test
