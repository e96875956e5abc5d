# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Build-time copy of a font whose digits show its lining figures (lining_figures.py beside this file).

# The first python3 on the search path that has fontTools: a python3 of another installation that
# lacks it is passed over.
function(virand_python_has_fonttools result candidate)
    execute_process(COMMAND "${candidate}" -c "import fontTools" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

find_program(VIRAND_FONTTOOLS_PYTHON NAMES python3 VALIDATOR virand_python_has_fonttools
             DOC "python3 with fontTools, which rewrites the page font's digits at build time")
if(NOT VIRAND_FONTTOOLS_PYTHON)
    message(FATAL_ERROR "No python3 with fontTools found: the page font's lining figures are made with it at build "
                        "time. Install the Debian package python3-fonttools (bash scripts/deps.sh does), or set "
                        "VIRAND_FONTTOOLS_PYTHON to a python3 that has fontTools.")
endif()

# virand_lining_figures(<installed font> <copy in the build tree>)
function(virand_lining_figures input output)
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lining_figures.py")
    get_filename_component(directory "${output}" DIRECTORY)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${directory}"
        COMMAND "${VIRAND_FONTTOOLS_PYTHON}" "${script}" "${input}" "${output}"
        DEPENDS "${input}" "${script}"
        COMMENT "Lining figures for the page font"
        VERBATIM)
endfunction()
