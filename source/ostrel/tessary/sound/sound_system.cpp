/*
 * The sound_system constructor reads the [audio] switches and opens audio when either kind is on;
 * its destructor closes it. open_audio gets a system from the backend and hands its ownership to
 * the shared sound_sys pointer. close_audio releases every sound's data before it closes and
 * deletes that system.
 */
#include "ostrel/tessary/sound/sound_system.hpp"

#include <memory>

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

sound_system::sound_system()
{
    // A second owner would open a second system over the first.
    OSTREL_ASSERT(!sound_sys);
    read_audio_config();
    // With both kinds off, audio stays closed until a switch turns one on.
    if (effects_enabled || music_enabled)
        open_audio();
}

sound_system::~sound_system()
{
    log_error("Shutting down sound system...");
    close_audio();
    log_error("Sound system successfully shut down.");
}

void update_sound()
{
    if (sound_sys)
        sound_sys->update();
}

namespace {

void set_all_paused(bool paused)
{
    if (!sound_sys)
        return;
    audio_group* group = nullptr;
    log_fmod_error(sound_sys->get_master_group(group), "getting master group");
    // Null when get_master_group failed, and then nothing is paused.
    if (group)
        sound_sys->set_group_paused(group, paused);
}

}

void pause_sounds()
{
    set_all_paused(true);
}

void unpause_sounds()
{
    set_all_paused(false);
}

void read_audio_config()
{
    const ConfigSection& audio = get_config_section("audio");
    effects_enabled = audio.get("effects") != "off";
    music_enabled = audio.get("music") != "off";
}

void open_audio()
{
    // Closing first releases the old system and its sounds' data rather than losing them behind
    // the new pointer.
    close_audio();
    std::unique_ptr<audio_system> made;
    log_fmod_error(get_audio_backend().create_system(made), "creating sound system");
    // A failed create leaves sound_sys null, so every other call here does nothing.
    if (!made)
        return;
    // Owned through the plain pointer from here on, so that it is never
    // closed by the destruction of statics at exit.
    sound_sys = made.release();
    sound_sys->init(8);
    int num2d = 0, num3d = 0, total = 0;
    sound_sys->get_hardware_channels(num2d, num3d, total);
    log_error("FMOD hardware channels available: %s (%s 2D, %s 3D)", total, num2d, num3d);
    int count = 0;
    sound_sys->get_software_channels(count);
    log_error("FMOD software channels available: %s", count);
}

void close_audio()
{
    if (!sound_sys)
        return;
    // Must come first: Sound::flush releases data through sound_sys and asserts that it is still
    // set.
    flush_sounds();
    log_fmod_error(sound_sys->close(), "releasing sound system");
    delete sound_sys;
    sound_sys = nullptr;
    // The music's channel went with its system.
    music_channel = nullptr;
}

void log_fmod_error(audio_result result, const char* action)
{
    // Results equal to audio_ok log nothing.
    if (result != audio_ok)
        log_error("FMOD error while %s: %s", action, audio_error_text(result));
}

}
