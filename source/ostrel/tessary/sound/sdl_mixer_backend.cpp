#include "ostrel/tessary/sound/sdl_mixer_backend.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

namespace ostrel::tessary {

namespace {

class mixer_system;

struct mixer_sound : audio_sound {
    sound_kind kind = sound_kind::effect;
    Mix_Chunk* chunk = nullptr;
    // SDL_mixer reads a song from its source while it plays, so the bytes
    // and the stream over them live as long as the song.
    Mix_Music* music = nullptr;
    std::vector<char> bytes;
    SDL_RWops* source = nullptr;

    ~mixer_sound() override
    {
        if (chunk)
            Mix_FreeChunk(chunk);
        if (music)
            Mix_FreeMusic(music);
        if (source)
            SDL_RWclose(source);
    }
};

// Index -1 is the music.
struct mixer_channel : audio_channel {
    mixer_channel(const mixer_system* owner, int index) : owner(owner), index(index) {}
    const mixer_system* owner;
    int index;
    float volume = 1;
    float pan = 0;
};

struct mixer_group : audio_group {
};

// Holds SDL's audio lock (a recursive one) for a scope, so that the mixing
// thread sees a channel only after it has been started, paused and reset
// together.
class audio_lock {
public:
    audio_lock() { SDL_LockAudio(); }
    ~audio_lock() { SDL_UnlockAudio(); }
    audio_lock(const audio_lock&) = delete;
    audio_lock& operator=(const audio_lock&) = delete;
};

class mixer_system : public audio_system {
public:
    mixer_system() : music_channel(this, -1) { make_channels(); }
    ~mixer_system() override { close(); }

    audio_result init(int channels) override
    {
        Mix_AllocateChannels(channels);
        make_channels();
        return audio_ok;
    }

    audio_result get_hardware_channels(int& num2d, int& num3d, int& total) override
    {
        // Everything is mixed in software.
        num2d = num3d = total = 0;
        return audio_ok;
    }

    audio_result get_software_channels(int& count) override
    {
        count = static_cast<int>(channels.size());
        return audio_ok;
    }

    audio_result create_sound(const char* data, std::size_t size, sound_kind kind,
                              audio_sound*& sound) override
    {
        sound = nullptr;
        auto made = std::make_unique<mixer_sound>();
        made->kind = kind;
        if (kind == sound_kind::effect) {
            // A chunk is decoded whole while it loads.
            made->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
            if (!made->chunk)
                return audio_error_format;
        } else {
            made->bytes.assign(data, data + size);
            made->source = SDL_RWFromConstMem(made->bytes.data(), static_cast<int>(size));
            made->music = made->source ? Mix_LoadMUS_RW(made->source) : nullptr;
            if (!made->music)
                return audio_error_format;
        }
        sound = made.get();
        sounds.push_back(std::move(made));
        return audio_ok;
    }

    audio_result release_sound(audio_sound* sound) override
    {
        auto found = std::find_if(sounds.begin(), sounds.end(),
                                  [sound](const auto& s) { return s.get() == sound; });
        if (found == sounds.end())
            return audio_error_invalid_handle;
        sounds.erase(found);
        return audio_ok;
    }

    audio_result play_sound(audio_channel* reuse, audio_sound* sound, bool paused,
                            audio_channel*& channel) override
    {
        channel = nullptr;
        mixer_sound* s = own_sound(sound);
        mixer_channel* wanted = reuse ? own_channel(reuse) : nullptr;
        if (!s || (reuse && !wanted))
            return audio_error_invalid_handle;
        audio_lock lock;
        mixer_channel* c = s->kind == sound_kind::song ? start_song(*s, paused)
                                                        : start_effect(*s, wanted, paused);
        if (!c)
            return audio_error_no_channel;
        c->volume = 1;
        c->pan = 0;
        channel = c;
        return apply_levels(*c);
    }

    audio_result set_priority(audio_channel* channel, int) override
    {
        // SDL_mixer keeps the music apart from the effects, so the music's
        // priority has nothing to protect it from; effects are all equal.
        return own_channel(channel) ? audio_ok : audio_error_invalid_handle;
    }

    audio_result set_volume(audio_channel* channel, float volume) override
    {
        mixer_channel* c = own_channel(channel);
        if (!c)
            return audio_error_invalid_handle;
        c->volume = std::clamp(volume, 0.0f, 1.0f);
        return apply_levels(*c);
    }

    audio_result set_pan(audio_channel* channel, float pan) override
    {
        mixer_channel* c = own_channel(channel);
        if (!c)
            return audio_error_invalid_handle;
        c->pan = std::clamp(pan, -1.0f, 1.0f);
        return apply_levels(*c);
    }

