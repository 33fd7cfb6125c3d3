# The game is split into one static library per layer: a folder of the game, or a subfolder that
# holds a layer of its own below the rest of its folder (online/platform under online, say). Each
# library compiles against a private include tree that holds only the engine, its own folder and
# the folders of the layers it declares below it, so including a header of a layer above (or
# beside) it fails to compile, as it does for the engine's own layers (cmake/EngineLayers.cmake).
# The tests, the benchmarks and the executable see every layer through `vexium_game`.
#
#     vexium_game_layer(hero FOLDER hero DEPS weapons flow_run)
#
# DEPS are other game layers (their own DEPS come along); the engine comes with every layer. A
# sublayer is declared before the layer of its folder, which must have it among its DEPS: the
# folder's include tree then holds the whole folder, and nothing above the sublayer hides in it.
# docs/game.md lists the layers and why each sits where it does.

set_property(GLOBAL PROPERTY VEXIUM_GAME_LAYERS "")

function(vexium_game_layer name)
    cmake_parse_arguments(LAYER "" "FOLDER" "DEPS" ${ARGN})
    if(NOT LAYER_FOLDER OR NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${LAYER_FOLDER})
        message(FATAL_ERROR "game layer '${name}' names no folder of the source tree ('${LAYER_FOLDER}')")
    endif()

    set(closure ${name})
    foreach(dep IN LISTS LAYER_DEPS)
        if(NOT TARGET vexium_game_${dep})
            message(FATAL_ERROR "game layer '${name}' names '${dep}' before it is declared")
        endif()
        get_property(dep_closure GLOBAL PROPERTY VEXIUM_GAME_LAYER_CLOSURE_${dep})
        list(APPEND closure ${dep_closure})
    endforeach()
    list(REMOVE_DUPLICATES closure)

    # The layers declared so far whose folders lie inside this one are its sublayers, and must be
    # below it; a folder that lies inside an already declared layer's folder comes too late.
    get_property(declared GLOBAL PROPERTY VEXIUM_GAME_LAYERS)
    set(sublayer_folders "")
    foreach(other IN LISTS declared)
        get_property(other_folder GLOBAL PROPERTY VEXIUM_GAME_LAYER_FOLDER_${other})
        string(FIND "${LAYER_FOLDER}/" "${other_folder}/" inside_other)
        string(FIND "${other_folder}/" "${LAYER_FOLDER}/" inside_this)
        if(inside_other EQUAL 0)
            message(FATAL_ERROR "game layer '${name}' (${LAYER_FOLDER}) lies inside '${other}' "
                                "(${other_folder}), which is declared before it")
        elseif(inside_this EQUAL 0)
            if(NOT other IN_LIST closure)
                message(FATAL_ERROR "game layer '${name}' holds the folder of '${other}' "
                                    "(${other_folder}) but does not sit above it")
            endif()
            list(APPEND sublayer_folders ${other_folder})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY VEXIUM_GAME_LAYER_CLOSURE_${name} ${closure})
    set_property(GLOBAL PROPERTY VEXIUM_GAME_LAYER_FOLDER_${name} ${LAYER_FOLDER})

    # The include tree: a link per folder of the closure, except folders that a linked folder
    # already holds (a sublayer inside its own folder).
    set(stage ${CMAKE_BINARY_DIR}/game-layers/${name})
    file(REMOVE_RECURSE ${stage})
    file(MAKE_DIRECTORY ${stage})
    set(closure_folders "")
    foreach(layer IN LISTS closure)
        get_property(layer_folder GLOBAL PROPERTY VEXIUM_GAME_LAYER_FOLDER_${layer})
        list(APPEND closure_folders ${layer_folder})
    endforeach()
    foreach(layer_folder IN LISTS closure_folders)
        set(held_by_another FALSE)
        foreach(other_folder IN LISTS closure_folders)
            string(FIND "${layer_folder}/" "${other_folder}/" inside)
            if(inside EQUAL 0 AND NOT other_folder STREQUAL layer_folder)
                set(held_by_another TRUE)
            endif()
        endforeach()
        if(NOT held_by_another)
            get_filename_component(parent ${stage}/${layer_folder} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer_folder} ${stage}/${layer_folder} SYMBOLIC)
        endif()
    endforeach()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${LAYER_FOLDER}/*.cpp)
    foreach(sublayer_folder IN LISTS sublayer_folders)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${sublayer_folder}/")
    endforeach()
    set(deps "")
    foreach(dep IN LISTS LAYER_DEPS)
        list(APPEND deps vexium_game_${dep})
    endforeach()
    if(sources)
        add_library(vexium_game_${name} STATIC ${sources})
        target_include_directories(vexium_game_${name} PRIVATE ${stage})
        target_link_libraries(vexium_game_${name} PUBLIC ${deps} vexium_engine PRIVATE vexium_warnings)
        vexium_batch_sources(vexium_game_${name})
    else()
        # Headers only: each layer above finds them in its own include tree.
        add_library(vexium_game_${name} INTERFACE)
        target_link_libraries(vexium_game_${name} INTERFACE ${deps} vexium_engine)
    endif()
    set_property(GLOBAL APPEND PROPERTY VEXIUM_GAME_LAYERS ${name})
endfunction()
