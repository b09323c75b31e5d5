# qarn_movie(NAME [KIT] OUTPUT assets/fighter/name.movie SOURCES ...)
# A content movie is a module loaded at run time. It is built beside the game, in the
# application folder's assets tree, under the path its configuration names. With KIT it
# is written with the content kit (movies/kit) and links it. Outside debug builds it is
# stripped. Each build of it also records its SHA-256 digest in the application folder's digest list (movies.sha256), which the
# loader checks before it opens the module.
set(QARN_MOVIE_DIGEST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/MovieDigest.cmake)
set(QARN_MOVIE_DIGEST_LIST ${QARN_APP_DIR}/movies.sha256)
function(qarn_movie name)
  cmake_parse_arguments(M "KIT" "OUTPUT" "SOURCES" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  qarn_warnings(${name})
  target_link_libraries(${name} PRIVATE qarn_engine)
  if(M_KIT)
    target_link_libraries(${name} PRIVATE qarn_kit)
  endif()
  get_filename_component(out_dir ${QARN_APP_DIR}/${M_OUTPUT} DIRECTORY)
  get_filename_component(out_name ${M_OUTPUT} NAME)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME ${out_name}
    LIBRARY_OUTPUT_DIRECTORY ${out_dir})
  # A shipped movie goes without its debug information and symbol table (a debug build
  # keeps them); the digest is taken of the file that ships.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "$<IF:$<CONFIG:Debug>,${CMAKE_COMMAND};-E;true,${CMAKE_STRIP};--strip-unneeded;$<TARGET_FILE:${name}>>"
    COMMAND ${CMAKE_COMMAND} -DMOVIE=$<TARGET_FILE:${name}> -DLIST=${QARN_MOVIE_DIGEST_LIST}
            -P ${QARN_MOVIE_DIGEST_SCRIPT}
    COMMAND_EXPAND_LISTS VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QARN_MOVIES ${name})
endfunction()
