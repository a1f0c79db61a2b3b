#pragma once
// What the window's behaviour needs from its controls, and nothing more. A front end (the Qt
// window, a web page) implements it; the behaviour in window.h drives it and never sees a
// toolkit.

#include "controller/control_table.h"
#include "controller/picture.h"
#include "model/picture.h"

#include <string>
#include <string_view>

namespace controller
{

// Microseconds on a clock that never goes back; only differences count.
using Micros = long long;
inline constexpr Micros kNoDeadline = 0x7fffffffffffffffLL;

using Rgb = model::Rgb;

// What can be saved of the curve panel and the star view.
enum class Export {
    CurvePicture,       // the curve panel as shown, in its own 440 x 280 pixels
    CurvePictureDouble, // the same at twice the size, every pixel a sharp 2 x 2 block
    CurveTable,         // every step drawn on the panel, as a table (CSV)
    ViewPicture,        // the working area: star view with planet and path, and the curve panel
};
inline constexpr int kExportCount = 4;

// The answers to the question whether runs that were never saved may be lost (window.h,
// FormCloseQuery).
enum class UnsavedAnswer { Save, Discard, Cancel };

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
    // raises the control's change event at once, before the call returns, as a click does; of
    // the radio buttons of a group at most one is checked (setCheckState in window.h).
    virtual bool checked(Control control) const = 0;
    virtual void setChecked(Control control, bool checked) = 0;

    // A scroll bar's position; a new position raises its change event at once, like a check box.
    virtual int position(Control control) const = 0;
    virtual void setPosition(Control control, int position) = 0;

    // What the control shows now: whether it is shown (hidden or not, whatever its panel), and
    // the text of a label or an input field.
    virtual bool shown(Control control) const = 0;
    virtual std::string shownText(Control control) const = 0;
    // A text of the layout (Unit1.ui, in German) in the user's language, as the layout shows it.
    virtual std::string layoutText(std::string_view german) const { return std::string(german); }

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

    // The layer beneath the curve panel's lines (its axes, controller/curve_axes.h), in the
    // panel's pixels; an empty description shows none. The lines' own pixels stay as drawn.
    virtual void showCurveAxes(const PictureDescription& axes) { (void)axes; }

    // Shows a picture in a picture control.
    virtual void showPicture(Control image, const model::Picture& picture) = 0;

    // Shapes shown over a control (the curve cursor over the curve panel, the ghost planet over
    // the star view), described in the control's own pixels. They lie over what the control shows
    // and apart from it: a paint box's layer and a picture keep their pixels, and the saved
    // pictures hold none of them. A new description replaces the last; one without shapes takes
    // them away. A front end that shows no cursor keeps nothing.
    virtual void showOverlay(Control control, const PictureDescription& picture)
    {
        (void)control;
        (void)picture;
    }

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
    // user what went wrong, if anything. `table` is the text of a CurveTable. True when the
    // file was written; false when the user cancelled or writing failed.
    virtual bool saveExport(Export what, std::string_view suggestedName,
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

    // Asks the user what becomes of the runs on the curve panel that were never saved
    // (texts::kDiscardCurves in front_end.h, with the answers of UnsavedAnswer), and waits for
    // the answer; closing the question without one is Cancel.
    virtual UnsavedAnswer askUnsavedCurves() = 0;

    // Closes the window; the front end first asks FormCloseQuery whether it may, and keeps the
    // window if not, then reports the close to FormClose.
    virtual void closeWindow() = 0;
    // Ends the program: the window is closed and no run is on the stack any more.
    virtual void endProgram() = 0;
};

} // namespace controller
