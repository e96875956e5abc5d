# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# virand_warnings(<target> [NO_SANITIZERS])
# Strict warnings as errors for every target of the project, and in a VIRAND_SANITIZE build the address
# and undefined-behaviour sanitizers. NO_SANITIZERS keeps them off a target that runs under an
# address-space limit their shadow memory cannot fit into (the metafile helper and its hostile twin).
function(virand_warnings target)
    cmake_parse_arguments(W "NO_SANITIZERS" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
        -Wshadow -Wcast-qual -Wformat=2 -Werror)
    if(VIRAND_SANITIZE AND NOT W_NO_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
