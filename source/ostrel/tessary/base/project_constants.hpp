#ifndef OSTREL_TESSARY_BASE_PROJECT_CONSTANTS_HPP
#define OSTREL_TESSARY_BASE_PROJECT_CONSTANTS_HPP

namespace ostrel::tessary {

// The window caption, the icon title and the name of the per-user folder.
inline constexpr const char* project_title = "Lantrix Saga";

// The extension of saved-game files, also how the command line recognises one.
inline constexpr const char* savegame_extension = ".lantrix_saga_savegame";

}

#endif
