# The `assets` target bakes the sources under assets/ into what the game loads, redoing only what changed.

find_package(PkgConfig REQUIRED)
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml)

file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/tools/bake/*.cpp)
add_executable(brindlemoor-bake ${bake_sources})
target_compile_features(brindlemoor-bake PRIVATE cxx_std_20)
target_include_directories(brindlemoor-bake PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(brindlemoor-bake PRIVATE PkgConfig::BAKE_LIBRARIES)
# Every build waits for the baker, so it is fast whatever the preset.
target_compile_options(brindlemoor-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(brindlemoor-bake PRIVATE -fno-sanitize=all)

set(BAKED_DIR ${CMAKE_BINARY_DIR}/share/brindlemoor/baked)
set(baked_files)

function(bake_atlas folder)
    cmake_path(GET folder FILENAME atlas)
    file(GLOB sheets CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/../shared.svg)
    # The list changes when a sheet is removed, which no time stamp would show.
    set(sheet_list ${CMAKE_BINARY_DIR}/atlases/${atlas}.txt)
    file(CONFIGURE OUTPUT ${sheet_list} CONTENT "${sheets}")
    set(index ${BAKED_DIR}/art/${atlas}.atlas)
    add_custom_command(
        OUTPUT ${index}
        COMMAND brindlemoor-bake atlas ${folder} ${BAKED_DIR}/art
        DEPENDS brindlemoor-bake ${sheets} ${sheet_list}
        COMMENT "Baking the ${atlas} atlas"
        VERBATIM)
    set(baked_files ${baked_files} ${index} PARENT_SCOPE)
endfunction()

file(GLOB art_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/art/*)
foreach(entry IN LISTS art_entries)
    if(IS_DIRECTORY ${entry})
        bake_atlas(${entry})
    endif()
endforeach()

# The game reads every index it finds, so one whose folder is gone must go too.
file(GLOB stale_indexes ${BAKED_DIR}/art/*.atlas)
list(REMOVE_ITEM stale_indexes "" ${baked_files})
if(stale_indexes)
    file(REMOVE ${stale_indexes})
endif()

add_custom_target(assets ALL DEPENDS ${baked_files})
