# The configuration tables: data/*.csv become the row structs of lair_public and the database that the client reads.

set(tool_folder ${PROJECT_SOURCE_DIR}/tools/tables)
add_library(lair_sheets STATIC ${tool_folder}/Formula.cpp ${tool_folder}/Outputs.cpp ${tool_folder}/Sheet.cpp)
lair_defaults(lair_sheets)
target_include_directories(lair_sheets PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(lair_sheets PUBLIC lair_storage)

add_executable(lair-tables ${tool_folder}/main.cpp)
lair_defaults(lair-tables)
target_link_libraries(lair-tables PRIVATE lair_sheets)

set(data_folder ${PROJECT_SOURCE_DIR}/data)
file(GLOB sheets CONFIGURE_DEPENDS ${data_folder}/*.csv)

set(cfg_folder ${PROJECT_BINARY_DIR}/generated/cfg)
list(TRANSFORM sheets REPLACE "^.*/([^/]+)\\.csv$" ${cfg_folder}/\\1.h OUTPUT_VARIABLE cfg_files)
list(APPEND cfg_files ${cfg_folder}/Declarations.cpp)
add_custom_command(OUTPUT ${cfg_files} COMMAND lair-tables code ${data_folder} ${cfg_folder}
                   DEPENDS lair-tables ${sheets} COMMENT "Generating the row structs")

# The build folder is the client's packaged directory, whose src/ is on its search paths.
set(game_db ${PROJECT_BINARY_DIR}/src/dbfile/game.db)
add_custom_command(OUTPUT ${game_db} COMMAND lair-tables database ${data_folder} ${game_db}
                   DEPENDS lair-tables ${sheets} COMMENT "Building game.db")
add_custom_target(game-db DEPENDS ${game_db})

target_sources(lair_public PRIVATE ${cfg_files})
add_dependencies(lair_public game-db)
set_property(TARGET lair_public APPEND PROPERTY LAIR_FOLDERS_IN_SIGHT ${cfg_folder})

add_custom_target(tables-doc COMMAND lair-tables reference ${data_folder} ${PROJECT_SOURCE_DIR}/docs/tables.md
                  COMMENT "Bringing docs/tables.md up to date")
add_test(NAME Tables.pageIsCurrent
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:lair-tables> -DDATA=${data_folder}
                 -DPAGE=${PROJECT_SOURCE_DIR}/docs/tables.md -DCOPY=${PROJECT_BINARY_DIR}/generated/tables.md
                 -P ${PROJECT_SOURCE_DIR}/tests/TablesPageIsCurrent.cmake)
set_tests_properties(Tables.pageIsCurrent PROPERTIES LABELS whole)
