# Every outside library, as the target PkgConfig::<name>. Header-only ones need no entry.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/libraries.txt libraries REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/libraries.txt)
foreach(library ${libraries})
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
    # Some packages ask for flags of their own, which would no longer match the precompiled headers.
    get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(FILTER options INCLUDE REGEX "^-D")
        list(FILTER options EXCLUDE REGEX GTEST)
        set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()
