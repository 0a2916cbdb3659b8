#ifndef OSTREL_TESSARY_GAME_ENTITY_PARTICLE_TYPE_HPP
#define OSTREL_TESSARY_GAME_ENTITY_PARTICLE_TYPE_HPP

#include <map>
#include <string>

#include "ostrel/tessary/interaction/tile_set/tile_sequence_id.hpp"

namespace ostrel::tessary {

class token_scanner;

// One kind of particle, from a "particle" definition of "particles.txt".
struct particle_type {
    // Reads the definition's property lines.
    particle_type(const std::string& name, token_scanner& block);

    std::string name;
    // Lifetime in steps, the last fade_frames of them fading out.
    int frames = 0;
    int fade_frames = 0;
    // Animated by the particle's age.
    TileSequenceId appearance;
    // Added to the vertical speed (1/8 pixel per step) at every step.
    int gravity = 0;
    // In 1/16: every 4th step the speed keeps (16 - friction) / 16 of itself.
    int friction = 0;
    // In 1/8: what a blocked move keeps of the speed.
    int bounce = 0;
    int z = 20;
    // The ages from which the particle is drawn at three quarters, half and
    // a quarter of its opacity.
    int fade_start = 0;
    int fade_half = 0;
    int fade_quarter = 0;
};

// The particle types of "particles.txt", read at the first use of the table
// and kept for the run.
class particle_types {
public:
    // Reads "particles.txt"; a missing file raises ostrel::file_not_found.
    particle_types();
    // Reads the table from its text.
    explicit particle_types(const std::string& text);

    // The type of that name; any other name raises std::runtime_error
    // "Illegal particle type: '" + name + "'".
    const particle_type& get(const std::string& name) const;

private:
    std::map<std::string, particle_type> types;
};

}

#endif
