#ifndef OSTREL_TESSARY_SOUND_SDL_MIXER_BACKEND_HPP
#define OSTREL_TESSARY_SOUND_SDL_MIXER_BACKEND_HPP

#include "ostrel/tessary/sound/audio_system.hpp"

namespace ostrel::tessary {

// The audio layer on SDL_mixer: effects are chunks on mixer channels, the
// song is SDL_mixer's music and repeats when it reaches its end. Creating a
// system opens the sound device, so a machine without one gets no system.
class sdl_mixer_backend : public audio_backend {
public:
    audio_result create_system(std::unique_ptr<audio_system>& system) override;
};

}

#endif
