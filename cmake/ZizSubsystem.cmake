# ziz_add_subsystem(<folder> [DEPS libs...] [UI_DEPS libs...])
# Builds ziz_<folder> from <folder>/*.cpp (computation, no widgets; main.cpp excluded) and
# ziz_<folder>_ui from <folder>/ui/*.cpp (forms and painting). A part without sources yet
# is an interface library, so the layers above can name it already.
function(ziz_add_subsystem folder)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  ziz_add_library(ziz_${folder} "${sources}" ${dir} "${ARG_DEPS}")

  file(GLOB ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  ziz_add_library(ziz_${folder}_ui "${ui_sources}" ${dir}/ui "ziz_${folder};Qt6::Widgets;${ARG_UI_DEPS}")
endfunction()

function(ziz_add_library name sources includedir deps)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includedir})
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includedir})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()
