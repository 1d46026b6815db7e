# abc2midi reports a wrong note or a short bar and still succeeds; here either stops the build.
get_filename_component(folder ${MIDI} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${ABC2MIDI} ${ABC} -o ${MIDI} RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(failed OR report MATCHES "Error|Warning" OR NOT EXISTS ${MIDI})
    file(REMOVE ${MIDI})
    message(FATAL_ERROR "${ABC}:\n${report}")
endif()
