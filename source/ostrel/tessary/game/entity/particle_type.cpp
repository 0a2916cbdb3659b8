/*
 * Reads particle types from the data file into a map keyed by name, one definition block per type.
 * Each block sets the listed properties, and any unknown one raises an error from the scanner.
 * Fade thresholds are derived once here, so drawing only compares the age against them.
 */
#include "ostrel/tessary/game/entity/particle_type.hpp"

#include <stdexcept>

#include "ostrel/tessary/base/data_files.hpp"
#include "ostrel/tessary/game/entity/clamped_int.hpp"
#include "ostrel/tessary/game/entity/definition_file.hpp"

namespace ostrel::tessary {

namespace {

const char* const particles_file = "particles.txt";

}

particle_type::particle_type(const std::string& name, token_scanner& block) : name(name)
{
    read_properties(block, [this](const std::string& property, token_scanner& s) {
        if (property == "appearance")
            appearance = TileSequenceId(s);
        else if (property == "frames")
            frames = s.accept_int();
        else if (property == "fade_frames")
            fade_frames = s.accept_int();
        else if (property == "gravity")
            gravity = s.accept_int();
        else if (property == "friction")
            friction = s.accept_int();
        else if (property == "z")
            z = s.accept_int();
        else if (property == "bounce")
            bounce = s.accept_int();
        else
            s.raise("Illegal particle_property: '" + property + "'");
    });
    // Widened so that frames - fade cannot overflow. Example: frames 30, fade 9 gives 21, 24 and
    // 27.
    const long long f = frames, fade = fade_frames;
    fade_start = clamped_int(f - fade);
    fade_half = clamped_int(f - 2 * fade / 3);
    fade_quarter = clamped_int(f - fade / 3);
}

particle_types::particle_types() : particle_types(data_files.read_text(particles_file))
{
}

particle_types::particle_types(const std::string& text)
{
    // The first lambda reports whether a name is taken; try_emplace never replaces an existing
    // entry.
    read_definitions(
        text, particles_file, "particle", [this](const std::string& name) { return types.count(name) > 0; },
        [this](const std::string& name, token_scanner& block) { types.try_emplace(name, name, block); });
}

const particle_type& particle_types::get(const std::string& name) const
{
    const auto found = types.find(name);
    // Callers turn this error into a stream error or let it pass on.
    if (found == types.end())
        throw std::runtime_error("Illegal particle type: '" + name + "'");
    return found->second;
}

}
