#pragma once
// The German texts of the information page, the tip and the list of sources, in one place for the
// window and the web page; both show them translated (the translation files hold them in the
// context "pages"). They are rich text in the subset that Qt's rich-text engine and a browser
// both lay out alike; soft hyphens (&shy;) in the long words keep the justified lines from
// gaping. %1 on the information page is WASP 17 b's largest swing over K, with one decimal.

#include "controller/texts.h"

namespace pages
{

// The title is the effect's name, as the window's caption gives it.
inline constexpr const char* kInformationTitle = VELTRANO_TEXT("Veltrano Effekt");

// The information page, left column.
inline constexpr const char* kInformationLeft = VELTRANO_TEXT(
    "<p align=\"justify\"><b>Worum geht es?</b> Wenn ein Planet um einen Stern kreist, bewegt "
    "sich auch der Stern ein kleines Stück hin und her. Astronomen messen seine "
    "<b>Radial&shy;geschwindigkeit</b>: wie schnell er sich auf uns zu oder von uns weg bewegt. "
    "Zieht der Planet von der Erde aus gesehen vor der Stern&shy;scheibe vorbei, nennt man das "
    "einen <b>Transit</b>. Während des Transits weicht die Kurve kurz ab: bei langsam drehenden "
    "Sternen um 10 bis 20&nbsp;m/s, bei schnell drehenden um rund 100&nbsp;m/s und mehr, "
    "manchmal um mehr als die Geschwindigkeit, mit der der Planet den Stern hin und her zieht "
    "(WASP&nbsp;17&nbsp;b: %1-mal so viel). Diese Abweichung ist der Veltrano-Effekt.</p>"

    "<p align=\"justify\"><b>Wann passiert das?</b> Beim Transit steht der Planet zwischen uns "
    "und dem Stern. Auf einer Kreis&shy;bahn geht die Kurve dann gerade durch das Mittel des "
    "Systems; auf einer elliptischen Bahn kann sie daneben liegen (bei XO-3&nbsp;b um rund "
    "420&nbsp;m/s). Die silberne <b>Null&shy;linie</b> der Simulation ist die Geschwindigkeit des "
    "Sterns ohne den Schatten des Planeten; von ihr aus zählt der Ausschlag.</p>"

    "<p align=\"justify\"><b>Woher kommt der Ausschlag?</b> Der Stern dreht sich um seine Achse. "
    "Eine Hälfte kommt auf uns zu, ihr Licht ist ins Blaue verschoben; die andere entfernt sich, "
    "ihr Licht ist ins Rote verschoben. Ein Teleskop sieht die Hälften nicht getrennt, es misst "
    "ihre Mischung. Deckt der dunkle Planet einen Teil der blau&shy;verschobenen Hälfte ab, "
    "überwiegt das rot&shy;verschobene Licht: Der Stern scheint sich von uns zu entfernen, die "
    "Kurve schlägt nach oben aus. Vor der rot&shy;verschobenen Hälfte schlägt sie nach unten "
    "aus.</p>"

    "<p align=\"justify\"><b>Was simuliert das Programm?</b> Die Geschwindigkeiten der "
    "Stern&shy;oberfläche sind als Farben dargestellt: Blau kommt auf uns zu, Rot entfernt sich; "
    "je kräftiger die Farbe, desto schneller (entlang der Blick&shy;richtung). Der Stern dreht "
    "sich am Äquator schneller als an den Polen (<b>differentielle Rotation</b>); das Programm "
    "berücksichtigt das. Die Vergleichs&shy;kurven unter „Messwerte“ rechnen dagegen mit einem "
    "starren Stern, der überall gleich schnell dreht. Die <b>Rand&shy;verdunkelung</b> lässt sich "
    "einschalten (ein lineares Gesetz).</p>"

    "<p align=\"justify\"><b>Warum wird der Rand blasser?</b> Der Rand eines echten Sterns ist "
    "dunkler als seine Mitte. Weil von dort weniger Licht kommt, trägt er weniger zur gemessenen "
    "Geschwindigkeit bei. Das farbige Bild zeigt diesen Beitrag: Mit Rand&shy;verdunkelung werden "
    "die Farben zum Rand hin blasser, obwohl sich die Oberfläche dort nicht langsamer "
    "bewegt.</p>");

// The information page, right column, above the two illustrations.
inline constexpr const char* kInformationRight = VELTRANO_TEXT(
    "<p align=\"justify\"><b>Wie rechnet das Programm?</b> In jedem Zeitschritt addiert es die "
    "Rot- und die Blauwerte aller Bildpunkte, die der Planet verdeckt; ihr Unterschied ist "
    "der nächste Punkt der Kurve.</p>"

    "<p align=\"justify\"><b>Prograd oder retrograd?</b> Prograd läuft der Planet, am Himmel "
    "gesehen, mit der Drehung des Sterns: von der blauen zur roten Hälfte, im Programm nach "
    "rechts; die Kurve steigt meist zuerst. Retrograd läuft er von Rot nach Blau, nach links; die "
    "Kurve fällt meist zuerst. Eine steile Bahn weit neben der Stern&shy;mitte bleibt über einer "
    "Hälfte: Bei WASP&nbsp;8&nbsp;b und WASP&nbsp;79&nbsp;b (fast polar) schlägt die Kurve nur "
    "nach oben aus.</p>"

    "<p align=\"justify\"><b>Vergleich mit echten Sternen:</b> Unter „Messwerte“ steht zu jedem "
    "Beispiel eine Vergleichs&shy;kurve: ein Modell aus veröffentlichten Werten, bei "
    "XO-3&nbsp;b mit echten Messpunkten. Aus der Schiefe der Kurve bestimmen "
    "Astronomen λ: Welcher Ausschlag größer ist, zeigt, wie die Bahn zum Stern liegt. Bei b nahe "
    "0 geht das nicht, dann hat die Kurve für jedes λ dieselbe Form.</p>"

    "<p align=\"justify\"><b>Die Zeichen:</b> <b>λ</b> Winkel zwischen der Zugrichtung des "
    "Planeten und der Drehrichtung des Sterns, am Himmel gesehen. <b>b</b> Abstand der Bahn von "
    "der Stern&shy;mitte in Stern&shy;radien (0: mitten durch, 1: am Rand). "
    "<b>v&nbsp;sin&nbsp;i</b> wie schnell sich der Äquator am Sternrand auf uns zu oder von uns "
    "weg bewegt. <b>Rp/R*</b> Planeten- durch Stern&shy;radius. <b>u</b> "
    "Stärke der Rand&shy;verdunkelung (0: keine).</p>"

    "<p align=\"justify\"><b>Zwei Arten, λ zu zählen:</b> Das Programm gibt die Zugrichtung "
    "des Planeten an, von rechts aus gegen den Uhrzeiger&shy;sinn (0° bis 360°). Die "
    "Veröffentlichungen zählen meist von −180° bis 180°, mit umgekehrtem Vorzeichen, wenn die "
    "Stern&shy;mitte in Zugrichtung rechts vom Planeten liegt (XO-4b: 47° im Programm, "
    "veröffentlicht −46,7°). Die Bilder nennen beide.</p>");

inline constexpr const char* kIllustrationPlain = VELTRANO_TEXT("ohne Randverdunkelung");
inline constexpr const char* kIllustrationLimb = VELTRANO_TEXT("mit Randverdunkelung");

inline constexpr const char* kTip = VELTRANO_TEXT(
    "<p style=\"margin-bottom:4px\"><b>Tipp: So legst du die Bahn des Planeten fest</b></p>"
    "<ul style=\"margin-top:0px; margin-left:-22px\">"
    "<li>Drücke auf dem gewünschten Startpunkt die linke Maustaste.</li>"
    "<li>Halte die linke Maustaste gedrückt.</li>"
    "<li>Ziehe die Maus bis zum gewünschten Endpunkt.</li>"
    "<li>Lass die linke Maustaste los.</li>"
    "<li>Klicke auf „START“.</li>"
    "</ul>");

// The heading of the list of sources names the tables that several pictures draw on; each row
// names its papers.
inline constexpr const char* kSourcesHeading = VELTRANO_TEXT(
    "Quellen der Bilder unter „Messwerte“; Tabellen: exoplanet.eu, NASA Exoplanet Archive, "
    "Wikipedia");

// The German words and short phrases of the citations' notes (in parentheses, "Messwerte, λ"),
// each translated as a whole; the citations themselves stay as they were published.
inline constexpr const char* kSourceWords[] = {
    VELTRANO_TEXT("Messwerte"), VELTRANO_TEXT("Geometrie"), VELTRANO_TEXT("K berechnet"),
    VELTRANO_TEXT("Bild"),      VELTRANO_TEXT("Beispiel"),  VELTRANO_TEXT("neu ausgewertet"),
};

} // namespace pages
