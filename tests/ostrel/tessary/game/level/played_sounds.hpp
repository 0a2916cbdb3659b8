#ifndef LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_PLAYED_SOUNDS_HPP
#define LANTRIX_TESTS_OSTREL_TESSARY_GAME_LEVEL_PLAYED_SOUNDS_HPP

// The sound effects that levels and objects play, heard through the audio
// layer's recording backend: open while the object lives, with every effect
// of the tests in the data files holding its own name as its bytes.

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ostrel/tessary/display/engine_test_data.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/sound/recording_audio_backend.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/tessary/sound/sound_system.hpp"
#include "support/add_once.hpp"

namespace lantrix_test {

class played_sounds {
public:
    played_sounds()
    {
        add_once("played_sounds", [] {
            std::vector<ostrel::tools::res_file> files;
            for (const char* name : {"open", "close", "locked", "portal_go", "portal_locked", "window", "chimehi",
                                     "rumble", "spell0", "spell1", "zappp", "bangsht", "lightning", "fire00",
                                     "low_twang", "bubble", "thup", "step", "low_step"})
                files.push_back({std::string("sounds/") + name + ".ogg", name});
            add_data_files(files);
        });
        ostrel::tessary::set_audio_backend(&audio);
        ostrel::tessary::read_audio_config();
        ostrel::tessary::open_audio();
        audio.calls.clear();
    }
    ~played_sounds()
    {
        ostrel::tessary::close_audio();
        ostrel::tessary::set_audio_backend(nullptr);
    }
    played_sounds(const played_sounds&) = delete;
    played_sounds& operator=(const played_sounds&) = delete;

    // The effects played since the last call, in order, as "NAME LEFT
    // RIGHT" with the volume (0 to 255) of each ear.
    std::vector<std::string> take()
    {
        struct play {
            std::string name;
            float volume = 1;
            float pan = 0;
        };
        std::vector<play> plays;
        std::map<std::string, std::size_t> by_channel;
        for (const std::string& call : audio.calls) {
            const std::size_t open = call.find('(');
            const std::string operation = call.substr(0, open);
            const std::string arguments = call.substr(open + 1, call.find(')') - open - 1);
            if (operation == "play_sound") {
                const std::size_t sound = arguments.find("sound") + 5;
                const int number = std::stoi(arguments.substr(sound));
                by_channel[call.substr(call.rfind(' ') + 1)] = plays.size();
                plays.push_back({audio.sound_data[number]});
            } else if (operation == "set_volume" || operation == "set_pan") {
                play& p = plays[by_channel.at(arguments.substr(0, arguments.find(',')))];
                (operation == "set_volume" ? p.volume : p.pan) = std::stof(arguments.substr(arguments.find(',') + 2));
            }
        }
        audio.calls.clear();
        // The louder ear gives the volume; the pan takes the quieter one down.
        std::vector<std::string> heard;
        for (const play& p : plays) {
            const long louder = std::lround(p.volume * 255);
            const long quieter = std::lround(louder * (1 - std::fabs(p.pan)));
            const long left = p.pan > 0 ? quieter : louder;
            const long right = p.pan < 0 ? quieter : louder;
            heard.push_back(p.name + " " + std::to_string(left) + " " + std::to_string(right));
        }
        return heard;
    }

    // What the world plays for the effect at level pixel (x, y) with that
    // volume, in the form of take(), leaving what was played before to take.
    // It must be heard.
    std::string at(const std::string& name, int x, int y, int volume)
    {
        std::vector<std::string> before;
        before.swap(audio.calls);
        ostrel::tessary::game::play_sound_at(ostrel::tessary::get_sound(name), x, y, volume);
        const std::vector<std::string> heard = take();
        audio.calls = before;
        if (heard.size() != 1) {
            ADD_FAILURE() << name << " at " << x << ", " << y << " with volume " << volume << " is not heard";
            return "";
        }
        return heard.front();
    }

    // at() for each line "play_sound_at NAME X Y VOLUME".
    std::vector<std::string> at(const std::vector<std::string>& plays)
    {
        std::vector<std::string> heard;
        for (const std::string& play : plays) {
            std::istringstream in(play);
            std::string call, name;
            int x = 0, y = 0, volume = 0;
            in >> call >> name >> x >> y >> volume;
            EXPECT_EQ(call, "play_sound_at") << play;
            heard.push_back(at(name, x, y, volume));
        }
        return heard;
    }

    ostrel::tessary::recording_audio_backend audio;
};

}

#endif
