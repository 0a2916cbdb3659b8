# Helpers that keep one library target per subsystem and one test program per
# library. Sources are collected from the subsystem's folders so that adding
# a file needs no edit here.

set(LANTRIX_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/source)

# lantrix_library(<target> DIRS <dir>... [EXCLUDE <dir>...] [DEPENDS <lib>...]
#                 [PRIVATE_DEPENDS <lib>...])
# DIRS are relative to source/; each is searched recursively for .cpp files,
# except the sub-folders named by EXCLUDE (also relative to source/).
# DEPENDS are the libraries that the target's headers include, passed on to
# its users; PRIVATE_DEPENDS those that only its sources use.
function(lantrix_library target)
  cmake_parse_arguments(arg "" "" "DIRS;EXCLUDE;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${LANTRIX_SOURCE_ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${LANTRIX_SOURCE_ROOT}/${dir}/")
  endforeach()
  # A subsystem may still be headers only while it is being built up.
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${LANTRIX_SOURCE_ROOT})
  target_link_libraries(${target} ${scope} ${arg_DEPENDS})
  if(arg_PRIVATE_DEPENDS)
    target_link_libraries(${target} PRIVATE ${arg_PRIVATE_DEPENDS})
  endif()
endfunction()

# lantrix_tests(<target> DIRS <dir>... [EXCLUDE <dir>...] DEPENDS <lib>...
#               [ENVIRONMENT <VAR=value>...])
# DIRS are relative to tests/. Builds one GoogleTest program and registers
# each of its tests with CTest.
function(lantrix_tests target)
  cmake_parse_arguments(arg "" "" "DIRS;EXCLUDE;DEPENDS;ENVIRONMENT" ${ARGN})
  set(sources)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${dir}/")
  endforeach()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${arg_DEPENDS} lantrix_test_support)
  set(environment SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${arg_ENVIRONMENT})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300
    TEST_LIST ${target}_list)
  # gtest_discover_tests keeps only the first variable of an ENVIRONMENT
  # property, so the whole list is set from an include file instead.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${include_file}
    "set_tests_properties(\${${target}_list} PROPERTIES ENVIRONMENT \"${environment}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# lantrix_link_whole(<target> <lib>)
# Links every object of the library into the target, also those that nothing
# calls into: objects that install themselves at static initialisation (the
# running game's services, the classes that saved games name).
function(lantrix_link_whole target lib)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${lib}>" "LINKER:--no-whole-archive")
endfunction()

# lantrix_benchmark(<target> SOURCES <file>... DEPENDS <lib>...)
function(lantrix_benchmark target)
  cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_DEPENDS} benchmark::benchmark_main)
endfunction()
