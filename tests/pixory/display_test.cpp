// The display with drivers of the test's own, which record what they are
// asked to do.
#include "pixory/display.hpp"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "pixory/bitmap.hpp"
#include "pixory/bitmap_data.hpp"
#include "pixory/driver.hpp"
#include "pixory/exception.hpp"
#include "pixory/render_context.hpp"
#include "pixory/test_images.hpp"

namespace {

using pixory::bitmap;
using pixory::display;
using pixory::display_settings;
using pixory::driver;
using namespace lantrix_test;

// Records one render call on a fake native form: the target position, the area, and the size of
// the bitmap the form was made from.
struct drawn_bitmap {
    int x, y;
    SDL_Rect area;
    unsigned int width, height;
};

struct drawn_rect {
    SDL_Rect area;
    unsigned int colour;
};

// What the fake drivers were asked to do.
struct fake_log {
    // attempts lists every driver name and scale that open_fake was given, in order; only pairs
    // found in accepted open, and any other pair throws.
    std::vector<std::pair<std::string, int>> attempts;
    std::set<std::pair<std::string, int>> accepted;
    // Added to both borders by fake_impl, so the tests can see drawing shifted by the border.
    unsigned int extra_border = 0;
    int natives_made = 0;
    // natives_made counts creations, while natives_alive rises and falls with the lifetime of each
    // fake_native.
    int natives_alive = 0;
    std::vector<drawn_bitmap> bitmaps;
    std::vector<drawn_rect> rects;
    int updates = 0;
    int stencil_clears = 0;
};

// The fake drivers are plain functions with no context, so they reach the running test's log
// through this pointer, which the fixture sets and clears.
fake_log* the_log = nullptr;

class fake_native : public pixory::native_bitmap {
public:
    explicit fake_native(const bitmap& b) : native_bitmap(&b.get_data()) { ++the_log->natives_alive; }
    ~fake_native() override { --the_log->natives_alive; }
    void render(int x, int y, const SDL_Rect& r, const pixory::render_style&) override
    {
        // Storing the base size shows whether the driver was handed the zoomed copy or the
        // original image.
        the_log->bitmaps.push_back({x, y, r, get_base()->get_width(), get_base()->get_height()});
    }
};

class fake_impl : public pixory::display_impl {
public:
    explicit fake_impl(const display_settings& s) : display_impl(s)
    {
        // As if a larger video mode had been taken.
        settings.border_left += the_log->extra_border;
        settings.border_top += the_log->extra_border;
    }
    std::unique_ptr<pixory::native_bitmap> create_native_bitmap(const bitmap* b) override
    {
        ++the_log->natives_made;
        return std::make_unique<fake_native>(*b);
    }
    void render_rect(const SDL_Rect& r, unsigned int colour, const pixory::render_style&) override
    {
        the_log->rects.push_back({r, colour});
    }
    void update_display() override { ++the_log->updates; }
    void clear_stencil_buffer() override { ++the_log->stencil_clears; }
};

std::unique_ptr<pixory::display_impl> open_fake(const display_settings& s)
{
    // The attempt is recorded before the check, so refused attempts show up in the list too.
    the_log->attempts.emplace_back(s.driver_name, s.scale);
    if (!the_log->accepted.count({s.driver_name, s.scale}))
        BOOST_THROW_EXCEPTION(pixory::exception());
    return std::make_unique<fake_impl>(s);
}

typedef std::vector<std::pair<std::string, int>> attempt_list;

// A display with two fake drivers: "fake", and "software", which hides the
// real software driver while the test runs.
class display_with_fakes : public testing::Test {
protected:
    // Points the fake drivers at this test's log; the destructor clears the pointer again.
    display_with_fakes() { the_log = &log; }
    ~display_with_fakes() override { the_log = nullptr; }

    display_settings settings(const std::string& driver_name, int scale)
    {
        display_settings s(640, 480);
        s.driver_name = driver_name;
        s.scale = scale;
        return s;
    }

