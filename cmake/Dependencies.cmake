# Everything comes from the system's packages; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
# FreeType is what SDL2_ttf draws with; the emoji are read through it directly.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf freetype2)

# The libraries in which most of the loader's symbol lookups end at a start, most first, as measured on Debian 12: the
# C library, then those that SDL loads for sound, the desktop and text. A program names them first (see
# lair_program), each one only where SDL loads it anyway, so that nothing more is loaded. Every lookup's answer stays
# the same (compared over all the symbols that a start binds).
set(looked_up_first libasound.so.2 libpulse.so.0 libdbus-1.so.3 libX11.so.6 libsystemd.so.0 libharfbuzz.so.0
    libFLAC.so.12 libfreetype.so.6 libpng16.so.16 libwayland-client.so.0 libm.so.6 libzstd.so.1)
execute_process(COMMAND ldd ${SDL_LINK_LIBRARIES} OUTPUT_VARIABLE loaded ERROR_QUIET)
set(LAIR_LOOKED_UP_FIRST libc.so.6)
foreach(library IN LISTS looked_up_first)
  string(REPLACE "." "\\." pattern ${library})
  if(loaded MATCHES "[ \t]${pattern} =>")
    list(APPEND LAIR_LOOKED_UP_FIRST ${library})
  endif()
endforeach()
# Only the headers of these two: each library is opened when it is first needed (platform/render/PictureLibrary.cpp,
# platform/assets/Zip.cpp).
pkg_check_modules(SDL_IMAGE REQUIRED SDL2_image)
pkg_check_modules(ZIP REQUIRED libzip)

# The target Archive::PREFIX: the package MODULE linked from its static archive. Each shared library costs every start
# the loader's time, and makes each of its symbol lookups slower. EXTRA names what the archive needs beyond pkg-config's
# account of it.
function(lair_archive prefix module)
  cmake_parse_arguments(ARG "" "" "EXTRA" ${ARGN})
  pkg_check_modules(${prefix} REQUIRED ${module})
  list(GET ${prefix}_LIBRARIES 0 own)
  find_library(${prefix}_ARCHIVE NAMES lib${own}.a HINTS ${${prefix}_LIBRARY_DIRS} REQUIRED NO_CACHE)
  set(others ${${prefix}_STATIC_LIBRARIES})
  list(REMOVE_ITEM others ${own})
  # A library that is itself linked from its archive here is taken from there.
  list(TRANSFORM others TOUPPER OUTPUT_VARIABLE names)
  foreach(name other IN ZIP_LISTS names others)
    if(TARGET Archive::${name})
      list(TRANSFORM others REPLACE "^${other}$" Archive::${name})
    endif()
  endforeach()
  add_library(Archive::${prefix} INTERFACE IMPORTED GLOBAL)
  target_include_directories(Archive::${prefix} INTERFACE ${${prefix}_INCLUDE_DIRS})
  target_link_libraries(Archive::${prefix} INTERFACE ${${prefix}_ARCHIVE} ${others} ${ARG_EXTRA})
endfunction()
# libwebsockets is built against the TLS library, though every address the game uses is plain: shared, the TLS
# library's own symbol lookups took the loader a third longer at every start.
lair_archive(CRYPTO libcrypto)
lair_archive(SSL libssl)
lair_archive(WEBSOCKETS libwebsockets EXTRA Archive::SSL Archive::CRYPTO z)
lair_archive(SQLITE sqlite3)
lair_archive(PUGIXML pugixml)
lair_archive(QRCODE qrcodegencpp)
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
