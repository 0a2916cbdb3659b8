/*
 * Supplies the heroine's two palettes and draws one frame of her on a 64 by 64 canvas.
 * draw_heroine paints from back to front: the far arm, then draw_legs, the tunic and belt,
 * draw_head and the near arm, and last it calls outline with the palette's outline colour. Every
 * height comes from pose.lower added to fixed hip, shoulder and head rows, so lowering the body
 * moves everything above the feet together.
 */
#include "heroine_art/heroine_figure.hpp"

#include <algorithm>
#include <stdexcept>

namespace ostrel::tools {

heroine_palette heroine_palette_named(const std::string& name)
{
    if (name == "young")
        return {0x00A04A20, 0x00F2C8A0, 0x003A8A5A, 0x00286848, 0x004A3A5A,
                0x005A3A20, 0x00C8A040, 0x00281830, 0x001E1420};
    if (name == "shadow") {
        // Each shadow colour goes through pixel_with_opacity with 0xB0, while the young palette's
        // words are used unchanged.
        auto dusk = [](unsigned int rgb) { return pixel_with_opacity(rgb, 0xB0); };
        return {dusk(0x302040), dusk(0x504070), dusk(0x403060), dusk(0x302050), dusk(0x281838),
                dusk(0x201030), dusk(0x605090), dusk(0xC0A0FF), dusk(0x100818)};
    }
    throw std::invalid_argument("unknown palette '" + name + "'");
}

namespace {

// One leg from the hip over the knee to the foot, with the boot.
void draw_leg(canvas& frame, double hip_x, double hip_y, double knee_x, double knee_y, double foot_x,
              double foot_y, const heroine_palette& c)
{
    // Four capsules: the thigh, the shin ending 2 pixels above the foot, a level sole at the foot,
    // and a boot shaft from 3 below the knee to the shin's end, drawn over the shin.
    frame.capsule(hip_x, hip_y, knee_x, knee_y, 2.3, c.legs);
    frame.capsule(knee_x, knee_y, foot_x, foot_y - 2, 2.1, c.legs);
    frame.capsule(foot_x - 1, foot_y - 1.5, foot_x + 2, foot_y - 1.5, 1.6, c.boots);
    frame.capsule(knee_x, knee_y + 3, foot_x, foot_y - 2, 2.0, c.boots);
}

void draw_legs(canvas& frame, const heroine_pose& pose, double hip_y, const heroine_palette& c)
{
    const double s = pose.stride;
    switch (pose.legs) {
    case leg_pose::standing: {
        // Feet on the ground, a foot that swings forward lifted a little.
        const double lift = s > 1 ? 1.5 : 0;
        // The knee sits halfway between the hip and row 63. With stride 7 and lower 0 (hip 46,
        // knee 54.5), the back foot lands at x 23 and the front foot at x 41, lifted 1.5.
        draw_leg(frame, 31, hip_y, 31 - s * 0.5, (hip_y + 63) / 2, 30 - s, 63, c);
        draw_leg(frame, 33, hip_y, 34 + s * 0.5 + 1, (hip_y + 63) / 2, 34 + s, 63 - lift, c);
        break;
    }
    case leg_pose::tucked:
        draw_leg(frame, 31, hip_y, 34, hip_y + 7, 29, hip_y + 12, c);
        draw_leg(frame, 33, hip_y, 38, hip_y + 5, 35, hip_y + 11, c);
        break;
    case leg_pose::dangling:
        draw_leg(frame, 31, hip_y, 29, hip_y + 8, 27, 62, c);
        draw_leg(frame, 33, hip_y, 36, hip_y + 8, 36, 63, c);
        break;
    case leg_pose::kneeling:
        draw_leg(frame, 31, hip_y, 26, hip_y + 4, 22, 63, c);
        draw_leg(frame, 33, hip_y, 40, hip_y + 1, 38, 63, c);
        break;
    }
}

void draw_head(canvas& frame, const heroine_pose& pose, double y, const heroine_palette& c)
{
    // The ponytail swings behind, lower while she falls.
    const double tail = pose.legs == leg_pose::tucked ? -3 : pose.legs == leg_pose::dangling ? -5 : 0;
    frame.capsule(28, y - 2, 22 - pose.stride * 0.3, y + 7 + tail, 2.4, c.hair);
    frame.ellipse(32.5, y - 1, 6.5, 6.5, c.hair);
    // From behind, a second hair ellipse covers the head, and the face, fringe and eyes are
    // skipped.
    if (pose.back_view) {
        frame.ellipse(33, y, 6.5, 6.5, c.hair);
        return;
    }
    const double tilt = pose.look;
    frame.ellipse(35.5, y + 0.5 + tilt * 0.5, 4.5, 5.2, c.skin);
    // The fringe over the forehead.
    frame.capsule(31, y - 4 + tilt * 0.5, 38, y - 4 + tilt, 1.6, c.hair);
    if (!pose.eyes_closed) {
        // The eyes are two stacked pixels at x 37; look shifts them by whole pixels, while the
        // face moves by only half of look.
        frame.plot(37, int(y + tilt), c.eyes);
        frame.plot(37, int(y + 1 + tilt), c.eyes);
    }
}

}

void draw_heroine(canvas& frame, const heroine_pose& pose, const heroine_palette& c)
{
    const double l = pose.lower;
    const double hip_y = 46 + l, shoulder_y = 31 + l, head_y = 23 + l;

    // The far arm hangs behind the body.
    frame.capsule(30, shoulder_y + 1, 28 + pose.stride * 0.4, shoulder_y + 12, 1.8, c.dress_shade);
    frame.ellipse(28 + pose.stride * 0.4, shoulder_y + 13, 1.8, 1.8, c.skin);

    draw_legs(frame, pose, hip_y, c);

    // The tunic, wider at the hem, flaring while she falls.
    const double flare = pose.legs == leg_pose::dangling ? 3 : pose.legs == leg_pose::kneeling ? 2 : 0;
    // The hem stops at row 60 at most: with lower 16 the hip is at 62, which would give 67, so the
    // hem stays at 60.
    const double hem_y = std::min(hip_y + 5, 60.0);
    frame.polygon({{28, shoulder_y - 1}, {37, shoulder_y - 1}, {40 + flare, hem_y}, {24 - flare, hem_y}}, c.dress);
    frame.polygon({{28, shoulder_y - 1}, {30, shoulder_y - 1}, {27 - flare, hem_y}, {24 - flare, hem_y}},
                  c.dress_shade);
    frame.fill_rect(27, int(hip_y - 6), 12, 2, c.belt);

    draw_head(frame, pose, head_y, c);

    // The near arm: hanging and swinging against the stride, or reaching.
    const double sx = 34, sy = shoulder_y + 1;
    // Without a hand, it hangs at shoulder_y + 13 and swings back 0.6 pixel for each unit of
    // stride.
    const auto [hx, hy] = pose.hand.value_or(std::pair(35.0 - pose.stride * 0.6, shoulder_y + 13));
    if (!pose.back_view) {
        frame.capsule(sx, sy, hx, hy, 1.9, c.dress);
        frame.ellipse(hx, hy, 2.0, 2.0, c.skin);
    }
    frame.outline(c.outline);
}

}
