#include "ostrel/tessary/main/program/inner_main.hpp"

// SDL 1.2 leaves main alone on this platform; the desktop passes a file it
// opens with the game as the last argument.
int main(int argc, char** argv)
{
    return ostrel::tessary::inner_main(argc, argv);
}
