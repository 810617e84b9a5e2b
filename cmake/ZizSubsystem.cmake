# ziz_add_subsystem(<folder> [DEPS libs...] [UI_DEPS libs...])
# Builds ziz_<folder> from <folder>/*.cpp (computation, no widgets) and, when
# <folder>/ui/ has sources, ziz_<folder>_ui from them (forms and painting).
function(ziz_add_subsystem folder)
  cmake_parse_arguments(ARG "" "" "DEPS;UI_DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(ziz_${folder} STATIC ${sources})
  target_include_directories(ziz_${folder} PUBLIC ${dir})
  target_link_libraries(ziz_${folder} PUBLIC ${ARG_DEPS})

  file(GLOB ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  if(ui_sources)
    add_library(ziz_${folder}_ui STATIC ${ui_sources})
    target_include_directories(ziz_${folder}_ui PUBLIC ${dir}/ui)
    target_link_libraries(ziz_${folder}_ui PUBLIC ziz_${folder} Qt6::Widgets ${ARG_UI_DEPS})
  endif()
endfunction()
