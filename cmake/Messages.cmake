# lair_proto: the message structs and their codecs, generated from the schema texts.

# The texts in the order in which they are joined, which gives each type its wire id.
set(tbProtos login_proto common_proto player_proto)
list(TRANSFORM tbProtos REPLACE .+ ${PROJECT_SOURCE_DIR}/src/public/protocol/\\0.sproto)

add_executable(protogen ${PROJECT_SOURCE_DIR}/tools/protogen/main.cpp ${PROJECT_SOURCE_DIR}/src/platform/sproto/Schema.cpp)
lair_defaults(protogen)

# Ninja has to know each header by name, or it would not rebuild their users in the run that rewrites them.
set(proto_folder ${PROJECT_BINARY_DIR}/generated/proto)
set(proto_files ${proto_folder}/codecs.cpp ${proto_folder}/fwd.h)
foreach(text IN LISTS tbProtos)
  file(STRINGS ${text} types REGEX "^\\.")
  list(TRANSFORM types REPLACE "^\\.([A-Za-z0-9_]+).*" ${proto_folder}/\\1.h)
  list(APPEND proto_files ${types})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tbProtos})

add_custom_command(OUTPUT ${proto_files} COMMAND protogen ${proto_folder} ${tbProtos} DEPENDS protogen ${tbProtos}
                   COMMENT "Generating the message structs")

add_library(lair_proto STATIC ${proto_files})
lair_defaults(lair_proto)
target_link_libraries(lair_proto PUBLIC lair_sproto)
get_property(below TARGET lair_sproto PROPERTY LAIR_FOLDERS_IN_SIGHT)
set_property(TARGET lair_proto PROPERTY LAIR_FOLDERS_IN_SIGHT ${below} ${proto_folder})
