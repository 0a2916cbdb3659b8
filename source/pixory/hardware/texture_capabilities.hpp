#ifndef PIXORY_HARDWARE_TEXTURE_CAPABILITIES_HPP
#define PIXORY_HARDWARE_TEXTURE_CAPABILITIES_HPP

namespace pixory {
namespace detail {

// What the textures of a hardware drawing layer may be, and how it blends.
// The defaults suit the most limited hardware; a layer raises them to what it
// has found.
struct texture_capabilities {
    unsigned int min_texture_width = 1;
    unsigned int max_texture_width = 256;
    unsigned int min_texture_height = 1;
    unsigned int max_texture_height = 256;
    // Textures may have sizes that are not powers of two.
    int npot_ok = 0;
    int non_square_ok = 0;
    // Alpha may be blended with factors of its own.
    int separate_blend_ok = 0;
};

}
}

#endif
