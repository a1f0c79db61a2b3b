#include "controller/front_end.h"

#include "controller/window.h"

#include <cstdio>

namespace controller
{

void chooseCurveMenuEntry(Window& window, CurveMenuEntry entry)
{
    switch (entry) {
    case CurveMenuEntry::SaveCurvePicture:
        window.SaveCurvePictureClick(false);
        break;
    case CurveMenuEntry::SaveCurvePictureDouble:
        window.SaveCurvePictureClick(true);
        break;
    case CurveMenuEntry::SaveCurveTable:
        window.SaveCurveTableClick();
        break;
    case CurveMenuEntry::SaveViewPicture:
        window.SaveViewPictureClick();
        break;
    case CurveMenuEntry::CopyCurve:
        window.CopyCurveClick();
        break;
    }
}

std::string_view exportSuffix(Export what) { return what == Export::CurveTable ? ".csv" : ".png"; }

std::string exportFileName(Export what, std::string_view suggestedName, int year, int month,
                           int day)
{
    char date[32];
    std::snprintf(date, sizeof date, "-%04d-%02d-%02d", year, month, day);
    std::string name(suggestedName);
    name += date;
    name += exportSuffix(what);
    return name;
}

} // namespace controller
