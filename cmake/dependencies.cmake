# The libraries that Vyr links. scripts/setup installs them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2 x11 pugixml libzip libxxhash libcurl)
pkg_check_modules(Sandbox REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

# What the engine layer stands on. Nothing above the engine sees these headers.
add_library(vyr_platform INTERFACE)
target_link_libraries(vyr_platform INTERFACE PkgConfig::Platform Recast Detour DetourCrowd)

# A precompiled header only serves sources built with the same definitions, so take none from the packages.
set_target_properties(PkgConfig::Platform PkgConfig::Sandbox PkgConfig::Unicode PROPERTIES INTERFACE_COMPILE_OPTIONS "")
