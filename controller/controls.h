#pragma once
// What the window's behaviour needs from its controls, and nothing more. A front end (the Qt
// window, a web page) implements it; the behaviour in window.h drives it and never sees a
// toolkit.

#include "model/picture.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace controller
{

// The controls the handlers touch, under their names in the layout: one list gives both the
// enumeration and the names.
// clang-format off
#define VELTRANO_CONTROLS(X) \
    X(Button1) X(Button2) X(Button3) X(Button4) X(Button5) X(Button6) X(Button7) X(Button8) \
    X(Button9) X(Button10) X(Button11) X(Button12) X(Button13) X(Button14) X(Button15) \
    X(Button16) X(Button17) \
    X(CheckBox1) \
    X(Edit1) X(Edit2) X(Edit3) X(Edit4) \
    X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7) X(Image8) X(Image9) \
    X(Image10) X(Image11) X(Image12) X(Image13) \
    X(Panel3) X(Panel6) X(Panel7) \
    X(PaintBox2) X(PaintBox3) \
    X(RadioButton1) X(RadioButton2) X(RadioButton3) X(RadioButton4) X(RadioButton5) \
    X(RadioButton6) X(RadioButton7) X(RadioButton8) X(RadioButton9) X(RadioButton10) \
    X(RadioButton11) X(RadioButton12) X(RadioButton13) X(RadioButton14) \
    X(ScrollBar1) X(ScrollBar2) \
    X(Shape1) \
    X(Button18) X(Button19) X(Button20) X(Button21) X(Edit5) \
    X(Label16) X(Label17) X(Label18) X(Label19) X(Label20) X(Panel11)
// clang-format on

enum class Control {
#define VELTRANO_CONTROL_ENUM(name) name,
    VELTRANO_CONTROLS(VELTRANO_CONTROL_ENUM)
#undef VELTRANO_CONTROL_ENUM
};

#define VELTRANO_CONTROL_ONE(name) +1
inline constexpr int kControlCount = 0 VELTRANO_CONTROLS(VELTRANO_CONTROL_ONE);
#undef VELTRANO_CONTROL_ONE

// RadioButtonN and ImageN by their running number.
Control radioButton(int n);
Control image(int n);
// The control's name in the layout ("Button3", "PaintBox2", ...).
const char* controlName(Control control);

// Microseconds on a clock that never goes back; only differences count.
using Micros = long long;
inline constexpr Micros kNoDeadline = 0x7fffffffffffffffLL;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// What can be saved of the curve panel and the star view.
enum class Export {
    CurvePicture,       // the curve panel as shown, in its own 440 x 280 pixels
    CurvePictureDouble, // the same at twice the size, every pixel a sharp 2 x 2 block
    CurveTable,         // every step drawn on the panel, as a table (CSV)
    ViewPicture,        // the working area: star view with planet and path, and the curve panel
};

class Controls
{
  public:
    virtual ~Controls() = default;

    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setText(Control control, std::string_view text) = 0;
    // An input field gets back the text the program last gave it, in place of what the user
    // typed there.
    virtual void restoreText(Control field) = 0;
    virtual void setFocus(Control control) = 0;
    virtual bool focused(Control control) const = 0;

    // A check box's or radio button's state. Setting a state that differs from the present one
    // raises the control's change event at once, before the call returns, as a click does; the
    // radio buttons form one group, in which at most one is checked.
    virtual bool checked(Control control) const = 0;
    virtual void setChecked(Control control, bool checked) = 0;

    // A scroll bar's position; a new position raises its change event at once, like a check box.
    virtual int position(Control control) const = 0;
    virtual void setPosition(Control control, int position) = 0;

    // Bounds in the window's pixels (the marker Shape1).
    virtual void setBounds(Control control, int left, int top, int width, int height) = 0;

    // Lines on a paint box, in its own pixels: one pixel wide, no smoothing, the end point itself
    // not painted, the pen position kept from one call to the next. What is drawn stays until
    // the box is cleared.
    virtual void setPen(Control box, Rgb colour) = 0;
    virtual void moveTo(Control box, int x, int y) = 0;
    virtual void lineTo(Control box, int x, int y) = 0;
    // Forgets what was drawn; the box shows what lies beneath at its next repaint.
    virtual void clearLayer(Control box) = 0;
    // Forgets what was drawn and repaints the box at once.
    virtual void refresh(Control box) = 0;

    // Shows a picture in a picture control.
    virtual void showPicture(Control image, const model::Picture& picture) = 0;

    // The decimal separator of the user's locale, as it stands now.
    virtual std::string_view decimalSeparator() const = 0;

    // The message loop. processMessages handles every event that is waiting (each one by its
    // handler in this behaviour, which may start a run inside the caller's run) and returns
    // without waiting for new ones. waitForEvent sleeps until at least one event has been
    // handled or the deadline (on the clock of now) has come, whichever is first; it never
    // keeps a processor busy.
    virtual void processMessages() = 0;
    virtual void waitForEvent(Micros deadline) = 0;
    virtual Micros now() const = 0;

    // Saving: the front end asks the user where to (offering the suggested name, to which it
    // adds the date and the file type), writes the file whole or not at all, and tells the
    // user what went wrong, if anything. `table` is the text of a CurveTable.
    virtual void saveExport(Export what, std::string_view suggestedName,
                            std::string_view table) = 0;
    // The curve panel as a picture to the clipboard.
    virtual void copyCurvePicture() = 0;
    // A short message to the user, in a box of its own: the German text, which the front end
    // shows in the user's language (texts.h).
    virtual void showMessage(std::string_view text) = 0;
    // One of the controller's German texts (texts.h) in the user's language, for the controller
    // to put its numbers in; a front end that speaks only German keeps it as it is.
    virtual std::string translated(std::string_view german) const { return std::string(german); }

    // The whole layout scaled to fill the screen, or the normal window.
    virtual void setFullScreen(bool on) = 0;

    // Closes the window; the front end then reports the close to FormClose.
    virtual void closeWindow() = 0;
    // Ends the program: the window is closed and no run is on the stack any more.
    virtual void endProgram() = 0;
};

} // namespace controller
