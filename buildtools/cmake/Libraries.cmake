# Every outside library, as the target PkgConfig::<name>. Header-only ones need no entry.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(library fmt sdl2 SDL2_image glesv2 egl freetype2 harfbuzz fontconfig libunibreak pugixml libzip libcurl
        libsecret-1 libsodium cpp-httplib re2 protobuf gtest gmock benchmark)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${library})
    # Some packages ask for flags of their own, which would no longer match the precompiled headers.
    get_target_property(options PkgConfig::${library} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(FILTER options INCLUDE REGEX "^-D")
        list(FILTER options EXCLUDE REGEX GTEST)
        set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endforeach()
