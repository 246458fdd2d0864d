# Code includes by paths from src/ ("Engine/Core/Time.h"), yet src/ is on no include path. Each layer publishes a
# folder that holds a link to itself alone, so including a layer that is not linked fails to compile.

set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp>)

# Lists the sources in and below the current folder.
macro(find_sources variable)
  file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS *.cpp)
endmacro()

# Makes the current folder a library of that name from all its sources but main.cpp.
function(add_layer name)
  find_sources(sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(published ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${published})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${published}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${published})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
