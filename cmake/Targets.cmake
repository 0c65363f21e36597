# zup_sources(VARIABLE PATTERN...): the files that match, searched for again at every build.
function(zup_sources variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# zup_precompile(NAME HEADER...): a target that only holds precompiled headers for others to reuse.
function(zup_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

zup_precompile(system_headers ${ZUP_SYSTEM_HEADERS})

# zup_own_code(TARGET [PRECOMPILED]): holds a target to our warnings and lets it reuse precompiled headers.
# A DLL also gets the clean-up of runtime/DllRuntime.cpp.
function(zup_own_code target)
    set(precompiled ${ARGN} system_headers)
    list(GET precompiled 0 precompiled)
    # Precompiled headers serve only at the optimisation they were made with.
    if(precompiled STREQUAL "test_headers")
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    endif()
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${ZUP_WARNINGS}>")
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
        target_link_libraries(${target} PRIVATE dll_runtime)
    endif()
endfunction()

# zup_build_in_batches(TARGET): compiles its sources a batch at a time, which is several times faster than one by one.
# The price: two files of one target must not use the same name for different private things.
function(zup_build_in_batches target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 14)
    # GCC takes an included .cpp for a header, and warns of its private base classes.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# zup_add_layer(NAME INCLUDE_ROOT [LIBRARY...]): a static library of every source under INCLUDE_ROOT.
function(zup_add_layer name root)
    zup_sources(sources ${root}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARGN})
    zup_own_code(${name})
    zup_build_in_batches(${name})
endfunction()
