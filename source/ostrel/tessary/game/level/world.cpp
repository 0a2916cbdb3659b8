#include "ostrel/tessary/game/level/world.hpp"

namespace ostrel::tessary::game {

world_state::world_state() : random_number_generator(5489u) {}

world_state::~world_state() = default;

world_state& world()
{
    static world_state running;
    return running;
}

namespace {

services& calls()
{
    return installed_services().get();
}

}

replaceable<services>& installed_services()
{
    static replaceable<services> installed;
    return installed;
}

}

void open_speech_bubble(const ptr<entity>& speaker, const std::string& text, int colour,
                        const ptr<entity>& notify_target, int notify_code, const std::vector<std::string>& choices)
{
    calls().open_speech_bubble(speaker, text, colour, notify_target, notify_code, choices);
}

}
