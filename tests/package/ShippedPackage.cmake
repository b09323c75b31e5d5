# cmake -DBUILD=<build folder> -DREADELF=<readelf> -DWORK=<scratch folder> -P ShippedPackage.cmake
# Makes the release package as cpack does, unpacks it and checks that it holds what the game
# runs and nothing else: no test movies or their digests, no build files, no symbol tables
# in its libraries and game (outside debug builds); and that the unpacked game starts and
# runs its frames headless.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G TGZ -B ${WORK} --config ${BUILD}/CPackConfig.cmake
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB archive ${WORK}/*.tar.gz)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
file(GLOB app LIST_DIRECTORIES true ${WORK}/qarn-*)
list(FILTER app EXCLUDE REGEX "\\.tar\\.gz$")
if(failed OR NOT IS_DIRECTORY "${app}")
  message(FATAL_ERROR "the package ${archive} does not unpack to one folder")
endif()

foreach(needed qarn lib/libqarn_engine.so lib/librt.so movies.sha256 assets/effect.movie assets/config)
  if(NOT EXISTS ${app}/${needed})
    message(FATAL_ERROR "the package lacks ${needed}")
  endif()
endforeach()
file(GLOB_RECURSE stray RELATIVE ${app} ${app}/*CMakeFiles* ${app}/*.cmake ${app}/*.o ${app}/*.ninja ${app}/assets/test/*)
if(stray)
  message(FATAL_ERROR "the package holds what the game does not run: ${stray}")
endif()
file(READ ${app}/movies.sha256 digests)
if(digests MATCHES "assets/test/")
  message(FATAL_ERROR "the package's digest list names test movies")
endif()
file(STRINGS ${BUILD}/CMakeCache.txt type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT type MATCHES "=Debug$")
  foreach(binary qarn lib/libqarn_engine.so lib/librt.so)
    execute_process(COMMAND ${READELF} -S --wide ${app}/${binary} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.symtab|\\.debug_")
      message(FATAL_ERROR "${binary} ships unstripped")
    endif()
  endforeach()
endif()

execute_process(COMMAND ${app}/qarn --headless 30 WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the packaged game did not run: ${out}")
endif()
file(REMOVE_RECURSE ${WORK})
