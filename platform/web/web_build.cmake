# The web build: Emscripten brings GL, GLUT and SDL as emulations linked by emcc itself, so their
# targets are empty; the JPEG library is libjpeg-turbo built for the browser (scripts/web.sh).
# Only the game builds: the generator, the tests and the desktop files come from a desktop build.
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(VELMOR_UNIT_ONLY ON CACHE BOOL "" FORCE)
foreach(target GLUT::GLUT OpenGL::GL Threads::Threads)
  add_library(${target} INTERFACE IMPORTED)
endforeach()
find_path(SDL_INCLUDE_DIR SDL.h PATH_SUFFIXES SDL REQUIRED)
set(SDL_MIXER_INCLUDE_DIRS ${SDL_INCLUDE_DIR})
set(SDL_LIBRARY "")
set(SDL_MIXER_LIBRARIES "")

# The pictures and sounds come from a desktop build's generator (VELMOR_WEB_DATA holds pic/ and
# sfx/); they and the committed demos go into the page's file system.
set(VELMOR_WEB_DATA "" CACHE PATH "A folder holding the generated pic/ and sfx/")
function(velmor_web_program target)
  if(NOT EXISTS "${VELMOR_WEB_DATA}/pic/GUI/btnnew.jpg")
    message(FATAL_ERROR "VELMOR_WEB_DATA must name a folder with the generated pic/ and sfx/")
  endif()
  # The browser's C library draws other numbers from rand(): glibc's goes into the program itself,
  # ahead of the C library, not as an archive member that the linker might pass over.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/web/c_rand.cpp)
  target_link_options(${target} PRIVATE
    -sLEGACY_GL_EMULATION=1 -sGL_UNSAFE_OPTS=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1
    -sENVIRONMENT=web "-sEXPORTED_RUNTIME_METHODS=['FS']"
    "SHELL:--preload-file ${VELMOR_WEB_DATA}/pic@/pic"
    "SHELL:--preload-file ${VELMOR_WEB_DATA}/sfx@/sfx"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/data/demos@/demos")
endfunction()
