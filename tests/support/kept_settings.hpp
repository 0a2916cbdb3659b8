#ifndef LANTRIX_TESTS_SUPPORT_KEPT_SETTINGS_HPP
#define LANTRIX_TESTS_SUPPORT_KEPT_SETTINGS_HPP

// The configuration and the run's display settings records, put back as they
// were when the object was made: a test that changes either holds one, so
// that the tests after it, in any order, find what they would alone.

#include "ostrel/tessary/base/config_section.hpp"
#include "ostrel/tessary/display/display_settings.hpp"

namespace lantrix_test {

class kept_settings {
public:
    kept_settings()
        : configuration(ostrel::tessary::get_config_settings()),
          records(ostrel::tessary::display::get_settings_records())
    {
    }
    ~kept_settings()
    {
        ostrel::tessary::display::get_settings_records() = records;
        // Unchanged, the file is left alone.
        if (ostrel::tessary::get_config_settings() != configuration)
            ostrel::tessary::set_config_settings(configuration);
    }
    kept_settings(const kept_settings&) = delete;
    kept_settings& operator=(const kept_settings&) = delete;

private:
    const ostrel::tessary::config_settings configuration;
    const ostrel::tessary::display::settings_records records;
};

}

#endif
