#include "ostrel/tessary/game/savegame_file.hpp"

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "ostrel/tessary/scripting/token_test_support.hpp"
#include "support/address_space_limit.hpp"
#include "support/temp_folder.hpp"
#include "support/user_dir_in_temp_folder.hpp"

namespace {

using namespace ostrel::tessary;
using lantrix_test::read_file;
using lines = std::vector<std::string>;

// A saved-game file of the stream: its length, least significant byte
// first, then the stream.
std::string file_of(const std::string& stream)
{
    std::string file;
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>((stream.size() >> (8 * i)) & 0xFF);
    return file + stream;
}

class savegame_file : public testing::Test {
protected:
    std::string path() const { return folder.file("Ann.lantrix_saga_savegame"); }

    lantrix_test::temp_folder folder;
};

// Runs the write in a child that is killed as it reaches its n-th system
// call (counting entries and exits), before that call does anything. Gives
// false once the child finishes before that call: the write had fewer.
bool write_killed_at_system_call(int n, const std::string& path, const std::string& stream)
{
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        write_savegame_file(path, stream);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (int calls = 0;; ++calls) {
        if (calls == n) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
        if (ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            throw std::runtime_error("cannot trace the writer");
        }
        waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
    }
}

// The program may die at any moment of a save: a whole saved game stands
// under the game's name throughout, the old one or the new one.
TEST_F(savegame_file, a_kill_at_any_moment_of_a_save_leaves_a_whole_saved_game_under_the_name)
{
    const std::string old_stream = "the old game", new_stream = "the new game, longer";
    int kills = 0;
    for (int n = 1;; ++n) {
        lantrix_test::write_file(path(), file_of(old_stream));
        boost::filesystem::remove(path() + ".bak");
        boost::filesystem::remove(path() + ".tmp");
        bool killed = false;
        try {
            killed = write_killed_at_system_call(n, path(), new_stream);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        if (!killed)
            break;
        ++kills;
        const std::string under_the_name = read_file(path());
        EXPECT_TRUE(under_the_name == file_of(old_stream) || under_the_name == file_of(new_stream))
            << "killed at system call " << n;
    }
    EXPECT_GT(kills, 10) << "every step of the write was tried";
    EXPECT_EQ(read_file(path()), file_of(new_stream));
    EXPECT_EQ(read_file(path() + ".bak"), file_of(old_stream));
}

TEST_F(savegame_file, a_save_keeps_the_last_one_as_bak_and_leaves_no_temporary_file)
{
    write_savegame_file(path(), "first");
    EXPECT_FALSE(boost::filesystem::exists(path() + ".bak"));
    write_savegame_file(path(), "second");
    write_savegame_file(path(), "third");
    EXPECT_EQ(read_file(path()), file_of("third"));
    EXPECT_EQ(read_file(path() + ".bak"), file_of("second"));
    EXPECT_EQ(boost::filesystem::hard_link_count(path()), 1u) << "the backup is a name of its own";
    EXPECT_FALSE(boost::filesystem::exists(path() + ".tmp"));
}

// A file of the length field and then that many bytes, in holes that take
// no disk.
void write_sparse_file(const std::string& path, std::uint32_t length)
{
    std::string prefix;
    for (int i = 0; i < 4; ++i)
        prefix += static_cast<char>((length >> (8 * i)) & 0xFF);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, prefix.data(), 4), 4);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(4 + std::uint64_t(length))), 0);
    ::close(fd);
}

// A length field of 4 GiB in a file that long is refused before anything
// is read or allocated for it.
TEST_F(savegame_file, a_file_longer_than_any_save_is_refused_before_it_is_read)
{
    const std::string file = path();
    for (const std::uint32_t length : {0xFFFFFFFFu, max_savegame_stream_bytes + 1}) {
        write_sparse_file(file, length);
        const int refused = lantrix_test::run_with_address_space_growth_limit(32u << 20, [&file] {
            try {
                read_savegame_file(file);
            } catch (const std::runtime_error& e) {
                return std::string(e.what()) == "Error reading savegame file" ? 1 : 2;
            }
            return 0;
        });
        EXPECT_EQ(refused, 1) << length;
    }
    write_sparse_file(file, max_savegame_stream_bytes);
    EXPECT_EQ(read_savegame_file(file).size(), max_savegame_stream_bytes) << "the longest is read";
}

// So the writer never writes what the reader would refuse.
TEST_F(savegame_file, a_stream_longer_than_the_reader_takes_is_not_written)
{
    write_savegame_file(path(), "old");
    const lines logged = lantrix_test::logged_lines(
        [&] { write_savegame_file(path(), std::string(max_savegame_stream_bytes + 1, 'l')); });
    EXPECT_EQ(logged, lines{"Error writing savegame file"});
    EXPECT_EQ(read_file(path()), file_of("old"));
    EXPECT_FALSE(boost::filesystem::exists(path() + ".tmp"));
}

}
