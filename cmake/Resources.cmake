# The build folder is the client's packaged directory: res/ is linked into it, and the sounds are synthesised there.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/res ${PROJECT_BINARY_DIR}/res SYMBOLIC)

set(build_directory_source ${PROJECT_BINARY_DIR}/generated/BuildDirectory.cpp)
file(CONFIGURE OUTPUT ${build_directory_source} CONTENT
     "#include \"platform/storage/BuildDirectory.h\"\n\nstd::filesystem::path lair::storage::buildDirectory() { return \"${PROJECT_BINARY_DIR}\"; }\n")
target_sources(lair_storage PRIVATE ${build_directory_source})

file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/*.cpp)
add_executable(lair-sounds ${sound_sources})
lair_defaults(lair-sounds)
target_link_libraries(lair-sounds PRIVATE lair_storage)

set(music_folder ${PROJECT_BINARY_DIR}/music)
add_custom_command(OUTPUT ${music_folder}/theme.wav COMMAND lair-sounds ${music_folder} DEPENDS lair-sounds
                   COMMENT "Synthesising the sounds")
add_custom_target(sounds ALL DEPENDS ${music_folder}/theme.wav)
add_dependencies(lair sounds)
