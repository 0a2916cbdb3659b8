#ifndef OSTREL_TESSARY_MAIN_STRESS_TEST_HPP
#define OSTREL_TESSARY_MAIN_STRESS_TEST_HPP

namespace ostrel::tessary {

// "--stress-test": switches the music 32 times between four songs, the
// first 17 switches back to back, the rest a second apart with one input
// step each (so the window can be closed meanwhile), then silences it.
void stress_test();

}

#endif
