# SPDX-License-Identifier: GPL-3.0-or-later
# veltrano_embed_translations(TARGET): every translations/veltrano_XX.ts compiled and embedded
# into the target as ":/translations/veltrano_XX.qm". A new file adds a language; nothing else is
# needed. The window and the picture generator both carry them.
include_guard(GLOBAL)
find_program(VELTRANO_LRELEASE NAMES lrelease lrelease-qt6
             HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin REQUIRED)

function(veltrano_embed_translations target)
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
    set(qm_files "")
    foreach(ts ${ts_files})
        get_filename_component(base ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/${base}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${VELTRANO_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts} VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    qt_add_resources(${target} "translations"
        PREFIX "/"
        BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${qm_files}
    )
endfunction()
