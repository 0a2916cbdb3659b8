#ifndef OSTREL_TESSARY_GAME_NEW_GAME_SETTINGS_HPP
#define OSTREL_TESSARY_GAME_NEW_GAME_SETTINGS_HPP

#include <optional>
#include <string>

namespace ostrel::tessary {

// What the player chooses for a new game besides its name.
struct new_game_settings {
    // 0 Easy, 1 Normal, 2 Hard.
    int difficulty;
    // The chapter to start from, 0 for "Chapter I".
    int chapter;
};

// The texts of the chapter menu, "Chapter I" to "Chapter VII".
extern const char* const chapter_names[7];

// Asks for the name (name holds the initial text and receives what is
// typed), the difficulty and, among the chapters reached so far, the one to
// start from. Nothing when the player cancels any of the three.
std::optional<new_game_settings> ask_new_game_settings(std::string& name);

}

#endif
