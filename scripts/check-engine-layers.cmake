# Fails when an engine file includes a module its own module may not use, when engine code includes
# game code, when a library header shows up outside the modules allowed to see it, or when a game folder
# includes a game folder that is not below it.
# Run by the build (target resortera_engine_layers) and by the test engine_layers:
#   cmake -DSOURCE_DIR=<repo> -P scripts/check-engine-layers.cmake
# The picture it enforces is docs/architecture.md; keep the two together.
cmake_minimum_required(VERSION 3.25)

set(uses_core "")
set(uses_tween core)
set(uses_platform core)
set(uses_physics core)
set(uses_render core platform)
set(uses_audio core tween)
set(uses_ui core tween render)
set(uses_input core physics render ui)
set(uses_context core tween platform physics render audio ui input)
set(modules core tween platform physics render audio ui input context)

# Third-party headers and the modules that may include them.
set(lib_SDL platform render input)
set(lib_box2d physics)
set(lib_AL audio)

# The game's folders, bottom first. A folder may include the engine and the folders on lower lines;
# folders sharing a line (joined by |) are peers and include neither each other nor anything above.
set(game_layers
  core
  audio
  economy
  world
  hud
  progression
  content
  editor
  gameplay|ads
  menus
  scenes
  app)

set(rank 0)
set(game_folders "")
foreach(layer IN LISTS game_layers)
  string(REPLACE "|" ";" peers "${layer}")
  foreach(folder IN LISTS peers)
    set(rank_${folder} ${rank})
    list(APPEND game_folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
list(JOIN game_folders ", " game_folder_names)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-engine-layers: pass -DSOURCE_DIR=<repository>")
endif()

set(errors "")
file(GLOB_RECURSE engine_files "${SOURCE_DIR}/src/engine/*.h" "${SOURCE_DIR}/src/engine/*.cpp")
foreach(path IN LISTS engine_files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}/src/engine" "${path}")
  string(REGEX MATCH "^[^/]+" module "${rel}")
  if(NOT module IN_LIST modules OR rel STREQUAL module)
    list(APPEND errors "src/engine/${rel}: not inside a module folder (${modules})")
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      if(target MATCHES "^engine/([^/]+)/")
        set(used "${CMAKE_MATCH_1}")
        if(NOT used STREQUAL module AND NOT used IN_LIST uses_${module})
          list(APPEND errors "src/engine/${rel}: includes ${target}: ${module} may not use ${used}")
        endif()
      else()
        list(APPEND errors "src/engine/${rel}: includes ${target}: engine code includes only engine headers")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(SDL|box2d|AL)[^>]*>")
      set(lib "${CMAKE_MATCH_1}")
      if(NOT module IN_LIST lib_${lib})
        list(APPEND errors "src/engine/${rel}: includes <${lib}...>: only ${lib_${lib}} may")
      endif()
    endif()
  endforeach()
endforeach()

# Game code sees engine:: types only, and each game folder includes only the folders below it.
file(GLOB_RECURSE game_files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(path IN LISTS game_files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}/src" "${path}")
  if(rel MATCHES "^engine/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(NOT folder IN_LIST game_folders OR rel STREQUAL folder)
    list(APPEND errors "src/${rel}: not inside a game folder of the picture (${game_folder_names})")
    continue()
  endif()
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<(SDL|box2d|AL)")
      list(APPEND errors "src/${rel}: game code includes a platform library (only src/engine may)")
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"/]+)/[^\"]*\"")
      set(used "${CMAKE_MATCH_1}")
      if(used STREQUAL "engine" OR used STREQUAL folder)
        continue()
      endif()
      string(REGEX MATCH "\"[^\"]+\"" target "${line}")
      if(NOT used IN_LIST game_folders)
        list(APPEND errors "src/${rel}: includes ${target}: not a folder of the picture")
      elseif(NOT rank_${used} LESS rank_${folder})
        list(APPEND errors "src/${rel}: includes ${target}: ${folder} may not use ${used}")
      endif()
    endif()
  endforeach()
endforeach()

if(errors)
  list(JOIN errors "\n" text)
  message(FATAL_ERROR "layering broken:\n${text}")
endif()
