// Saving and copying what the class sees, and closing with curves not yet saved.

#include "controller/front_end.h"
#include "controller/texts.h"
#include "controller/window.h"

#include <string>

namespace controller
{

bool Window::unsavedCurves() const { return !m_drawn.empty() && m_panelChanges != m_savedChanges; }

// While the question stands (its dialog lets the window's messages through), a second ENDE or
// close does not ask again: the first question decides.
bool Window::FormCloseQuery()
{
    if (m_askingToClose)
        return false;
    if (!unsavedCurves())
        return true;
    m_askingToClose = true;
    const UnsavedAnswer answer = c.askUnsavedCurves();
    // A run on the stack stands still while the question is open: the table holds the curve
    // as it shows, even of a run that was not paused.
    const bool mayClose = answer == UnsavedAnswer::Discard ||
                          (answer == UnsavedAnswer::Save && Save(Export::CurveTable));
    m_askingToClose = false;
    return mayClose;
}

bool Window::SavingAllowed()
{
    if (m_runDepth > 0 && !TransitState.Paused) {
        c.showMessage(texts::kCurveStillGrowing);
        return false;
    }
    return true;
}

// "veltrano-kurve-WASP-17-b" (in the user's language): what and, when an example's path is in
// force, which.
std::string Window::ExportName(Export what) const
{
    std::string name = c.translated(exportName(what));
    if (!m_example.empty()) {
        name += '-';
        for (const char ch : m_example)
            name += ch == ' ' ? '-' : ch;
    }
    return name;
}

bool Window::Save(Export what)
{
    const bool saved = c.saveExport(
        what, ExportName(what),
        what == Export::CurveTable ? (m_axesShown ? m_drawn.table(kPathVsiniKms) : m_drawn.table())
                                   : std::string());
    if (saved)
        m_savedChanges = m_panelChanges;
    return saved;
}

// An empty curve panel is not saved: a white picture or a table of its header alone would only
// puzzle whoever opens the file.
bool Window::CurveToSave()
{
    if (!SavingAllowed())
        return false;
    if (m_drawn.empty()) {
        c.showMessage(texts::kNothingToSave);
        return false;
    }
    return true;
}

// The double-size picture has a name of its own, so that it does not replace the other one
// where both are saved (the page's download folder).
void Window::SaveCurvePictureClick(bool doubleSize)
{
    if (CurveToSave())
        Save(doubleSize ? Export::CurvePictureDouble : Export::CurvePicture);
}

void Window::SaveCurveTableClick()
{
    if (CurveToSave())
        Save(Export::CurveTable);
}

// The view holds the curve panel too: saving it saves the curves as they show.
void Window::SaveViewPictureClick()
{
    if (SavingAllowed())
        Save(Export::ViewPicture);
}

void Window::CopyCurveClick()
{
    if (SavingAllowed())
        c.copyCurvePicture();
}

} // namespace controller
