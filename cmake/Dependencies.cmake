# Everything comes from the system's packages; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# Only the headers: the library is opened when the first picture is decoded (platform/render/PictureLibrary.cpp).
pkg_check_modules(SDL_IMAGE REQUIRED SDL2_image)
pkg_check_modules(WEBSOCKETS REQUIRED IMPORTED_TARGET libwebsockets)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(QRCODE REQUIRED IMPORTED_TARGET qrcodegencpp)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
# Their feature macros are g++'s defaults already, and naming them again would rule out the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libbacktrace's header is among GCC's own, where Clang does not look.
  execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE gcc_headers OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_compile_options(-idirafter${gcc_headers})
endif()
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
