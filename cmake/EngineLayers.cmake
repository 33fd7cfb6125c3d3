# The engine layer is split into one static library per folder of engine/. Each library compiles
# against a private include tree that holds only its own folder and the folders of the layers it
# declares below it, so including a header of a layer above (or beside) it fails to compile, and
# calling into one fails to link. The game and the tests see the whole engine through the
# `vexium_engine` interface target.
#
#     vexium_engine_layer(physics DEPS core LIBS box2d::box2d)
#
# DEPS are other layers (their own DEPS come along); LIBS are outside libraries, linked publicly.

set_property(GLOBAL PROPERTY VEXIUM_ENGINE_LAYERS "")

# Compiles a library's sources in batches when VEXIUM_UNITY_BUILD is on (see CMakeLists.txt).
function(vexium_batch_sources target)
    if(VEXIUM_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VEXIUM_UNITY_BATCH_SIZE})
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()

function(vexium_engine_layer name)
    cmake_parse_arguments(LAYER "" "" "DEPS;LIBS" ${ARGN})
    set(closure ${name})
    foreach(dep IN LISTS LAYER_DEPS)
        if(NOT TARGET vexium_engine_${dep})
            message(FATAL_ERROR "engine layer '${name}' names '${dep}' before it is declared")
        endif()
        get_property(dep_closure GLOBAL PROPERTY VEXIUM_ENGINE_LAYER_CLOSURE_${dep})
        list(APPEND closure ${dep_closure})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY VEXIUM_ENGINE_LAYER_CLOSURE_${name} ${closure})

    set(stage ${CMAKE_BINARY_DIR}/engine-layers/${name})
    file(REMOVE_RECURSE ${stage})
    file(MAKE_DIRECTORY ${stage}/engine)
    foreach(layer IN LISTS closure)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine/${layer} ${stage}/engine/${layer} SYMBOLIC)
    endforeach()

    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${name}/*.cpp)
    add_library(vexium_engine_${name} STATIC ${sources})
    target_include_directories(vexium_engine_${name} PRIVATE ${stage})
    set(deps "")
    foreach(dep IN LISTS LAYER_DEPS)
        list(APPEND deps vexium_engine_${dep})
    endforeach()
    target_link_libraries(vexium_engine_${name} PUBLIC ${deps} ${LAYER_LIBS} PRIVATE vexium_warnings)
    vexium_batch_sources(vexium_engine_${name})
    set_property(GLOBAL APPEND PROPERTY VEXIUM_ENGINE_LAYERS vexium_engine_${name})
endfunction()
