#pragma once
// The text pictures (information page, tip, list of sources) and the program's icon.

#include <QString>

namespace pictures
{

void drawInformationPage(const QString& dir); // Image14.png, 980 x 663
void drawTip(const QString& dir);             // Image15.png, 426 x 138
void drawSources(const QString& dir);         // Image16.png, 486 x 207
void drawIcons(const QString& dir);           // icon32.png and icon128.png

} // namespace pictures
