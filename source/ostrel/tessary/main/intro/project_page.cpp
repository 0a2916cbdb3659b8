/*
 * Holds the game's web address and the notice shown under the version line of the title screen.
 */
#include "ostrel/tessary/main/intro/project_page.hpp"

namespace ostrel::tessary {

const char* const project_url = "https://lantrix-saga.example.org/";
const char* const project_notice = "Lantrix Saga\nA free game made by its contributors\n";

}
