#pragma once
// What every front end of the window shows alike, whatever its toolkit: the layout's measures,
// the curve panel's menu, the names of saved files and the message when saving fails. The window
// (main/) and the page (web/, whose script gets these numbers and texts at build time) both use
// them from here.

#include "controller/controls.h"
#include "controller/layout.h"
#include "controller/texts.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace controller
{

class Window;

// The layout (main/Unit1.ui) in its own pixels: full screen scales the whole of it by one factor.
inline constexpr int kLayoutWidth = layout::kWidth;
inline constexpr int kLayoutHeight = layout::kHeight;

// The layout gives its font sizes in points for a screen of this many pixels per inch; both front
// ends set them as pixel sizes, so the texts keep the size the layout was made for on every
// screen.
inline constexpr int kLayoutPixelsPerInch = 96;
inline int pointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * kLayoutPixelsPerInch / 72.0));
}

// The layout was made with a face about a tenth wider than Liberation Sans at the same pixel
// size (its self-sized labels: "Rotationsgeschwindigkeit Stern" 218 pixels against 198, "Radius
// Planet" 98 against 86). A word-wrapping label breaks its lines as that face breaks them: a
// line fits when its width in the front end's face, times this factor, fits the label.
inline constexpr double kLayoutFaceWidth = 1.1;

// A finger held still this long on the curve panel opens its menu, as a right click does.
inline constexpr int kLongPressMillis = 600;

// The curve panel's menu (a right click, or a finger held still), in this order.
enum class CurveMenuEntry {
    SaveCurvePicture,
    SaveCurvePictureDouble,
    SaveCurveTable,
    SaveViewPicture,
    CopyCurve,
};
inline constexpr std::size_t kCurveMenuSize = 5;

namespace texts
{
// The menu's entries, in the order of CurveMenuEntry.
inline constexpr const char* kCurveMenu[kCurveMenuSize] = {
    VELTRANO_TEXT("Kurve als Bild speichern …"),
    VELTRANO_TEXT("Kurve als Bild in doppelter Größe speichern …"),
    VELTRANO_TEXT("Kurve als Tabelle speichern …"),
    VELTRANO_TEXT("Ansicht als Bild speichern …"),
    VELTRANO_TEXT("Kurve kopieren"),
};
// A file that could not be saved (%1) and why (%2).
inline constexpr const char* kNotSaved = VELTRANO_TEXT("„%1“ konnte nicht gespeichert werden: %2");
inline constexpr const char* kPictureNotMade = VELTRANO_TEXT("das Bild ließ sich nicht erzeugen");
// The names saved files are offered under, in the order of Export; the caption of an example
// and the date follow. A file name in the user's language, as everything else.
inline constexpr const char* kExportNames[kExportCount] = {
    VELTRANO_TEXT("veltrano-kurve"),
    VELTRANO_TEXT("veltrano-kurve-doppelt"),
    VELTRANO_TEXT("veltrano-kurve"),
    VELTRANO_TEXT("veltrano-ansicht"),
};
// The question before runs that were never saved are lost (ENDE, the window's close button),
// and its answers in the order of UnsavedAnswer: saving keeps every step of every run, as a
// table.
inline constexpr const char* kDiscardCurves = VELTRANO_TEXT("Nicht gespeicherte Kurven verwerfen?");
inline constexpr const char* kUnsavedAnswers[3] = {
    VELTRANO_TEXT("Als Tabelle speichern …"),
    VELTRANO_TEXT("Verwerfen"),
    VELTRANO_TEXT("Abbrechen"),
};
} // namespace texts

// The German name a file of this kind is offered under, before the example and the date.
inline const char* exportName(Export what) { return texts::kExportNames[static_cast<int>(what)]; }

// The entry's German text (texts.h), and what choosing it does.
inline const char* curveMenuText(CurveMenuEntry entry)
{
    return texts::kCurveMenu[static_cast<std::size_t>(entry)];
}
void chooseCurveMenuEntry(Window& window, CurveMenuEntry entry);

// The name a saved file is offered under: the controller's name for it, the day it is saved and
// the file type ("veltrano-kurve-WASP-17-b-2026-03-09.png").
std::string exportFileName(Export what, std::string_view suggestedName, int year, int month,
                           int day);
// The type the file name ends with: ".csv" for the table, ".png" for pictures.
std::string_view exportSuffix(Export what);

} // namespace controller
