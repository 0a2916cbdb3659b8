/*
 * Turns result codes into log text and holds the process-wide backend choice. That choice is built
 * on first use, with the SDL_mixer backend as its default.
 */
#include "ostrel/tessary/sound/audio_system.hpp"

#include "ostrel/tessary/sound/sdl_mixer_backend.hpp"
#include "ostrel/tessary/util/replaceable.hpp"

namespace ostrel::tessary {

const char* audio_error_text(int result)
{
    // A code outside the enumeration, such as an int from elsewhere, reaches the fallback after
    // the switch.
    switch (result) {
    case audio_ok: return "No error.";
    case audio_error_no_device: return "No sound device could be opened.";
    case audio_error_init: return "The sound mixer could not be initialised.";
    case audio_error_format: return "Unsupported file or audio format.";
    case audio_error_no_channel: return "No channel could be had to play the sound.";
    case audio_error_invalid_handle: return "An invalid handle was passed.";
    case audio_error_unsupported: return "The operation is not supported on this channel.";
    }
    return "Unknown error.";
}

namespace {

replaceable<audio_backend>& backend()
{
    // Declared before the holder, so it is constructed first and destroyed after the holder.
    static sdl_mixer_backend sdl_mixer;
    static replaceable<audio_backend> backend(sdl_mixer);
    return backend;
}

}

audio_backend& get_audio_backend()
{
    return backend().get();
}

void set_audio_backend(audio_backend* replacement)
{
    backend().install(replacement);
}

}
