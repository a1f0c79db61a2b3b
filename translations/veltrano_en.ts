<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Language</name>
    <message>
        <source>Deutsch</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sternansicht</source>
        <translation>Star view</translation>
    </message>
    <message>
        <source>Mit gedrückter Maustaste eine Bahn ziehen: vom Startpunkt in die Richtung des Planeten.</source>
        <translation>Drag a path with the mouse button held: from the start point in the direction of the planet.</translation>
    </message>
    <message>
        <source>Kurve der Radialgeschwindigkeit</source>
        <translation>Radial velocity curve</translation>
    </message>
    <message>
        <source>Rechtsklick: die Kurve als Bild oder Tabelle speichern oder kopieren (Strg+S).</source>
        <translation>Right click: save the curve as a picture or table, or copy it (Ctrl+S).</translation>
    </message>
    <message>
        <source>Radialgeschwindigkeit</source>
        <translation>Radial velocity</translation>
    </message>
    <message>
        <source>Kurven löschen</source>
        <translation>Clear curves</translation>
    </message>
    <message>
        <source>Löscht alle Kurven im Feld „Radialgeschwindigkeit“.</source>
        <translation>Clears all curves in the “Radial velocity” panel.</translation>
    </message>
    <message>
        <source>Radius Planet</source>
        <translation>Planet radius</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit Stern</source>
        <translation>Star rotation speed</translation>
    </message>
    <message>
        <source>Der Planet zieht entlang der Bahn vor dem Stern vorbei; die Kurve wird gezeichnet.</source>
        <translation>The planet passes in front of the star along the path; the curve is drawn.</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Ends the program.</translation>
    </message>
    <message>
        <source>ENDE</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Löscht die Kurven und die Bahnlinie.</source>
        <translation>Clears the curves and the path line.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Hält den Lauf nach dem laufenden Schritt an (Taste P).</source>
        <translation>Pauses the run after the current step (key P).</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Lässt den angehaltenen Lauf weiterlaufen (Taste P).</source>
        <translation>Resumes the paused run (key P).</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Zeigt den Stern mit Randverdunkelung: zum Rand hin weniger Licht.</source>
        <translation>Shows the star with limb darkening: less light towards the edge.</translation>
    </message>
    <message>
        <source> Randverdunkelung (limb darkening)</source>
        <translation> Limb darkening</translation>
    </message>
    <message>
        <source>Beendet den Lauf und setzt den Planeten an den Anfang der Bahn.</source>
        <translation>Ends the run and puts the planet back at the start of the path.</translation>
    </message>
    <message>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Stellt die Größe des Planeten ein: 10 bis 20 Bildpunkte.</source>
        <translation>Sets the size of the planet: 10 to 20 pixels.</translation>
    </message>
    <message>
        <source>Radius Planet in Prozent</source>
        <translation>Planet radius in percent</translation>
    </message>
    <message>
        <source>Größe des Planeten in Prozent der größten Größe (20 Bildpunkte Radius).</source>
        <translation>Size of the planet in percent of the largest size (20 pixels radius).</translation>
    </message>
    <message>
        <source>Stellt ein, wie schnell sich der Stern dreht: 0 bis 100 %.</source>
        <translation>Sets how fast the star rotates: 0 to 100 %.</translation>
    </message>
    <message>
        <source>Rotationsgeschwindigkeit Stern in Prozent</source>
        <translation>Star rotation speed in percent</translation>
    </message>
    <message>
        <source>Drehgeschwindigkeit des Sterns in Prozent der größten.</source>
        <translation>Rotation speed of the star in percent of the fastest.</translation>
    </message>
    <message>
        <source>Zeigt die veröffentlichten Messungen zum gewählten Beispielplaneten.</source>
        <translation>Shows the published measurements of the chosen example planet.</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Messwerte schließen</source>
        <translation>Close measurements</translation>
    </message>
    <message>
        <source>Schließt das Bild der Messwerte.</source>
        <translation>Closes the picture of the measurements.</translation>
    </message>
    <message>
        <source>Exoplaneten  - Beispiele -</source>
        <translation>Exoplanets  - Examples -</translation>
    </message>
    <message>
        <source> prograd </source>
        <translation> prograde </translation>
    </message>
    <message>
        <source> retrograd </source>
        <translation> retrograde </translation>
    </message>
    <message>
        <source>Beispielplanet: setzt seine Bahn und die Einstellungen des Sterns.</source>
        <translation>Example planet: sets its path and the star settings.</translation>
    </message>
    <message>
        <source>Zeigt die Informationsseite.</source>
        <translation>Shows the information page.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Zeigt die Quellen der Daten und Bilder.</source>
        <translation>Shows the sources of the data and pictures.</translation>
    </message>
    <message>
        <source>Quellen</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Zeigt einen Tipp zur Bedienung.</source>
        <translation>Shows a tip on using the program.</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Stoßparameter b (impact parameter)</source>
        <translation>Impact parameter b</translation>
    </message>
    <message>
        <source>Winkel   (spin-orbit angle)</source>
        <translation>Angle   (spin-orbit angle)</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Bahnparameter Exoplanet</source>
        <translation>Exoplanet path</translation>
    </message>
    <message>
        <source>Ausgabe:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Stoßparameter b</source>
        <translation>Impact parameter b</translation>
    </message>
    <message>
        <source>b ist der kleinste Abstand der Planetenbahn von der Sternmitte, in Sternradien.</source>
        <translation>b is the smallest distance of the planet’s path from the star’s centre, in star radii.</translation>
    </message>
    <message>
        <source>Winkel Lambda</source>
        <translation>Angle lambda</translation>
    </message>
    <message>
        <source>λ ist der Winkel zwischen der Bahn des Planeten und der Drehrichtung des Sterns, in Grad.</source>
        <translation>λ is the angle between the planet’s path and the star’s direction of rotation, in degrees.</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Tempo des Laufs: 50 Schritte pro Sekunde.</source>
        <translation>Pace of the run: 50 steps per second.</translation>
    </message>
    <message>
        <source>Langsam: 50 Schritte pro Sekunde. Taste + schneller, Taste − langsamer.</source>
        <translation>Slow: 50 steps per second. Key + faster, key − slower.</translation>
    </message>
    <message>
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <source>Tempo des Laufs: 125 Schritte pro Sekunde.</source>
        <translation>Pace of the run: 125 steps per second.</translation>
    </message>
    <message>
        <source>Normal: 125 Schritte pro Sekunde. Taste + schneller, Taste − langsamer.</source>
        <translation>Normal: 125 steps per second. Key + faster, key − slower.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Tempo des Laufs: 400 Schritte pro Sekunde.</source>
        <translation>Pace of the run: 400 steps per second.</translation>
    </message>
    <message>
        <source>Schnell: 400 Schritte pro Sekunde. Taste + schneller, Taste − langsamer.</source>
        <translation>Fast: 400 steps per second. Key + faster, key − slower.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tempo des Laufs: ohne Warten.</source>
        <translation>Pace of the run: no waiting.</translation>
    </message>
    <message>
        <source>Sofort: ohne Warten, so schnell der Rechner kann. Taste − langsamer.</source>
        <translation>Instant: no waiting, as fast as the computer can. Key − slower.</translation>
    </message>
    <message>
        <source>sofort</source>
        <translation>instant</translation>
    </message>
    <message>
        <source>Ein einzelner Schritt des angehaltenen Laufs (Taste S).</source>
        <translation>A single step of the paused run (key S).</translation>
    </message>
    <message>
        <source>Ein einzelner Schritt des angehaltenen Laufs (Taste S). Taste P hält an und lässt weiterlaufen.</source>
        <translation>A single step of the paused run (key S). Key P pauses and resumes.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Alles vergrößert auf dem ganzen Bildschirm (F11, zurück mit Esc).</source>
        <translation>Everything enlarged on the whole screen (F11, back with Esc).</translation>
    </message>
    <message>
        <source>Vollbild: alles vergrößert auf dem ganzen Bildschirm, zum Beispiel für den Beamer (Taste F11; Esc oder F11 zurück zum Fenster).</source>
        <translation>Full screen: everything enlarged on the whole screen, for a projector for example (key F11; Esc or F11 back to the window).</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tipp schließen</source>
        <translation>Close tip</translation>
    </message>
    <message>
        <source>Schließt den Tipp.</source>
        <translation>Closes the tip.</translation>
    </message>
    <message>
        <source>Quellen schließen</source>
        <translation>Close sources</translation>
    </message>
    <message>
        <source>Schließt die Liste der Quellen.</source>
        <translation>Closes the list of sources.</translation>
    </message>
    <message>
        <source>Programm: Veltrano-Team</source>
        <translation>Program: Veltrano team</translation>
    </message>
    <message>
        <source>Schließt die Informationsseite.</source>
        <translation>Closes the information page.</translation>
    </message>
    <message>
        <source>Infobox schließen</source>
        <translation>Close info box</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Tabelle (*.csv)</source>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source>Bild (*.png)</source>
        <translation>Picture (*.png)</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht gespeichert werden: %2</source>
        <translation>“%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Kurve als Bild speichern …</source>
        <translation>Save curve as picture …</translation>
    </message>
    <message>
        <source>Kurve als Bild in doppelter Größe speichern …</source>
        <translation>Save curve as picture at double size …</translation>
    </message>
    <message>
        <source>Kurve als Tabelle speichern …</source>
        <translation>Save curve as table …</translation>
    </message>
    <message>
        <source>Ansicht als Bild speichern …</source>
        <translation>Save view as picture …</translation>
    </message>
    <message>
        <source>Kurve kopieren</source>
        <translation>Copy curve</translation>
    </message>
</context>
<context>
    <name>controller::Window</name>
    <message>
        <source>Die Kurve wächst noch. Speichern geht, wenn der Lauf zu Ende ist oder angehalten wurde („Pause“).</source>
        <translation>The curve is still growing. Saving works once the run has ended or is paused (“Pause”).</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Die Simulation ist beendet. Zum Neustart die Seite neu laden.</source>
        <translation>The simulation has ended. Reload the page to start again.</translation>
    </message>
    <message>
        <source>Dieser Browser erlaubt hier nicht, ein Bild in die Zwischenablage zu kopieren. „Kurve als Bild speichern …“ geht immer.</source>
        <translation>This browser does not allow copying a picture to the clipboard here. “Save curve as picture …” always works.</translation>
    </message>
</context>
</TS>
