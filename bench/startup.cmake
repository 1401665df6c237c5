# The start-up benchmark's reference: the smallest Qt Widgets program that shows one titled
# window. bench/startup.py runs it alternately with sealwright.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets sealwright_warnings)
