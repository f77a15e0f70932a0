# The layers of the program: one static library per folder of src/.
# Logic libraries link QtCore only; the adapters, windows and command line link more.
set_property(GLOBAL PROPERTY ONDREVO_LOGIC_LIBRARIES "")

# ondrevo_library(<name> [LOGIC] [DEPENDS <targets>...])
# Builds every .cpp and .h of the calling folder into a static library (or an
# interface library when the folder holds headers only). LOGIC marks a library
# of the logic, held to QtCore by ondrevo_check_logic_boundary().
function(ondrevo_library name)
  cmake_parse_arguments(ARG "LOGIC" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(cpp_sources ${sources})
  list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
  if(cpp_sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${scope} ondrevo_common Qt6::Core ${ARG_DEPENDS})
  if(ARG_LOGIC)
    set_property(GLOBAL APPEND PROPERTY ONDREVO_LOGIC_LIBRARIES ${name})
  endif()
endfunction()

# Every library a target links, whatever its scope: $<LINK_ONLY:x> (a private
# link of a static library) counts as x.
function(ondrevo_links_of target out)
  set(all "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links)
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND all ${link})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Fails the configuration when a logic library links more of Qt than QtCore,
# or a library that is not of the logic.
function(ondrevo_check_logic_boundary)
  get_property(libs GLOBAL PROPERTY ONDREVO_LOGIC_LIBRARIES)
  foreach(lib IN LISTS libs)
    ondrevo_links_of(${lib} links)
    foreach(link IN LISTS links)
      if(link MATCHES "^Qt6?::" AND NOT link MATCHES "^Qt6?::Core$")
        message(FATAL_ERROR "${lib} is a logic library and may not link ${link}")
      endif()
      if(link MATCHES "^ondrevo_" AND NOT link STREQUAL "ondrevo_common" AND NOT link IN_LIST libs)
        message(FATAL_ERROR "${lib} is a logic library and may not link ${link}")
      endif()
    endforeach()
  endforeach()
endfunction()
