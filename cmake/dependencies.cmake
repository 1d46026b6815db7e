find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET freetype2 harfbuzz libunibreak)
pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image libpng sndfile libcurl libcrypto)
list(APPEND PLATFORM_LIBRARIES gif)
