#pragma once
// Where the window keeps what it remembers between starts: the folder files were last saved to,
// whether the curve panel's axes are shown.

#include <QSettings>

inline QSettings windowSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("veltrano"),
                     QStringLiteral("veltrano"));
}
