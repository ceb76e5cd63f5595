# Starts the built game on a machine that has no graphics driver to offer, and checks that it says what it needs and
# exits with a failure code rather than hanging or crashing. Run by ctest as: cmake -DGAME=path -P NoGraphics.cmake
if(NOT GAME)
    message(FATAL_ERROR "GAME is not set")
endif()

string(RANDOM LENGTH 8 suffix)
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/no-graphics-${suffix}")
file(MAKE_DIRECTORY "${scratch}/profile" "${scratch}/no-drivers")

# No display, so the game falls back to drawing offscreen, and an empty list of driver vendors, so that no OpenGL ES
# context can be made there either.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "__EGL_VENDOR_LIBRARY_DIRS=${scratch}/no-drivers" --unset=__EGL_VENDOR_LIBRARY_FILENAMES
            SDL_AUDIODRIVER=dummy "${GAME}" --profile "${scratch}/profile"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
file(REMOVE_RECURSE "${scratch}")

if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The game should have exited with a failure code, not '${status}'.\n${errors}")
endif()
string(FIND "${errors}" "This game needs OpenGL ES 3" found)
if(found EQUAL -1)
    message(FATAL_ERROR "The game did not say that it needs OpenGL ES 3. It wrote:\n${output}${errors}")
endif()
message(STATUS "Exited with ${status}, saying so")
