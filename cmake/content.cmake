# Each builder in tools/ turns its share of content/ into files below ASSETS_DIR and hangs them on `content`.
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

add_custom_target(content ALL)

# Makes the given build outputs part of the content, as target `content_<name>`.
function(add_content name)
    add_custom_target(content_${name} DEPENDS ${ARGN})
    add_dependencies(content content_${name})
endfunction()

# Copies one file into the assets and appends the copy to the list named by `outputs`.
function(copy_asset source address outputs)
    add_custom_command(OUTPUT ${ASSETS_DIR}/${address} DEPENDS ${source}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSETS_DIR}/${address} COMMENT "Copying ${address}")
    set(${outputs} ${${outputs}} ${ASSETS_DIR}/${address} PARENT_SCOPE)
endfunction()

copy_asset(${CONTENT_DIR}/settings.json settings.json settings_copy)
add_content(settings ${settings_copy})

# Compiles a tune in ABC notation to a MIDI file.
function(abc_to_midi abc midi)
    find_program(ABC2MIDI abc2midi REQUIRED)
    set(script ${PROJECT_SOURCE_DIR}/tools/sound/abc_to_midi.cmake)
    get_filename_component(name ${abc} NAME)
    add_custom_command(OUTPUT ${midi} DEPENDS ${abc} ${script} COMMENT "Compiling ${name}"
                       COMMAND ${CMAKE_COMMAND} -DABC2MIDI=${ABC2MIDI} -DABC=${abc} -DMIDI=${midi} -P ${script})
endfunction()
