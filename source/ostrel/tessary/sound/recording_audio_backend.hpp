#ifndef OSTREL_TESSARY_SOUND_RECORDING_AUDIO_BACKEND_HPP
#define OSTREL_TESSARY_SOUND_RECORDING_AUDIO_BACKEND_HPP

#include <map>
#include <string>
#include <vector>

#include "ostrel/tessary/sound/audio_system.hpp"

namespace ostrel::tessary {

// An audio layer that plays nothing and writes down every call, one line
// each, such as "play_sound(free, sound1, paused) -> channel1". Handles are
// numbered from 1 in the order they are made. Tests read `calls` and make
// chosen operations fail through `failures`.
class recording_audio_backend : public audio_backend {
public:
    audio_result create_system(std::unique_ptr<audio_system>& system) override;

    // How a float argument appears in a line (round-trip exact).
    static std::string number(float value);

    std::vector<std::string> calls;
    // Operation name -> the result it returns instead of audio_ok; a failing
    // operation gives null handles.
    std::map<std::string, audio_result> failures;
    // The bytes of every sound created, by number.
    std::map<int, std::string> sound_data;
    // What the channel counts report.
    int hardware_2d = 0, hardware_3d = 0, hardware_total = 0, software = 8;

private:
    friend class recording_system;
    audio_result record(const std::string& operation, const std::string& line);
    audio_result outcome(const std::string& operation) const;
    int next_sound = 1;
    int next_channel = 1;
};

}

#endif
