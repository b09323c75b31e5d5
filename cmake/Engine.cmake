# The engine: every source below the engine's package folders, as one shared library
# that the game, the tests and every content movie link, so that all of them see one
# copy of the engine's classes and singletons.
set(QARN_ENGINE_DIRS lumo core data ctrl interfaces input events utils map views fighter state ui mob ane)
set(QARN_ENGINE_SOURCES)
foreach(dir ${QARN_ENGINE_DIRS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND QARN_ENGINE_SOURCES ${found})
endforeach()
if(QARN_ENGINE_SOURCES)
  add_library(qarn_engine SHARED ${QARN_ENGINE_SOURCES})
else()
  add_library(qarn_engine INTERFACE)
endif()
get_target_property(engine_type qarn_engine TYPE)
if(engine_type STREQUAL "INTERFACE_LIBRARY")
  target_link_libraries(qarn_engine INTERFACE rt)
else()
  qarn_warnings(qarn_engine)
  target_include_directories(qarn_engine PUBLIC ${CMAKE_SOURCE_DIR})
  # glib: UTF-8 to UTF-16 conversion for the bitmap fonts' character codes, and the SHA-1 of sprite ids.
  pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  target_link_libraries(qarn_engine PUBLIC rt PRIVATE PkgConfig::GLIB)
endif()
