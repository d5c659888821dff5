# Every target shares one precompiled header, so all of them are given the same definitions.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED
                        SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL SPDLOG_SHARED_LIB)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(cove_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(cove_precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Most of a file's time goes into the headers that it shares with its neighbours, so each folder is compiled as one
# unit, and the names in its files' unnamed namespaces must differ. -DCOVE_FOLDER_UNITS=OFF compiles file by file, for tools.
function(cove_compile_by_folder target precompiled)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${COVE_FOLDER_UNITS} UNITY_BUILD_MODE GROUP)
  target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# The sources under a folder, without the entry point of a program.
function(cove_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH group)
    cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${group} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The library cove_<folder> from src/<folder>; the further arguments are what it links.
function(cove_library folder)
  cove_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  add_library(cove_${folder} STATIC ${sources})
  target_include_directories(cove_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(cove_${folder} ${ARGN})
  cove_compile_by_folder(cove_${folder} cove_precompiled)
endfunction()
