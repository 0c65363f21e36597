# GoogleTest is built from the sources that Debian's package installs.
enable_language(C)
set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

zup_precompile(test_headers ${ZUP_SYSTEM_HEADERS} <filesystem> <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE gmock)

# Test code spends its time in the compiler, not at run time. zup_own_code passes this on with the headers.
foreach(target gtest gmock test_headers)
    target_compile_options(${target} PRIVATE -O0)
endforeach()

# zup_add_tests(FOLDER [SERVER] [SHARDS N] [LINK LIBRARY...] [NEEDS TARGET...])
#
# Makes the sources directly in tests/FOLDER one program: ui/drawing gives ui_drawing_tests.exe.
#   SERVER  gives the program a stand-in server of its own.
#   SHARDS  splits it into that many runs, which CTest starts side by side.
#   NEEDS   names the DLLs and programs that it loads or starts.
# Every run has its own Wine prefix and display, so no two share a focus, a mouse or a registry.
function(zup_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SERVER" "SHARDS" "LINK;NEEDS")
    string(REPLACE "/" "_" name ${folder}_tests)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.rc)
    if(NOT sources)
        return()
    endif()

    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_main test_support gmock ${ARG_LINK})
    zup_own_code(${name} test_headers)
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()

    set(launcher ${PROJECT_SOURCE_DIR}/scripts/wine --checked)
    if(ARG_SERVER)
        list(PREPEND launcher ${PROJECT_SOURCE_DIR}/scripts/with-server)
    endif()
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${launcher} $<TARGET_FILE:${name}>)
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
            # Wine survives a crash inside a window procedure, and says so.
            FAIL_REGULAR_EXPRESSION "ignoring exception")
    endforeach()
endfunction()

# zup_add_e2e_tests(FOLDER [SHARDS N]): a program that drives the built module through test::Host. It lies in a folder
# without DLLs, because the module looks for libraries beside its host, and a test must be able to leave one out.
function(zup_add_e2e_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SHARDS" "")
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/e2e)
    zup_add_tests(${folder} SERVER NEEDS ZupImport QuarnExcel ZupAddr ZupData ${ARGN})
    # They take the longest, above all on the emulated machine, so CTest starts them before the others.
    string(REPLACE "/" "_" name ${folder}_tests)
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        set_tests_properties(${name}.${shard} PROPERTIES COST 100)
    endforeach()
endfunction()
