/*
 * Turns game names into file names in the per-user folder and back, and lists the saved games
 * found there. Coding replaces space, apostrophe and hyphen so that the file name can be decoded.
 * Decoding undoes that coding and then checks the result against game_name_is_legal again, so a
 * file whose decoded name breaks the rule is refused. saved_game_names decodes every non-folder
 * entry and keeps the names that pass.
 */
#include "ostrel/tessary/game/savegame_name.hpp"

#include <stdexcept>

#include <boost/filesystem.hpp>

#include "ostrel/tessary/base/user_dir.hpp"
#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

namespace {

const std::string::size_type max_name_length = 32;

bool is_ascii_letter_or_digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}

bool game_name_is_legal(const std::string& name)
{
    // The length limit counts the game name, not the longer coded file name; names such as " a" or
    // "-x" fail on their first character.
    if (name.empty() || name.size() > max_name_length || !is_ascii_letter_or_digit(name[0]))
        return false;
    for (const char c : name)
        if (!is_ascii_letter_or_digit(c) && c != ' ' && c != '-' && c != '\'' && c != '.')
            return false;
    return true;
}

const std::string& get_savegame_extension()
{
    // Built on the first call, so every caller shares one string.
    static const std::string extension = ".lantrix_saga_savegame";
    return extension;
}

std::string game_name_to_file_name(const std::string& name)
{
    OSTREL_ASSERT(game_name_is_legal(name));
    std::string file_name;
    // For example, "Bob's save-1" becomes "Bob-0s_save--1" followed by the extension.
    for (const char c : name) {
        if (c == ' ')
            file_name += '_';
        else if (c == '\'')
            file_name += "-0";
        else if (c == '-')
            file_name += "--";
        else
            file_name += c;
    }
    return file_name + get_savegame_extension();
}

std::string file_name_to_game_name(const std::string& file_name)
{
    const std::string& extension = get_savegame_extension();
    // A file named only the extension would give an empty game name, so it is refused here.
    if (file_name.size() <= extension.size()
        || file_name.compare(file_name.size() - extension.size(), extension.size(), extension) != 0)
        throw std::runtime_error("Illegal savegame file name");
    const std::string coded = file_name.substr(0, file_name.size() - extension.size());
    std::string name;
    for (std::string::size_type i = 0; i < coded.size(); ++i) {
        const char c = coded[i];
        if (c == '_') {
            name += ' ';
        } else if (c == '-' && i + 1 < coded.size()) {
            // The pair "-0" gives an apostrophe and "--" gives one hyphen; any other character
            // after a hyphen is kept together with the hyphen.
            const char next = coded[++i];
            if (next == '0')
                name += '\'';
            else if (next == '-')
                name += '-';
            else
                name += std::string("-") + next;
        } else {
            name += c;
        }
    }
    // The check catches anything coding never makes, such as "_a" decoding to " a", characters
    // like "!", or more than 32 characters.
    if (!game_name_is_legal(name))
        throw std::runtime_error("Illegal savegame file name");
    return name;
}

std::vector<std::string> saved_game_names()
{
    const std::string& dir = get_user_dir();
    std::vector<std::string> names;
    // An empty user folder means the current folder; directory_iterator throws if the folder
    // cannot be opened.
    for (const boost::filesystem::directory_entry& entry :
         boost::filesystem::directory_iterator(dir.empty() ? "." : dir)) {
        // A folder is no saved game, whatever its name.
        if (boost::filesystem::is_directory(entry.status()))
            continue;
        // A runtime_error only means the entry is not a saved game, so it is skipped and listing
        // goes on.
        try {
            names.push_back(file_name_to_game_name(entry.path().filename().string()));
        } catch (const std::runtime_error&) {
        }
    }
    return names;
}

}
