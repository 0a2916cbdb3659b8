#include <algorithm>

#include "ostrel/tessary/display/logical_screen.hpp"
#include "ostrel/tessary/game/level/world.hpp"
#include "ostrel/tessary/sound/sound.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary::game {

namespace {

// Full volume within 256 pixels of the ear, then falling with the square of
// the distance.
int calculate_volume(long long dx, long long dy, int volume)
{
    // A sound far away in a wide level squares past 32 bits, and a distance
    // between two positions at the ends of the int range past 64: beyond
    // 2^20 pixels every sound is silent anyway.
    const long long far = 1 << 20;
    dx = std::clamp(dx, -far, far);
    dy = std::clamp(dy, -far, far);
    const long long d2 = dx * dx + dy * dy;
    if (d2 <= 65535)
        return volume;
    return static_cast<int>(volume * 65536LL / d2);
}

}

void play_sound_at(const boost::shared_ptr<Sound>& sound, int x, int y, int volume)
{
    // The ears are the screen's left and right edges at mid height.
    const long long dx = static_cast<long long>(x) - world().view_x;
    const long long dy = static_cast<long long>(y) - world().view_y - logical_screen::centre_y;
    const int left = calculate_volume(dx, dy, volume);
    const int right = calculate_volume(dx - logical_screen::width, dy, volume);
    if (left > 15 || right > 15) {
        OSTREL_ASSERT(!!sound);
        sound->play(left, right);
    }
}

}
