# The browser build's page and data: build/web holds index.html, the module (resortera.js/.wasm) and
# its data package (the shipped content, the art and sounds, and the UI font), all loaded from the
# page's own folder.
set(WEB_OUT "${CMAKE_BINARY_DIR}")
set_target_properties(resortera PROPERTIES SUFFIX ".js")
# FreeType's static library reads compressed fonts through zlib without naming it.
find_package(ZLIB REQUIRED)
target_link_libraries(resortera PRIVATE ZLIB::ZLIB)
target_link_options(resortera PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sTOTAL_STACK=1MB
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=[FS,ccall,HEAPF32]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
  "SHELL:--exclude-file *.md")
set_property(TARGET resortera APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/pre.js")

foreach(page index.html juego.js estilo.css)
  configure_file("${CMAKE_SOURCE_DIR}/web/${page}" "${WEB_OUT}/${page}" COPYONLY)
endforeach()
# The game's text tables, which the page fills its own texts from.
foreach(idioma es en)
  configure_file("${CMAKE_SOURCE_DIR}/content/textos/${idioma}.json" "${WEB_OUT}/textos/${idioma}.json" COPYONLY)
endforeach()
# The privacy screen's pages, at the same path under the page's folder as under assets/, where the game
# opens them (engine::ShippedPageAddress).
file(GLOB shipped_pages CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/paginas/*.html")
foreach(page IN LISTS shipped_pages)
  get_filename_component(name "${page}" NAME)
  configure_file("${page}" "${WEB_OUT}/paginas/${name}" COPYONLY)
endforeach()
