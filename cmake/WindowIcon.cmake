# primzahl_window_icon(TARGET NAME CLASSIC XPM VECTOR SVG SIZES N...): the application icon among
# TARGET's resources, in the folder ":/icons/NAME" that TApplication::SetIcon names: the classic
# drawing XPM for 32 × 32, and each of the sizes drawn from the vector icon SVG at build time. The one
# place where the icon's sources and sizes are named.
#
# With the start-up tuning (PRIMZAHL_PREBUILT_ICON), every image is turned into the pixels of the
# window's icon property at build time (icon_pixels), which the program wraps where they lie;
# without it, the images travel as they are (XPM and PNG) and the toolkit's image readers read them
# when the program runs.
function(primzahl_window_icon target)
    cmake_parse_arguments(PARSE_ARGV 1 icon "" "NAME;CLASSIC;VECTOR" "SIZES")
    find_program(PRIMZAHL_RSVG_CONVERT rsvg-convert REQUIRED)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons/${icon_NAME})
    set(drawings ${CMAKE_CURRENT_BINARY_DIR}/icons/${icon_NAME}-drawn)
    set(files "")
    if(PRIMZAHL_PREBUILT_ICON)
        add_custom_command(
            OUTPUT ${folder}/32.argb
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND icon_pixels --as-pixmap ${icon_CLASSIC} ${folder}/32.argb
            DEPENDS ${icon_CLASSIC} icon_pixels
            COMMENT "Wandle das klassische Fenstersymbol in Pixel"
            VERBATIM)
        list(APPEND files ${folder}/32.argb)
    else()
        configure_file(${icon_CLASSIC} ${folder}/32.xpm COPYONLY)
        list(APPEND files ${folder}/32.xpm)
    endif()
    foreach(size IN LISTS icon_SIZES)
        set(png ${drawings}/${size}.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${drawings}
            COMMAND ${PRIMZAHL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_VECTOR}
            DEPENDS ${icon_VECTOR}
            COMMENT "Zeichne das Fenstersymbol in ${size} × ${size} Pixeln"
            VERBATIM)
        if(PRIMZAHL_PREBUILT_ICON)
            add_custom_command(
                OUTPUT ${folder}/${size}.argb
                COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                COMMAND icon_pixels --as-pixmap ${png} ${folder}/${size}.argb
                DEPENDS ${png} icon_pixels
                COMMENT "Wandle das Fenstersymbol in ${size} × ${size} Pixeln in Pixel"
                VERBATIM)
            list(APPEND files ${folder}/${size}.argb)
        else()
            add_custom_command(
                OUTPUT ${folder}/${size}.png
                COMMAND ${CMAKE_COMMAND} -E copy ${png} ${folder}/${size}.png
                DEPENDS ${png}
                VERBATIM)
            list(APPEND files ${folder}/${size}.png)
        endif()
    endforeach()
    # Uncompressed: the pixels are wrapped where they lie, and the images are compressed already.
    qt_add_resources(${target} window_icon_${icon_NAME}
        PREFIX "/"
        BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${files}
        OPTIONS --no-compress)
endfunction()
