#ifndef OSTREL_TESSARY_MAIN_PROGRAM_INNER_MAIN_HPP
#define OSTREL_TESSARY_MAIN_PROGRAM_INNER_MAIN_HPP

namespace ostrel::tessary {

// Start-up, the first screen and the orderly shut-down. Gives the process
// exit code: 0 after a normal end or a quit_exception, 1 after any other
// exception, whose text is logged.
int inner_main(int argc, char** argv);

}

#endif
