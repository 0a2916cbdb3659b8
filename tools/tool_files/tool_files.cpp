/*
 * File and error helpers for the tools: reading and writing whole files, adding line numbers to
 * errors raised while reading a source, and turning a tool's exceptions into a message and an exit
 * code.
 */
#include "tool_files/tool_files.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace ostrel::tools {

std::string read_whole_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A missing file leaves the stream unopened, and a read error sets bad. Reaching the end sets
    // eof and fail, which is expected, so those are not tested.
    if (!in.is_open() || in.bad())
        throw std::runtime_error("cannot read file '" + path + "'");
    return bytes;
}

void write_whole_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test makes a failed final flush show up in the stream state.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write file '" + path + "'");
}

void for_each_source_line(const std::string& text, const std::function<void(const std::string& line)>& read)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            read(line);
        } catch (const std::invalid_argument& e) {
            // Only std::invalid_argument gets the line prefix; other exceptions pass through
            // unchanged.
            throw std::invalid_argument("line " + std::to_string(number) + ": " + e.what());
        }
    }
}

int run_tool(const std::string& name, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}
