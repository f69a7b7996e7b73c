find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer vorbisfile glesv2 freetype2 harfbuzz gmpxx pugixml tomlplusplus libcurl libcrypto)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# One set of flags for every target, so that they can share precompiled headers.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE PkgConfig::Libraries Threads::Threads CLI11::CLI11 date::date fmt::fmt glm::glm
    nlohmann_json::nlohmann_json SQLiteCpp spdlog::spdlog ${RECAST} ${DETOUR})
target_link_options(common INTERFACE -Wl,--as-needed)
target_compile_definitions(common INTERFACE BRINDLEMOOR_VERSION="${PROJECT_VERSION}")
