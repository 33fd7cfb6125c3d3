# libFuzzer builds (the "fuzz" preset): clang only. Everything is compiled with coverage for the
# fuzzer and with the address and undefined-behaviour sanitizers; tests/fuzz adds one executable per
# fuzz target, linked with the fuzzer's driver.
option(VEXIUM_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)
if(VEXIUM_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VEXIUM_FUZZ needs clang (libFuzzer): configure with the \"fuzz\" preset")
    endif()
    # clang 14 cannot emit the function-type check's prologue data into coroutines that also carry
    # the fuzzer's coverage ("Cannot represent a difference across sections"): that one check is off.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
