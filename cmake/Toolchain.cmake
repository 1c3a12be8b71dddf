# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_AUTOMOC ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_definitions(QT_NO_KEYWORDS)

# -fwrapv: the formulas work on numbers from the server, so a sum that overflows must wrap, never be undefined.
add_compile_options(-Wall -Wextra -fwrapv $<$<BOOL:${CORVENNA_WERROR}>:-Werror>)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(CORVENNA_SANITIZERS)
    add_compile_options(-fsanitize=${CORVENNA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVENNA_SANITIZERS})
endif()

# ccache keeps its check of the headers' times: a header that changes while a compile reads it (a checkout during a
# build) would otherwise be filed with the result of its old text, and every later build would get that result.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