    audio_result set_paused(audio_channel* channel, bool paused) override
    {
        mixer_channel* c = own_channel(channel);
        if (!c)
            return audio_error_invalid_handle;
        if (c->index < 0)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            paused ? Mix_Pause(c->index) : Mix_Resume(c->index);
        return audio_ok;
    }

    audio_result stop(audio_channel* channel) override
    {
        mixer_channel* c = own_channel(channel);
        if (!c)
            return audio_error_invalid_handle;
        if (c->index < 0)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(c->index);
        return audio_ok;
    }

    audio_result get_master_group(audio_group*& group) override
    {
        group = &master;
        return audio_ok;
    }

    audio_result set_group_paused(audio_group* group, bool paused) override
    {
        if (group != &master)
            return audio_error_invalid_handle;
        // Pausing the whole device keeps each channel's own pause flag.
        SDL_PauseAudio(paused ? 1 : 0);
        return audio_ok;
    }

    audio_result update() override
    {
        // SDL_mixer mixes in SDL's audio thread; there is nothing to pump.
        return audio_ok;
    }

    audio_result close() override
    {
        if (!open)
            return audio_ok;
        open = false;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return audio_ok;
    }

private:
    void make_channels()
    {
        int count = Mix_AllocateChannels(-1);
        channels.clear();
        for (int i = 0; i < count; ++i)
            channels.push_back(std::make_unique<mixer_channel>(this, i));
    }

    mixer_sound* own_sound(audio_sound* sound) const
    {
        for (const auto& s : sounds)
            if (s.get() == sound)
                return s.get();
        return nullptr;
    }

    mixer_channel* own_channel(audio_channel* channel)
    {
        auto* c = dynamic_cast<mixer_channel*>(channel);
        return c && c->owner == this ? c : nullptr;
    }

    mixer_channel* start_song(mixer_sound& song, bool paused)
    {
        // -1: the song starts again whenever it reaches its end.
        if (Mix_PlayMusic(song.music, -1) == -1)
            return nullptr;
        if (paused)
            Mix_PauseMusic();
        return &music_channel;
    }

    mixer_channel* start_effect(mixer_sound& effect, mixer_channel* wanted, bool paused)
    {
        int index = Mix_PlayChannel(wanted ? wanted->index : -1, effect.chunk, 0);
        if (index == -1 && !wanted) {
            // Every channel is busy: the effect that has played longest
            // makes way for the new one.
            int oldest = Mix_GroupOldest(-1);
            if (oldest != -1) {
                Mix_HaltChannel(oldest);
                index = Mix_PlayChannel(oldest, effect.chunk, 0);
            }
        }
        if (index < 0 || index >= static_cast<int>(channels.size()))
            return nullptr;
        if (paused)
            Mix_Pause(index);
        return channels[index].get();
    }

    // The pan follows a linear law on top of the volume, so that an ear's
    // level is exactly volume * (1 - |pan|) on the side the pan leans away
    // from. SDL_mixer takes both as one panning byte per ear.
    audio_result apply_levels(const mixer_channel& c)
    {
        if (c.index < 0) {
            Mix_VolumeMusic(static_cast<int>(std::lround(c.volume * MIX_MAX_VOLUME)));
            return c.pan == 0 ? audio_ok : audio_error_unsupported;
        }
        double left = c.volume * (1 - std::max(c.pan, 0.0f));
        double right = c.volume * (1 + std::min(c.pan, 0.0f));
        Mix_Volume(c.index, MIX_MAX_VOLUME);
        // 255 on both sides removes the panning from the channel.
        if (!Mix_SetPanning(c.index, static_cast<Uint8>(std::lround(left * 255)),
                            static_cast<Uint8>(std::lround(right * 255))) &&
            (left < 1 || right < 1))
            return audio_error_unsupported;
        return audio_ok;
    }

    bool open = true;
    std::vector<std::unique_ptr<mixer_sound>> sounds;
    std::vector<std::unique_ptr<mixer_channel>> channels;
    mixer_channel music_channel;
    mixer_group master;
};

}

audio_result sdl_mixer_backend::create_system(std::unique_ptr<audio_system>& system)
{
    system.reset();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return audio_error_no_device;
    // A format whose decoder is missing fails later, when a sound of it
    // loads. The decoders stay loaded until the process ends: SDL_mixer 1.2's
    // Mix_Quit frees its sound-font list without forgetting it, so a second
    // system in the same process would have it freed twice.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MOD);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return audio_error_no_device;
    }
    system = std::make_unique<mixer_system>();
    return audio_ok;
}

}
