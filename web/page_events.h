#pragma once
// The events the page's script queues for the program: a kind and up to three numbers. The
// script gets these numbers at build time (page_constants.cpp), so both sides read one list.

// clang-format off
#define VELTRANO_PAGE_EVENTS(X) \
    X(Click, click, 1)              /* a = control */ \
    X(Toggle, toggle, 2)            /* a = check box: the user ticks or unticks it */ \
    X(Select, select, 3)            /* a = radio button: the user selects it */ \
    X(Scroll, scroll, 4)            /* a = scroll bar, b = new position */ \
    X(MouseDown, mouseDown, 5)      /* a = x, b = y in the star view's pixels */ \
    X(MouseMove, mouseMove, 6) \
    X(MouseUp, mouseUp, 7) \
    X(KeyPress, keyPress, 8)        /* a = controller::Key */ \
    X(Save, save, 9)                /* a = controller::CurveMenuEntry */ \
    X(FieldEnter, fieldEnter, 10)   /* a = input field: Enter applies what was typed there */ \
    X(FieldEscape, fieldEscape, 11) /* a = input field: Escape leaves it with its old text */ \
    X(LanguageChange, languageChange, 12) /* a = 0: the user chose another language */ \
    X(FocusArrived, focusArrived, 13) /* a = the control the focus is on or within, -1: none */ \
    X(CurveDown, curveDown, 14)     /* a = x, b = y in the curve panel's pixels: a press */ \
    X(CurveMove, curveMove, 15)     /* the same, moved while held */ \
    X(CurveKey, curveKey, 16)       /* a = controller::CursorKey, b = 1 with Shift */
// clang-format on

enum class EventKind {
#define VELTRANO_PAGE_EVENT_ENUM(name, script, number) name = number,
    VELTRANO_PAGE_EVENTS(VELTRANO_PAGE_EVENT_ENUM)
#undef VELTRANO_PAGE_EVENT_ENUM
};
