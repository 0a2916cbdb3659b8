#ifndef OSTREL_TESSARY_GAME_CUTSCENE_SCRIPT_HPP
#define OSTREL_TESSARY_GAME_CUTSCENE_SCRIPT_HPP

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ostrel/tessary/game/cutscene_command.hpp"

namespace ostrel::tessary::cutscene {

// The reader of a cutscene script: one command per line, its words cut at
// blanks and read as a formatted stream read does. Lines without a word and
// lines whose first word begins with "#" are skipped quietly; a line whose
// arguments do not read, or whose command is unknown, is logged and skipped.
class script_reader {
public:
    using line_stream = std::unique_ptr<std::istringstream>;

    explicit script_reader(const std::string& text);

    // The command of the next line that holds one; none at the end of the
    // script. A text in brackets may take further lines with it.
    std::optional<command> next();
    // Reads again from the first line.
    void restart();

    // A text in brackets from the line: "\n" and "\\" give a line break,
    // "\]" a "]"; at the end of a line the text goes on in the next one after
    // a line break, or without one after a backslash. The line stream is
    // then the one on which the text ended, read on from there.
    std::string parse_string(line_stream& line);

private:
    std::optional<command> parse_line(const std::string& text);
    // The next script line as the line stream; false, logged, at the end
    // of the script.
    bool continue_text(line_stream& line);

    std::istringstream script;
};

}

#endif
