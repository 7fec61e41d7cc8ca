# Copies a typeface from its system package into generated/fonts/.
function(kneedown_font name file package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH
        PATH_SUFFIXES roboto/unhinted roboto/unhinted/RobotoTTF materialdesignicons-webfont)
    if(NOT FONT_${name})
        message(FATAL_ERROR "${file} is missing: install ${package}")
    endif()
    set(copy ${GENERATED_DIR}/fonts/${name}.ttf)
    add_custom_command(OUTPUT ${copy} DEPENDS ${FONT_${name}} COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${name}} ${copy})
    set(GENERATED_ASSETS ${GENERATED_ASSETS} ${copy} PARENT_SCOPE)
endfunction()

kneedown_font(display RobotoCondensed-BoldItalic.ttf fonts-roboto-unhinted)
kneedown_font(body Roboto-Medium.ttf fonts-roboto-unhinted)
kneedown_font(icons materialdesignicons-webfont.ttf fonts-materialdesignicons-webfont)
