#include "ostrel/tessary/game/cutscene.hpp"

namespace ostrel::tessary {

// The cutscene player is not built yet: a cutscene ends at once.
void play_cutscene(const std::string&, bool)
{
}

}
