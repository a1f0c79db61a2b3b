#pragma once
// The program's icon.

#include <QString>

namespace pictures
{

void drawIcons(const QString& dir); // icon32.png and icon128.png

} // namespace pictures
