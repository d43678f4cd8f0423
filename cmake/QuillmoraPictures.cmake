# quillmora_draw_screen_pictures(<target> <folder> <maker> <rcc>)
# Gives <target> the screens' pictures as a source: the picture maker <maker> (a target or a
# file) draws them into <folder>, and Qt's <rcc> (a target or a file) compiles them,
# uncompressed, into <folder>/pictures_rcc.cpp. A cross build runs the maker through
# CMAKE_CROSSCOMPILING_EMULATOR.
#
# Besides their own code, the pictures hold the fonts of the machine that builds. The maker
# names in a depfile what they were drawn with, as it drew them: the font files of the faces
# that drew their characters and each link on the way to them, the folders fontconfig finds
# fonts in and its configuration. A font file changed or gone, a link retargeted, a font
# added or removed draws them again; where the font is then gone for good, the build stops
# with the maker's own message naming the font's package. A list of files made when CMake
# ran would stop the build with the build tool's "no rule to make" once a file on it went
# away, and never see a font that came after.
function(quillmora_draw_screen_pictures target folder maker rcc)
  set(run_maker ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
  if(CMAKE_CROSSCOMPILING)
    list(APPEND run_maker ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  if(TARGET ${maker})
    list(APPEND run_maker $<TARGET_FILE:${maker}>)
  else()
    list(APPEND run_maker ${maker})
  endif()
  # CMake 3.25's Makefiles add each run's depfile to all that the target's earlier runs
  # named and never drop a path: a font file gone since would draw the pictures at every
  # build. Without the target's record, the next build reads the depfile afresh.
  set(forget)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    get_target_property(target_folder ${target} BINARY_DIR)
    set(forget COMMAND ${CMAKE_COMMAND} -E rm -f
      ${target_folder}/CMakeFiles/${target}.dir/compiler_depend.internal)
  endif()
  set(output ${folder}/pictures_rcc.cpp)
  set(depfile ${folder}.d)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    ${forget}
    COMMAND ${run_maker} ${folder} ${depfile} ${output}
    COMMAND ${rcc} --name pictures --no-compress --output ${output} ${folder}/pictures.qrc
    DEPENDS ${maker}
    DEPFILE ${depfile}
    COMMENT "Drawing the screens' pictures"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
