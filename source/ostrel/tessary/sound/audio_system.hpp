#ifndef OSTREL_TESSARY_SOUND_AUDIO_SYSTEM_HPP
#define OSTREL_TESSARY_SOUND_AUDIO_SYSTEM_HPP

#include <cstddef>
#include <memory>

namespace ostrel::tessary {

// The audio layer: the only thing the sound code knows of the platform's
// audio library. Every operation reports an audio_result; handles come back
// through out-parameters and are null when the operation failed.

enum audio_result {
    audio_ok = 0,
    audio_error_no_device = 1,
    audio_error_init = 2,
    audio_error_format = 3,
    audio_error_no_channel = 4,
    audio_error_invalid_handle = 5,
    audio_error_unsupported = 6
};

// The text of a result for the log; "Unknown error." for codes this layer
// does not return.
const char* audio_error_text(int result);

enum class sound_kind { effect, song };

// Decoded sound data, owned by the system that created it until released.
class audio_sound {
public:
    virtual ~audio_sound() = default;
};

// A voice of the mixer. Owned by its system; valid until the system closes.
class audio_channel {
public:
    virtual ~audio_channel() = default;
};

// All channels at once, to pause and resume them together.
class audio_group {
public:
    virtual ~audio_group() = default;
};

class audio_system {
public:
    audio_system() = default;
    audio_system(const audio_system&) = delete;
    audio_system& operator=(const audio_system&) = delete;
    // Frees whatever is still open, without a report.
    virtual ~audio_system() = default;

    virtual audio_result init(int channels) = 0;
    virtual audio_result get_hardware_channels(int& num2d, int& num3d, int& total) = 0;
    virtual audio_result get_software_channels(int& count) = 0;

    // Decodes a copy of the bytes: the caller may free them on return.
    virtual audio_result create_sound(const char* data, std::size_t size, sound_kind kind,
                                      audio_sound*& sound) = 0;
    // The handle is gone afterwards, whatever the result.
    virtual audio_result release_sound(audio_sound* sound) = 0;

    // Starts the sound from its beginning on the channel `reuse`, or on a free
    // channel when `reuse` is null. A channel starts at full volume and
    // centred, whatever it played before.
    virtual audio_result play_sound(audio_channel* reuse, audio_sound* sound, bool paused,
                                    audio_channel*& channel) = 0;
    virtual audio_result set_priority(audio_channel* channel, int priority) = 0;
    // 0 silent to 1 full.
    virtual audio_result set_volume(audio_channel* channel, float volume) = 0;
    // -1 full left, 0 centre, 1 full right.
    virtual audio_result set_pan(audio_channel* channel, float pan) = 0;
    virtual audio_result set_paused(audio_channel* channel, bool paused) = 0;
    virtual audio_result stop(audio_channel* channel) = 0;

    virtual audio_result get_master_group(audio_group*& group) = 0;
    // Pausing the group leaves the channels' own pause flags alone.
    virtual audio_result set_group_paused(audio_group* group, bool paused) = 0;

    // Once per logic step.
    virtual audio_result update() = 0;
    // Closes the device; the object is destroyed right after.
    virtual audio_result close() = 0;
};

class audio_backend {
public:
    virtual ~audio_backend() = default;
    // Null with an error when no system can be had (no sound device).
    virtual audio_result create_system(std::unique_ptr<audio_system>& system) = 0;
};

// The backend the sound code opens its system with: SDL_mixer unless a test
// installed another one.
audio_backend& get_audio_backend();
// Null restores SDL_mixer. The backend must outlive its use.
void set_audio_backend(audio_backend* backend);

}

#endif
