set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The economy's results depend on the order and precision of its arithmetic, so nothing is fused.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlaps and overruns that do not exist inside std::string's concatenation.
  add_compile_options(-Wno-restrict -Wno-stringop-overread -fpch-preprocess)
  if(COVE_SANITIZE OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    # When it optimises or instruments, it does the same inside std::variant and std::optional.
    add_compile_options(-Wno-stringop-overflow -Wno-array-bounds -Wno-maybe-uninitialized)
  endif()
endif()
if(COVE_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(COVE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Lets the report of a fault name the functions that led to it.
add_link_options(-rdynamic)

find_program(COVE_CCACHE ccache)
if(COVE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${COVE_CCACHE})
endif()
find_program(COVE_MOLD mold)
if(COVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
