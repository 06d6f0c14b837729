# The layers, enforced by the compiler. A target's only include root is its
# view, a folder of the build tree (include/<target>) holding links to the
# source folders it may see, so an include written as "gui/X.h" compiles only
# where gui/ is visible. A folder sees itself and the folders below it; a
# feature folder sees the frame (the headers of forms/ itself) but no other
# feature folder. An include can still climb out of a folder ("../main/X.h",
# <gui/../main/X.h>): every unit is compiled through cmake/check-includes.py,
# which fails it when the compiler's list of the files it read holds one
# outside the view.
set(VQR_LAYERS platform vcl kvsnmp mibdefs gui main forms menu app)
set(VQR_FEATURE_FOLDERS forms/acl forms/l2 forms/l3sys)
# The system's interpreter before any wrapper found first on PATH: it runs once
# per unit, and -S leaves out the site set-up it does not need.
find_program(VQR_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VQR_PYTHON3 python3 REQUIRED)
set(VQR_CHECK_INCLUDES ${VQR_PYTHON3} -S ${CMAKE_CURRENT_LIST_DIR}/check-includes.py)

# vqr_layers_upto(<out> <layer>): <layer> and every folder below it.
function(vqr_layers_upto out layer)
  set(seen "")
  if(layer IN_LIST VQR_FEATURE_FOLDERS)
    vqr_layers_upto(seen forms)
    list(APPEND seen ${layer})
  else()
    foreach(l ${VQR_LAYERS})
      list(APPEND seen ${l})
      if(l STREQUAL "menu")
        list(APPEND seen ${VQR_FEATURE_FOLDERS})
      endif()
      if(l STREQUAL layer)
        break()
      endif()
    endforeach()
    if(NOT layer IN_LIST VQR_LAYERS)
      message(FATAL_ERROR "vqr_layers_upto: no layer ${layer}")
    endif()
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# vqr_sees(<target> [UPTO <layer>] [<folder or file>...]): gives the target
# its view. "forms" stands for the frame's own headers; "tests" for the test
# helpers. Each target gets its own view: include directories do not pass on
# to the targets that link it, which see through views of their own.
function(vqr_sees target)
  cmake_parse_arguments(S "" "UPTO" "" ${ARGN})
  set(seen ${S_UNPARSED_ARGUMENTS})
  if(S_UPTO)
    vqr_layers_upto(upto ${S_UPTO})
    list(APPEND seen ${upto})
  endif()
  list(REMOVE_DUPLICATES seen)
  set_property(TARGET ${target} PROPERTY VQR_SEES ${seen})

  # What the view holds: link name -> source, "forms" as a folder of links.
  set(links "")
  foreach(s ${seen})
    if(s STREQUAL "forms")
      file(GLOB frame_headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/forms/*.h)
      list(APPEND links ${frame_headers})
    elseif(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${s} OR EXISTS ${CMAKE_SOURCE_DIR}/${s})
      list(APPEND links ${s})
    else()
      message(FATAL_ERROR "vqr_sees(${target}): no ${s} in the source tree")
    endif()
  endforeach()
  # A file under a folder the view links already is seen through that link.
  set(kept "")
  foreach(l ${links})
    set(covered FALSE)
    foreach(other ${links})
      if(l MATCHES "^${other}/")
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      list(APPEND kept ${l})
    endif()
  endforeach()
  list(SORT kept)

  set(view ${CMAKE_BINARY_DIR}/include/${target})
  set(manifest "${CMAKE_SOURCE_DIR}\n${kept}\n")
  set(old "")
  if(EXISTS ${view}/.links)
    file(READ ${view}/.links old)
  endif()
  if(NOT old STREQUAL manifest)
    # Only links and folders of links live here; removing them leaves the
    # sources alone.
    file(REMOVE_RECURSE ${view})
    foreach(l ${kept})
      get_filename_component(dir ${view}/${l} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${l} ${view}/${l} SYMBOLIC)
    endforeach()
    file(WRITE ${view}/.links "${manifest}")
  endif()
  target_include_directories(${target} PRIVATE ${view})
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${VQR_CHECK_INCLUDES} ${view} --
                                                               ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

# vqr_sees_as_linked(<target> <lib>... [EXTRA <folder>...]): a target that
# sees what the libraries it links see (a test sees what it tests).
function(vqr_sees_as_linked target)
  cmake_parse_arguments(S "" "" "EXTRA" ${ARGN})
  set(seen ${S_EXTRA})
  foreach(lib ${S_UNPARSED_ARGUMENTS})
    if(TARGET ${lib})
      get_target_property(lib_sees ${lib} VQR_SEES)
      if(lib_sees)
        list(APPEND seen ${lib_sees})
      endif()
    endif()
  endforeach()
  vqr_sees(${target} ${seen})
endfunction()
