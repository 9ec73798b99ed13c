# Link options of the browser build of hog (emscripten). Included by CMakeLists.txt when EMSCRIPTEN.
set(HOG_WEB_DIR ${CMAKE_SOURCE_DIR}/app/web)
target_link_options(hog PRIVATE
    -sENVIRONMENT=web,node
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    # main's return value is the exit code under node; in a page the frame loop never returns.
    -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency,callMain]
    # The audio context waits for the first touch: emscripten resumes it on a user gesture.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${HOG_WEB_DIR}/library-functions.json")
set_target_properties(hog PROPERTIES SUFFIX ".js")
