#include "ostrel/tessary/main/intro/intro.hpp"

namespace ostrel::tessary {

// The cutscene player and the title screen are not built yet: the first
// screen ends at once, and the program shuts down in order.

void run_intro()
{
}

void skip_intro(const std::string&)
{
}

}
