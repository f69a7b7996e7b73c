set(BRINDLEMOOR_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

set(common_headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# A target that only holds precompiled headers, for others to reuse.
function(add_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
endfunction()

add_headers(game_headers)
add_headers(engine_headers)
target_compile_options(engine_headers PRIVATE ${BRINDLEMOOR_ENGINE_FLAGS})

# An object library of every source under the given folders of src/, leaving out each program's main.cpp.
# Objects rather than an archive, because nothing but a layout refers to most components.
function(add_folders name)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE common)
    if(ARGN MATCHES "^engine/")
        target_compile_options(${name} PRIVATE ${BRINDLEMOOR_ENGINE_FLAGS})
        target_precompile_headers(${name} REUSE_FROM engine_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM game_headers)
    endif()
endfunction()

# Everything that can be run but the tests.
add_custom_target(programs)

# A program made of the given sources and one of with_rules, with_engine and with_game.
function(add_program name with)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${with})
    if(NOT name MATCHES "_tests$")
        add_dependencies(programs ${name})
    endif()
    if(NOT with STREQUAL with_rules)
        add_dependencies(${name} assets)
    endif()
endfunction()
