# zen_add(<name> LIBRARY|PROGRAM [CONTENT] [PCH base|engine|game|engine_test|game_test]
#         [FOLDERS ...] [SOURCES ...] [LINK ...])
#
# A target made of the given sources and of every .cpp file below the given folders.
# CONTENT marks a program that reads the packed content, so that building it also packs.
function(zen_add name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg CONTENT PCH "FOLDERS;SOURCES;LINK")
    set(sources ${arg_SOURCES})
    foreach(folder ${arg_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()

    if(kind STREQUAL LIBRARY)
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    if(arg_CONTENT)
        add_dependencies(${name} zen_content)
    endif()
    if(arg_PCH)
        target_precompile_headers(${name} REUSE_FROM zen_pch_${arg_PCH})
    endif()
endfunction()

# The folders directly below the current one, without those named.
function(zen_subfolders result)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER entries EXCLUDE REGEX "\\.")
    list(REMOVE_ITEM entries ${ARGN})
    set(${result} ${entries} PARENT_SCOPE)
endfunction()

# zen_call_each(<output> FUNCTION f NAMESPACE n PREFIX p [ARGUMENT Class] FILES ...)
#
# Writes a source file whose function f calls pName for each file Name.cpp, so that no list is kept by hand.
function(zen_call_each output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FUNCTION;NAMESPACE;PREFIX;ARGUMENT" FILES)
    if(arg_ARGUMENT)
        set(declarations "class ${arg_ARGUMENT};\n")
        set(parameter "${arg_ARGUMENT}& argument")
        set(argument argument)
    endif()
    foreach(file ${arg_FILES})
        get_filename_component(name ${file} NAME_WE)
        string(APPEND declarations "void ${arg_PREFIX}${name}(${parameter});\n")
        string(APPEND calls "    ${arg_PREFIX}${name}(${argument});\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT
        "namespace ${arg_NAMESPACE} {\n${declarations}\nvoid ${arg_FUNCTION}(${parameter}) {\n${calls}}\n}\n")
endfunction()
