/*
 * Names the connected joysticks so that a configuration can find the same pad again. A short name
 * is SDL's name cut to 28 characters, and a full name adds " #k", where k counts the pads with
 * that short name up to and including this one. find_joystick_name reverses this by splitting off
 * the count and picking the pad of that rank. The overloads that take a list run the same naming
 * on a given set of short names instead of the connected ones.
 */
#include "ostrel/tessary/interaction/input_bindings.hpp"

#include <boost/lexical_cast.hpp>

namespace ostrel::tessary {

namespace {

const std::string::size_type short_name_length = 28;

}

std::vector<std::string> connected_short_names()
{
    std::vector<std::string> names;
    for (int n = 0; n < SDL_NumJoysticks(); ++n)
        names.push_back(get_short_joystick_name(n));
    return names;
}

std::string get_short_joystick_name(int n)
{
    return shorten_joystick_name(SDL_JoystickName(n));
}

std::string shorten_joystick_name(const char* name)
{
    // A null name from SDL becomes an empty string.
    std::string result = name ? name : "";
    if (result.size() > short_name_length)
        result.resize(short_name_length);
    return result;
}

std::string get_joystick_name(int n)
{
    return get_joystick_name(connected_short_names(), n);
}

int find_joystick_name(std::string name)
{
    return find_joystick_name(std::move(name), connected_short_names());
}

std::string get_joystick_name(const std::vector<std::string>& short_names, int n)
{
    // Example: with short names {"Pad", "Pad"}, index 1 counts index 0 and itself, giving "Pad
    // #2".
    int count = 1;
    for (int i = 0; i < n; ++i)
        if (short_names[i] == short_names[n])
            ++count;
    return short_names[n] + " #" + std::to_string(count);
}

int find_joystick_name(std::string name, const std::vector<std::string>& short_names)
{
    int wanted = 1;
    // The suffix is used only when '#' has at least two characters before it and a number after
    // it. Erasing from hash - 1 also drops the character before '#', the space that
    // get_joystick_name puts there. Otherwise the whole text is sought as the first pad of that
    // name.
    std::string::size_type hash = name.rfind('#');
    if (hash != std::string::npos && hash >= 2 && hash + 1 < name.size() &&
        boost::conversion::try_lexical_convert(name.substr(hash + 1), wanted))
        name.erase(hash - 1);
    else
        wanted = 1;
    // When fewer pads of that name are connected than the count asks for,
    // the last of them serves.
    int found = -1, count = 0;
    for (int i = 0; i < static_cast<int>(short_names.size()); ++i)
        if (short_names[i] == name) {
            if (++count == wanted)
                return i;
            found = i;
        }
    // -1 when no pad has that name.
    return found;
}

}
