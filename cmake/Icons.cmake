# The icons, drawn at build time by the renderer: a frame of scene 3, the tower wobbling back to
# upright, cut square and shrunk by packaging/icons/make_icons.cpp. Without the tools there is no
# renderer, and no icon: the desktop shows its own stand-in.
if(NOT PENDULUMS_TOOLS)
  message(STATUS "No icons: they are drawn by pendulums-render, and PENDULUMS_TOOLS is OFF")
  return()
endif()

set(icon_sizes 16 32 48 64 128 256)
set(icon_dir ${PROJECT_BINARY_DIR}/packaging/icons)
set(icon_frame ${icon_dir}/tower-frame.png)
set(icon_files "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${icon_dir}/${size}.png)
endforeach()

find_package(PNG REQUIRED)
add_executable(pendulums-icons ${PROJECT_SOURCE_DIR}/packaging/icons/make_icons.cpp)
target_link_libraries(pendulums-icons PRIVATE PNG::PNG)

add_custom_command(OUTPUT ${icon_frame}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                   COMMAND pendulums-render --scene 3 --frames 60 --png ${icon_frame} --stretch
                   DEPENDS pendulums-render VERBATIM)
add_custom_command(OUTPUT ${icon_files}
                   COMMAND pendulums-icons ${icon_frame} ${icon_dir} ${icon_sizes}
                   DEPENDS pendulums-icons ${icon_frame} VERBATIM)
list(APPEND pendulums_installed_files ${icon_files})

foreach(size IN LISTS icon_sizes)
  install(FILES ${icon_dir}/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PENDULUMS_APP_ID}.png)
endforeach()
