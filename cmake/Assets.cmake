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
    file(GLOB sheets CONFIGURE_DEPENDS ${folder}/*.svg ${PROJECT_SOURCE_DIR}/assets/art/shared.svg)
    # A sheet may borrow shapes from another atlas through data-uses.
    foreach(sheet IN LISTS sheets)
        file(STRINGS ${sheet} uses REGEX "data-uses=")
        string(REGEX MATCHALL "[^\" ]+\\.svg" lenders "${uses}")
        list(TRANSFORM lenders PREPEND ${folder}/)
        list(APPEND sheets ${lenders})
    endforeach()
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

find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

function(bake_sound source folder output)
    set(script ${PROJECT_SOURCE_DIR}/src/tools/bake/bake_sound.py)
    cmake_path(GET source FILENAME name)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${PYTHON} ${script} ${SOUNDFONT} ${source} ${BAKED_DIR}/audio/${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${output}
        DEPENDS ${script} ${source}
        COMMENT "Baking ${name}"
        VERBATIM)
    set(baked_files ${baked_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB tunes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/music/*.abc)
foreach(tune IN LISTS tunes)
    cmake_path(GET tune STEM track)
    bake_sound(${tune} music ${BAKED_DIR}/audio/music/${track}.ogg)
endforeach()

foreach(bank sfx ui)
    bake_sound(${PROJECT_SOURCE_DIR}/assets/audio/${bank}.toml ${bank} ${CMAKE_BINARY_DIR}/stamps/${bank}-sounds)
endforeach()

# The desktop's icon. At 16 pixels the whole drawing is a blur, so a bolder one stands in.
set(ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
foreach(size 16 32 48 64 128 256)
    set(drawing ${PROJECT_SOURCE_DIR}/assets/desktop/icon.svg)
    if(size EQUAL 16)
        set(drawing ${PROJECT_SOURCE_DIR}/assets/desktop/icon-small.svg)
    endif()
    set(icon ${ICONS_DIR}/${size}x${size}/apps/${APP_ID}.png)
    add_custom_command(
        OUTPUT ${icon}
        COMMAND brindlemoor-bake icon ${drawing} ${size} ${icon}
        DEPENDS brindlemoor-bake ${drawing}
        COMMENT "Baking the ${size}-pixel icon"
        VERBATIM)
    list(APPEND baked_files ${icon})
endforeach()

add_custom_target(assets ALL DEPENDS ${baked_files})
