/*
 * Caches effects and songs by name in two separate maps, decodes each through the open audio
 * system at its first play, and plays it with a volume and pan taken from the two ear levels.
 * Every song plays on the one shared music channel, while each effect gets the channel the system
 * hands back. flush_sounds releases the decoded data in both caches but keeps the Sound objects,
 * and close_audio relies on it to run before the system goes.
 */
#include "ostrel/tessary/sound/sound.hpp"

#include <map>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/sound/sound_state.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

typedef std::map<std::string, boost::shared_ptr<Sound>> sound_cache;

// Kept for the whole run; the decoded data is released when audio closes.
sound_cache& sounds()
{
    static sound_cache cache;
    return cache;
}

sound_cache& songs()
{
    static sound_cache cache;
    return cache;
}

// operator[] inserts a null entry for an unknown name, which is then filled, so every later lookup
// of that name returns the same Sound and shares its decoded data; the same name can exist once as
// an effect and once as a song.
boost::shared_ptr<Sound>& cached(sound_cache& cache, const std::string& name, bool is_music)
{
    boost::shared_ptr<Sound>& entry = cache[name];
    if (!entry)
        entry.reset(new Sound(name, is_music));
    return entry;
}

}

Sound::Sound() = default;

Sound::Sound(const std::string& name, bool is_music) : name(name), is_music(is_music)
{
}

Sound::~Sound()
{
    flush();
}

// A failed decode returns false without reading again until flush clears load_failed. If the
// archive read throws, neither field is set yet, so the next play tries the read again.
bool Sound::load() const
{
    if (fmod_sound)
        return true;
    if (load_failed)
        return false;
    std::string data;
    data_files.read(is_music ? "music/" + name + ".it" : "sounds/" + name + ".ogg", data);
    audio_sound* made = nullptr;
    log_fmod_error(sound_sys->create_sound(data.data(), data.size(),
                                           is_music ? sound_kind::song : sound_kind::effect, made),
                   "creating sound");
    fmod_sound = made;
    load_failed = !made;
    return made != nullptr;
}

void Sound::play(int left, int right) const
{
    // Load comes last, so a kind that is switched off, or a closed system, never reads or decodes
    // anything.
    if (!sound_sys || !(is_music ? music_enabled : effects_enabled) || !load())
        return;

    audio_channel* channel = nullptr;
    if (is_music) {
        // A song started while one plays takes over its channel.
        log_fmod_error(sound_sys->play_sound(music_channel, fmod_sound, true, music_channel),
                       "playing music");
        if (music_channel)
            log_fmod_error(sound_sys->set_priority(music_channel, 0), "setting priority");
        channel = music_channel;
    } else {
        log_fmod_error(sound_sys->play_sound(nullptr, fmod_sound, true, channel), "playing sound");
    }
    // Null when play_sound failed, so there is nothing to adjust.
    if (!channel)
        return;

    // The louder ear gives the volume; the pan takes the quieter one down to
    // its share.
    const double l = left, r = right;
    // For left 255 and right 128: volume 255/255 = 1.0 and pan 128/255 - 1 ≈ -0.5, toward the
    // left. For left 100 and right 200: volume 200/255 ≈ 0.78 and pan 1 - 0.5 = 0.5. Equal levels
    // of 255 leave the channel's volume as it is; equal levels below that, 0 included, set only
    // the volume.
    if (left > right) {
        log_fmod_error(sound_sys->set_volume(channel, static_cast<float>(l / 255)),
                       "setting volume");
        log_fmod_error(sound_sys->set_pan(channel, static_cast<float>(r / l - 1)), "setting pan");
    } else if (right > left) {
        log_fmod_error(sound_sys->set_volume(channel, static_cast<float>(r / 255)),
                       "setting volume");
        log_fmod_error(sound_sys->set_pan(channel, static_cast<float>(1 - l / r)), "setting pan");
    } else if (left != 255) {
        log_fmod_error(sound_sys->set_volume(channel, static_cast<float>(l / 255)),
                       "setting volume");
    }
    log_fmod_error(sound_sys->set_paused(channel, false), "unpausing channel");
}

void Sound::flush()
{
    // Cleared even when nothing is loaded, so a sound that failed is tried again after audio
    // reopens.
    load_failed = false;
    if (!fmod_sound)
        return;
    // Data is loaded only while the system that decoded it is open: closing
    // audio flushes every sound first.
    OSTREL_ASSERT(sound_sys);
    log_fmod_error(sound_sys->release_sound(fmod_sound), "releasing sound data");
    fmod_sound = nullptr;
}

boost::shared_ptr<Sound> get_sound(const std::string& name)
{
    return cached(sounds(), name, false);
}

boost::shared_ptr<Sound> music::get(const std::string& name)
{
    // "" means no song, unlike get_sound, which caches a Sound even for an empty name.
    if (name.empty())
        return boost::shared_ptr<Sound>();
    return cached(songs(), name, true);
}

void flush_sounds()
{
    // Only the data goes; the cached Sound objects stay for the next open.
    for (sound_cache* cache : {&sounds(), &songs()})
        for (auto& entry : *cache)
            entry.second->flush();
}

}
