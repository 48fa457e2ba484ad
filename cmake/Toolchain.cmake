# How every file is compiled and linked.

option(RIVETTA_SANITIZE "Build with ASan, UBSan and library assertions" OFF)
option(RIVETTA_THREAD_SANITIZE "Build with TSan, for the tests of what runs on more than one thread" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives: the libraries are only ever linked from this build folder.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

add_compile_options(-Wall -Wextra -Werror
  -Wno-missing-field-initializers # designated initialisers leave fields out on purpose
  -Wno-restrict                   # g++ 12 reports it falsely inside std::string
  -Wno-subobject-linkage          # takes the files of a unity build for headers
  -ffp-contract=off)              # a seeded game must repeat on every processor

# By default g++ collects its garbage as soon as the precompiled header is in, which is a fifth of its time.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-heapsize=600000>)

if(RIVETTA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized
    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(RIVETTA_THREAD_SANITIZE)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized -Wno-tsan
    -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
  add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The base folder lets checkouts share one cache; the sloppiness lets it take precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