    fake_log log;
    driver fake{&open_fake, "fake"};
    // Constructing a driver registers it for as long as the object lives, and the later
    // registration takes precedence, as the drivers test shows.
    driver fake_software{&open_fake, "software"};
    display screen;
};

TEST_F(display_with_fakes, every_zoom_of_every_driver_is_tried_in_order)
{
    // Scale 3 is tried downward to 1 for the requested driver and then for software. Since nothing
    // is accepted, open throws and the display stays closed with width 0.
    EXPECT_THROW(screen.open(settings("fake", 3)), pixory::exception);
    EXPECT_EQ(log.attempts, (attempt_list{{"fake", 3}, {"fake", 2}, {"fake", 1},
                                          {"software", 3}, {"software", 2}, {"software", 1}}));
    EXPECT_FALSE(screen.is_open());
    EXPECT_EQ(screen.get_width(), 0u);
}

TEST_F(display_with_fakes, a_smaller_zoom_that_opens_is_kept)
{
    log.accepted = {{"fake", 2}};
    // Scale 3 fails and 2 opens, so the window is 640 * 2 = 1280 by 960, while the logical size
    // stays 640 by 480.
    screen.open(settings("fake", 3));
    ASSERT_TRUE(screen.is_open());
    EXPECT_EQ(screen.get_settings().scale, 2);
    EXPECT_EQ(screen.get_settings().driver_name, "fake");
    EXPECT_EQ(screen.get_settings().get_scaled_width(), 1280u);
    EXPECT_EQ(screen.get_settings().get_window_height(), 960u);
    EXPECT_EQ(screen.get_width(), 640u);
    EXPECT_EQ(screen.get_height(), 480u);
}

TEST_F(display_with_fakes, names_tried_for_each_driver_setting)
{
    struct test_case {
        std::string driver_name;
        attempt_list attempts;
    };
    const test_case cases[] = {
        {"software", {{"software", 2}, {"software", 1}}},
        {"", {{"software", 2}, {"software", 1}}},
        {"no such driver", {{"software", 2}, {"software", 1}}},
        {"fake", {{"fake", 2}, {"fake", 1}, {"software", 2}, {"software", 1}}},
    };
    // Only software at scale 1 opens. An empty or unknown name goes straight to software, a
    // request for software tries it only once, and "fake" is tried before falling back. The same
    // display is reopened for each case.
    log.accepted = {{"software", 1}};
    for (const test_case& c : cases) {
        log.attempts.clear();
        screen.open(settings(c.driver_name, 2));
        EXPECT_EQ(log.attempts, c.attempts) << c.driver_name;
        EXPECT_EQ(screen.get_settings().driver_name, "software");
    }
}

TEST_F(display_with_fakes, zoom_outside_one_to_four_is_brought_into_range)
{
    log.accepted = {{"fake", 1}};
    // Scale 0 is raised to 1 and scale 9 lowered to 4, and only the corrected scale is tried.
    screen.open(settings("fake", 0));
    EXPECT_TRUE(screen.is_open());
    EXPECT_EQ(screen.get_settings().scale, 1);
    EXPECT_EQ(log.attempts, (attempt_list{{"fake", 1}}));

    log.attempts.clear();
    log.accepted = {{"fake", 4}};
    screen.open(settings("fake", 9));
    EXPECT_EQ(screen.get_settings().scale, 4);
    EXPECT_EQ(log.attempts, (attempt_list{{"fake", 4}}));
}

TEST_F(display_with_fakes, drawing_is_zoomed_and_centred_in_the_borders)
{
    log.accepted = {{"fake", 2}};
    log.extra_border = 10;
    screen.open(settings("fake", 2));
    const bitmap image(2, 1);

    pixory::render_context c(screen);
    c.translate(3, 4);
    c.render_bitmap(image, pixory::mode_normal);
    c.render_bitmap(image, pixory::mode_normal);
    ASSERT_EQ(log.bitmaps.size(), 2u);
    // The translation (3, 4) is doubled by the scale to (6, 8) and then moved by the border of 10.
    EXPECT_EQ(log.bitmaps[0].x, 6 + 10);
    EXPECT_EQ(log.bitmaps[0].y, 8 + 10);
    EXPECT_EQ(log.bitmaps[0].area.w, 4);
    EXPECT_EQ(log.bitmaps[0].area.h, 2);
    // The driver draws the zoomed copy, made once.
    EXPECT_EQ(log.bitmaps[0].width, 4u);
    EXPECT_EQ(log.bitmaps[0].height, 2u);
    // Both draws hand the driver the 4 by 2 zoomed copy, and one native form serves the two of
    // them.
    EXPECT_EQ(log.natives_made, 1);

    screen.fill_rect(0x123456, nullptr);
    const SDL_Rect r = {1, 2, 3, 4};
    screen.fill_rect(0xABCDEF, &r);
    ASSERT_EQ(log.rects.size(), 2u);
    // A null rectangle covers the whole 1280 by 960 window at the border. The rectangle {1, 2, 3,
    // 4} is doubled to (2, 4, 6, 8) and then moved by 10 to x 12, y 14.
    EXPECT_EQ(log.rects[0].area.x, 10);
    EXPECT_EQ(log.rects[0].area.y, 10);
    EXPECT_EQ(log.rects[0].area.w, 1280);
    EXPECT_EQ(log.rects[0].area.h, 960);
    EXPECT_EQ(log.rects[0].colour, 0x123456u);
    EXPECT_EQ(log.rects[1].area.x, 12);
    EXPECT_EQ(log.rects[1].area.y, 14);
    EXPECT_EQ(log.rects[1].area.w, 6);
    EXPECT_EQ(log.rects[1].area.h, 8);
}

TEST_F(display_with_fakes, native_forms_are_dropped_on_every_open_and_close)
{
    log.accepted = {{"fake", 1}};
    screen.open(settings("fake", 1));
    const bitmap image(2, 2);
    screen.render_bitmap(image, 0, 0, nullptr, nullptr);
    EXPECT_EQ(log.natives_alive, 1);
    // Reopening drops the native form, so the next draw has to make a second one; closing drops it
    // again.
    screen.open(settings("fake", 1));
    EXPECT_EQ(log.natives_alive, 0);
    screen.render_bitmap(image, 0, 0, nullptr, nullptr);
    EXPECT_EQ(log.natives_made, 2);
    screen.close();
    EXPECT_EQ(log.natives_alive, 0);
}

TEST_F(display_with_fakes, closed_display_draws_nothing)
{
    log.accepted = {{"fake", 1}};
    screen.open(settings("fake", 1));
    screen.close();
    EXPECT_FALSE(screen.is_open());
    EXPECT_EQ(screen.get_width(), 0u);
    EXPECT_EQ(screen.get_height(), 0u);
    // Once closed, none of these calls reaches the driver.
    screen.fill_rect(0, nullptr);
    screen.render_bitmap(bitmap(1, 1), 0, 0, nullptr, nullptr);
    screen.update();
    screen.clear_stencil_buffer();
    EXPECT_TRUE(log.rects.empty());
    EXPECT_TRUE(log.bitmaps.empty());
    EXPECT_EQ(log.updates, 0);
    EXPECT_EQ(log.stencil_clears, 0);
}

TEST_F(display_with_fakes, update_and_stencil_clear_reach_the_driver)
{
    log.accepted = {{"fake", 1}};
    screen.open(settings("fake", 1));
    screen.update();
    screen.clear_stencil_buffer();
    EXPECT_EQ(log.updates, 1);
    EXPECT_EQ(log.stencil_clears, 1);
}

TEST_F(display_with_fakes, empty_area_draws_nothing)
{
    log.accepted = {{"fake", 1}};
    screen.open(settings("fake", 1));
    // An empty image makes no native form and draws nothing.
    screen.render_bitmap(bitmap(), 0, 0, nullptr, nullptr);
    EXPECT_EQ(log.natives_made, 0);
    EXPECT_TRUE(log.bitmaps.empty());
}

TEST_F(display_with_fakes, the_one_display_is_known)
{
    // The display constructed in the fixture is the one get_ptr returns.
    EXPECT_EQ(display::get_ptr(), &screen);
}

TEST_F(display_with_fakes, second_display_and_settings_of_a_closed_one_fail)
{
    // While screen exists a second display asserts, and get_settings asserts because screen has
    // not been opened.
    EXPECT_DEATH(display(), "`!the_display'");
    EXPECT_DEATH(screen.get_settings(), "`!!this->impl'");
}

TEST(display_without_fakes, no_display_exists_after_the_last_one_goes)
{
    { display d; }
    EXPECT_EQ(display::get_ptr(), nullptr);
}

TEST(drivers, most_recently_registered_first)
{
    const std::vector<std::string> built_in = pixory::get_drivers();
    ASSERT_FALSE(built_in.empty());
    // The built-in drivers come first in the list, starting with software; a driver registered in
    // the block below is placed before them and can be found by name.
    EXPECT_EQ(built_in.front(), "software");
    {
        driver newer(&open_fake, "newer");
        std::vector<std::string> expected = {"newer"};
        expected.insert(expected.end(), built_in.begin(), built_in.end());
        EXPECT_EQ(pixory::get_drivers(), expected);
        EXPECT_EQ(driver::find("newer"), &newer);
        EXPECT_EQ(driver::find_all().front(), &newer);
    }
    // Once the block ends, the temporary driver is gone from the list and from find.
    EXPECT_EQ(pixory::get_drivers(), built_in);
    EXPECT_EQ(driver::find("newer"), nullptr);
}

}
