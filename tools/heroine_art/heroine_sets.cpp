/*
 * Builds the eight heroine tile sets one pose at a time. Each set function makes a set_builder,
 * which draws every pose it is given with draw_heroine onto a fresh 64 by 64 canvas and appends
 * the pixels as an image. Tiles are recorded as lists of image numbers. heroine_tile_sets returns
 * the sets in a fixed order: stand, walk, down, up, jump, fall, crouch, land.
 */
#include "heroine_art/heroine_sets.hpp"

namespace ostrel::tools {

namespace {

using hand = std::pair<double, double>;

// Collects the images and tiles of one set.
class set_builder {
public:
    set_builder(std::string suffix, const heroine_palette& colours) : colours(colours)
    {
        result.suffix = std::move(suffix);
        result.set.tile_width = result.set.tile_height = 64;
    }

    // Draws a pose; gives its image number.
    unsigned short image(const heroine_pose& pose)
    {
        canvas frame(64, 64);
        draw_heroine(frame, pose, colours);
        result.set.images.push_back(frame.pixels());
        // Image numbers count from 1: the number returned is the image count after the push, so
        // the first image gets number 1.
        return static_cast<unsigned short>(result.set.images.size());
    }

    // A tile of one still pose.
    void still(const heroine_pose& pose) { tile({image(pose)}); }

    // A tile that walks: four strides, each shown for four steps.
    void walking(heroine_pose pose)
    {
        std::vector<unsigned short> frames;
        for (const double stride : {7.0, 0.0, -7.0, 0.0}) {
            pose.stride = stride;
            pose.lower = stride == 0 ? -1 : 0;
            // Each stride's image repeats for four frames, giving 16 frames. The two 0-stride
            // frames each draw their own image, raised a pixel by lower -1, so a walking tile
            // holds four images.
            frames.insert(frames.end(), 4, image(pose));
        }
        tile(frames);
    }

    void tile(const std::vector<unsigned short>& frames)
    {
        // A tile's number is its index in the set, counting from 0; the third field is always 0.
        result.set.tiles.push_back({static_cast<unsigned short>(result.set.tiles.size()), frames, 0});
    }

    heroine_set result;

private:
    // Holds a reference, so the palette passed in must outlive the builder; each set function uses
    // its builder only within its own call.
    const heroine_palette& colours;
};

heroine_pose posed(leg_pose legs, double lower, int look, std::optional<hand> reach)
{
    heroine_pose pose;
    pose.legs = legs;
    pose.lower = lower;
    pose.look = look;
    pose.hand = reach;
    return pose;
}

heroine_set standing(const heroine_palette& c)
{
    set_builder b("stand", c);
    heroine_pose back;
    back.back_view = true;
    b.still(back);
    const auto s = leg_pose::standing;
    b.still(posed(s, 0, 0, hand(17, 49)));
    b.still(posed(s, 0, 0, hand(31, 43)));
    b.still(posed(s, 0, 0, hand(49, 38)));
    b.still(posed(s, 0, -1, std::nullopt));
    b.still(posed(s, 0, -1, hand(17, 49)));
    b.still(posed(s, 0, -1, hand(29, 17)));
    b.still(posed(s, 0, -1, hand(29, 17)));
    // Idle: now and then she blinks.
    heroine_pose blink = posed(s, 0, 0, std::nullopt);
    // The idle tile shows the open-eyed image for 96 frames and then the closed one for 6, so a
    // blink takes 6 of every 102 frames.
    const unsigned short open = b.image(blink);
    blink.eyes_closed = true;
    std::vector<unsigned short> frames(96, open);
    frames.insert(frames.end(), 6, b.image(blink));
    b.tile(frames);
    return b.result;
}

heroine_set walking(const std::string& suffix, const heroine_palette& c)
{
    set_builder b(suffix, c);
    const auto s = leg_pose::standing;
    for (const int look : {0, -1}) {
        b.walking(posed(s, 0, look, std::nullopt));
        b.walking(posed(s, 0, look, hand(19, 47)));
        // look is 0 or -1, so looking up reaches high to (28, 15) and looking ahead reaches
        // forward to (48, 36).
        b.walking(posed(s, 0, look, look ? hand(28, 15) : hand(48, 36)));
    }
    return b.result;
}

heroine_set in_the_air(const std::string& suffix, leg_pose legs, const heroine_palette& c)
{
    set_builder b(suffix, c);
    const std::vector<std::vector<std::optional<hand>>> hands = {
        {std::nullopt, hand(17, 46), hand(25, 47), hand(48, 35)},
        {std::nullopt, hand(17, 46), hand(28, 26), hand(29, 15)},
        {std::nullopt, hand(17, 46), hand(25, 47)},
    };
    for (int look = 0; look < 3; ++look)
        for (const auto& reach : hands[std::size_t(look)])
            b.still(posed(legs, 0, look == 1 ? -1 : look == 2 ? 1 : 0, reach));
    return b.result;
}

heroine_set crouching(const heroine_palette& c)
{
    set_builder b("crouch", c);
    for (const auto& reach : {std::optional<hand>(), std::optional(hand(28, 53)), std::optional(hand(46, 59)),
                              std::optional(hand(61, 52))})
        b.still(posed(leg_pose::kneeling, 16, 0, reach));
    // Going down and getting up, played from their first frame, four steps
    // a stage.
    for (const bool down : {true, false})
        for (const auto& reach : {std::optional<hand>(), std::optional(hand(28, 53))}) {
            const unsigned short half = b.image(posed(leg_pose::standing, 6, 0, reach));
            const unsigned short low = b.image(posed(leg_pose::kneeling, 12, 0, reach));
            // The tiles come in this order: going down without a hand, going down reaching,
            // getting up without a hand, getting up reaching. Each tile draws its own half and low
            // images, so the four tiles take 8 images.
            std::vector<unsigned short> frames(4, down ? half : low);
            frames.insert(frames.end(), 4, down ? low : half);
            b.tile(frames);
        }
    return b.result;
}

heroine_set landing(const heroine_palette& c)
{
    set_builder b("land", c);
    const auto s = leg_pose::standing;
    for (const int look : {0, -1}) {
        b.still(posed(s, 6, look, std::nullopt));
        b.still(posed(s, 6, look, hand(17, 51)));
        b.still(posed(s, 6, look, look ? hand(29, 20) : hand(48, 40)));
    }
    return b.result;
}

}

std::vector<heroine_set> heroine_tile_sets(const heroine_palette& colours)
{
    return {standing(colours),
            walking("walk", colours),
            walking("down", colours),
            walking("up", colours),
            in_the_air("jump", leg_pose::tucked, colours),
            in_the_air("fall", leg_pose::dangling, colours),
            crouching(colours),
            landing(colours)};
}

}
