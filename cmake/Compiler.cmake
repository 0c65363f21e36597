set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE -s)
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fsanitize-undefined-trap-on-error")

add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601)

# Sources are UTF-8; the narrow texts of the running system are code page 949. TRANSLIT is for <chrono>,
# which holds a micro sign that the code page lacks.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fexec-charset=CP949//TRANSLIT;-fstack-protector-strong>")
string(APPEND CMAKE_RC_FLAGS " -c 65001")

# The log names source files, and should not name the folder they were built in.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>")

# A host brings no run-time library of GCC's, so everything links its own.
add_link_options(-static -fstack-protector-strong)

set(ZUP_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wsuggest-override -Wformat-security -Werror)

set(ZUP_SYSTEM_HEADERS
    <winsock2.h> <windows.h> <commctrl.h> <objidl.h> <gdiplus.h> <wininet.h> <algorithm> <array> <atomic> <chrono>
    <cmath> <functional> <list> <map> <memory> <optional> <span> <string> <string_view> <unordered_map> <vector>)
