# How every target of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra)

if(QVKX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# A shared library made of everything under src/<FOLDER>, whose headers are installed as <FOLDER/...>,
# except for those in a folder named internal.
function(qvkx_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXPORT_NAME" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${arg_FOLDER}/*.cpp)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS src/${arg_FOLDER}/*.hpp)
    list(FILTER headers EXCLUDE REGEX /internal/)

    set(private_symbols ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/private_symbols.map)

    add_library(${target} SHARED ${sources})
    add_library(qvkx::${arg_EXPORT_NAME} ALIAS ${target})
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS src FILES ${headers})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    # nodelete: process-wide registries keep pointers to the library's code, so it is never unloaded.
    target_link_options(${target} PRIVATE
        LINKER:-z,nodelete
        LINKER:-Bsymbolic-functions
        LINKER:--no-undefined
        LINKER:--version-script=${private_symbols})
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${arg_EXPORT_NAME}
        LINK_DEPENDS ${private_symbols}
        INSTALL_RPATH "$ORIGIN"
        VISIBILITY_INLINES_HIDDEN ON)
endfunction()
