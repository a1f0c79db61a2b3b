#pragma once
// The texts of veltrano-curve, in German and marked for translation as the window's are
// (model/text_mark.h): the translation files (translations/*.ts) hold them in the context
// "veltrano_curve", and the build makes a table of their translations for the program.

#include "model/text_mark.h"

namespace veltrano_curve
{

// The usage, before the options and after them (%1: the examples' names).
inline constexpr const char* kUsageHead = VELTRANO_TEXT(
    "Aufruf: veltrano-curve (--path SX SY EX EY | --example NAME) [--radius R] [--limb]\n"
    "                      [--speed P] [--write-view DATEI] [--units [--vsini KM_S]]\n"
    "       veltrano-curve --puzzle N\n"
    "       veltrano-curve --list-examples\n"
    "       veltrano-curve --help\n"
    "\n"
    "Rechnet einen Transit ohne Unterbrechung durch, Schritt für Schritt wie nach START im\n"
    "Fenster, und schreibt je Schritt eine CSV-Zeile auf die Standardausgabe:\n"
    "  step,planet_x,planet_y,red_sum,blue_sum,w,curve_x,curve_y\n"
    "von Schritt 1 bis zum ersten Schritt, dessen Planetenmitte außerhalb von 0..520 liegt.\n"
    "Mit --units folgen zwei Spalten in physikalischen Einheiten (siehe dort).\n");
inline constexpr const char* kUsageTail = VELTRANO_TEXT(
    "Genau eine der Angaben --path und --example ist nötig. Ohne --limb, --speed und\n"
    "--example ist die Sternansicht das Sternbild selbst, wie beim Programmstart (Mitte\n"
    "bei 260, 260); sonst wird sie neu aufgebaut wie nach einer Änderung im Fenster (Mitte\n"
    "bei 261, 261, mit Randverdunkelung bei 261, 262).\n");
// Followed by the examples' names, broken into lines indented as far as the names begin.
inline constexpr const char* kUsageExamples = VELTRANO_TEXT("Beispiele: ");
inline constexpr const char* kUsageStatus =
    VELTRANO_TEXT("Rückgabewert: 0 bei Erfolg, 2 bei fehlerhafter Eingabe (nichts wird "
                  "geschrieben),\n1 wenn DATEI oder die Standardausgabe nicht geschrieben werden "
                  "kann.\n");

// The options, as the usage describes them: the name of the value, and what the option does.
inline constexpr const char* kFileArgument = VELTRANO_TEXT("DATEI");
inline constexpr const char* kHelpPath =
    VELTRANO_TEXT("Start- und Endpunkt der Bahn in Pixeln der Sternansicht, ganze\n"
                  "Zahlen von -10000 bis 10000; der Endpunkt gibt nur die Richtung\n"
                  "an und muss vom Startpunkt verschieden sein.");
inline constexpr const char* kHelpExample =
    VELTRANO_TEXT("die Bahn eines Beispielplaneten, so geschrieben wie im Fenster;\n"
                  "setzt wie im Fenster Randverdunkelung, Rotationsgeschwindigkeit\n"
                  "100 und Radius 20 (--speed und --radius gelten trotzdem).");
inline constexpr const char* kHelpRadius =
    VELTRANO_TEXT("Radius des Planeten in Pixeln, 10 bis 20 (Vorgabe 20).");
inline constexpr const char* kHelpLimb = VELTRANO_TEXT("Stern mit Randverdunkelung.");
inline constexpr const char* kHelpSpeed =
    VELTRANO_TEXT("Rotationsgeschwindigkeit des Sterns in Prozent, 0 bis 100\n"
                  "(Vorgabe 100).");
inline constexpr const char* kHelpWriteView =
    VELTRANO_TEXT("schreibt außerdem die Sternansicht, 520 x 520 Pixel, als\n"
                  "PPM-Bild (P6, Maximalwert 255).");
inline constexpr const char* kHelpPuzzle =
    VELTRANO_TEXT("das Rätsel Nummer N (1 bis 9999) wie im Fenster: zuerst die\n"
                  "verborgene Bahn als Zeile \"# puzzle,N,SX,SY,EX,EY\", dann die\n"
                  "Schritte ihres Laufs mit den Einstellungen der Beispiele;\n"
                  "steht allein.");
inline constexpr const char* kHelpUnits =
    VELTRANO_TEXT("hängt zwei Spalten an: die Zeit seit der Transitmitte, time_h in\n"
                  "Stunden (Umlauf aus dem Datensatz des Beispiels) oder bei --path\n"
                  "time_radii in Sternradien Weg des Planeten, und anomaly_m_s, die\n"
                  "Anomalie der Radialgeschwindigkeit in m/s (Planet und Stern der\n"
                  "Simulation, ohne Umrechnung auf die Größe des echten Planeten).\n"
                  "Transitmitte ist der Schritt, der der Sternmitte am nächsten ist.");
inline constexpr const char* kHelpVsini =
    VELTRANO_TEXT("v sin i des Sterns in km/s für --units, z. B. 18.54, größer als 0\n"
                  "und höchstens 1000; bei --path nötig, bei --example statt des\n"
                  "Werts des Beispiels.");
inline constexpr const char* kHelpListExamples =
    VELTRANO_TEXT("schreibt die Namen der Beispiele, einen je Zeile, so wie\n"
                  "--example sie nimmt; steht allein.");
inline constexpr const char* kHelpHelp = VELTRANO_TEXT("zeigt diesen Text.");

// What is wrong with the call; %1, %2, … are options, values and names.
inline constexpr const char* kOutOfIntRange =
    VELTRANO_TEXT("„%1“ liegt außerhalb des Zahlenbereichs (Wert von %2)");
inline constexpr const char* kNotAnInteger =
    VELTRANO_TEXT("„%1“ ist keine ganze Zahl (Wert von %2)");
inline constexpr const char* kNotADecimal =
    VELTRANO_TEXT("„%1“ ist keine Zahl wie 18.54 oder 18,54 (Wert von %2)");
inline constexpr const char* kVsiniOutOfRange =
    VELTRANO_TEXT("v sin i (--vsini) muss größer als 0 und höchstens 1000 km/s sein, nicht %1");
inline constexpr const char* kUnitsNeedVsini = VELTRANO_TEXT(
    "--units braucht bei --path die Angabe --vsini KM_S (v sin i des Sterns in km/s)");
inline constexpr const char* kVsiniWithoutUnits = VELTRANO_TEXT("--vsini gilt nur mit --units");
inline constexpr const char* kOutOfRange =
    VELTRANO_TEXT("%1 muss zwischen %2 und %3 liegen, nicht %4");
inline constexpr const char* kEachCoordinate = VELTRANO_TEXT("Jede Koordinate von --path");
inline constexpr const char* kTheRadius = VELTRANO_TEXT("Der Radius (--radius)");
inline constexpr const char* kTheSpeed = VELTRANO_TEXT("Die Rotationsgeschwindigkeit (--speed)");
inline constexpr const char* kTheNumber = VELTRANO_TEXT("Die Nummer (--puzzle)");
inline constexpr const char* kRepeated = VELTRANO_TEXT("%1 ist mehrfach angegeben");
inline constexpr const char* kMissing = VELTRANO_TEXT("zu %1 fehlt %2");
inline constexpr const char* kTheValue = VELTRANO_TEXT("der Wert");
inline constexpr const char* kACoordinate =
    VELTRANO_TEXT("ein Wert (vier ganze Zahlen: SX SY EX EY)");
inline constexpr const char* kTheExampleName = VELTRANO_TEXT("der Name des Beispiels");
inline constexpr const char* kTheFileName = VELTRANO_TEXT("der Dateiname");
inline constexpr const char* kEmptyFileName = VELTRANO_TEXT("der Dateiname zu %1 ist leer");
inline constexpr const char* kUnknownOption =
    VELTRANO_TEXT("unbekannte Angabe „%1“ (--help zeigt den Aufruf)");
inline constexpr const char* kStandsAlone = VELTRANO_TEXT("%1 steht allein");
inline constexpr const char* kPathOrExample =
    VELTRANO_TEXT("--path und --example schließen einander aus");
inline constexpr const char* kNeitherPathNorExample =
    VELTRANO_TEXT("--path oder --example fehlt (--help zeigt den Aufruf)");
inline constexpr const char* kNoDirection =
    VELTRANO_TEXT("Start- und Endpunkt von --path sind gleich: die Bahn hat keine Richtung");
inline constexpr const char* kUnknownExample =
    VELTRANO_TEXT("unbekanntes Beispiel „%1“; bekannt sind %2");
inline constexpr const char* kOnlyUtf8Names =
    VELTRANO_TEXT("„%1“ kann nicht geschrieben werden: hier gehen nur Dateinamen in UTF-8");
inline constexpr const char* kCannotWrite = VELTRANO_TEXT("„%1“ kann nicht geschrieben werden");
inline constexpr const char* kCannotWriteOutput =
    VELTRANO_TEXT("die Standardausgabe kann nicht geschrieben werden");

} // namespace veltrano_curve
