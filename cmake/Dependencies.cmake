# The libraries, all from Debian 12. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 egl freetype2 openal vorbisfile libcurl libcrypto zlib)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
