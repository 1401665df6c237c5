# The start-up benchmark's reference: the smallest Qt Widgets program that shows one titled
# window. bench/startup.py runs it alternately with sealwright.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets sealwright_warnings)

# The smallest window with text (a label and a one-line field), shown beside the two others when
# it is built: the part of the ratio that any text before the first map costs.
add_executable(text_floor ${CMAKE_CURRENT_LIST_DIR}/text_floor.cpp)
target_link_libraries(text_floor PRIVATE Qt6::Widgets sealwright_warnings)

# The start-up map's stop at the first frame (bench/startup_map.py): a library loaded with
# LD_PRELOAD into the program, or into the two windows above, that ends it right after its first
# frame and writes what it used until then.
find_package(Fontconfig REQUIRED)
add_library(first_frame SHARED ${CMAKE_CURRENT_LIST_DIR}/first_frame.cpp)
# It reads the core's list of libcrypto functions (a header only) for one of its variants.
target_include_directories(first_frame PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(first_frame PRIVATE Qt6::Widgets Fontconfig::Fontconfig ${CMAKE_DL_LIBS}
                      sealwright_warnings)

# The program linked as it would be without "-z now" (cmake/Hardening.cmake): its symbols bound
# on first call. The start-up map compares it with the program to give that option's cost.
add_executable(sealwright_lazy_binding ${PROJECT_SOURCE_DIR}/main.cpp)
target_link_libraries(sealwright_lazy_binding PRIVATE sealwright_startup sealwright_window
                      sealwright_warnings)
target_link_options(sealwright_lazy_binding PRIVATE LINKER:-z,lazy)

# Sealwright's window written the plain Qt way, without the program's start-up work
# (plain_window.cpp): the start-up benchmark shows the program's ratio to it.
add_executable(plain_window ${CMAKE_CURRENT_LIST_DIR}/plain_window.cpp)
target_link_libraries(plain_window PRIVATE Qt6::Widgets sealwright_warnings)
target_compile_definitions(plain_window PRIVATE
                           SEALWRIGHT_TRANSLATIONS_DIR="${PROJECT_BINARY_DIR}/res")
add_dependencies(plain_window sealwright_res)
