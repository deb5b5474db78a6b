#pragma once

// What the application sets up beyond Qt's application: the look, the substitutes for the
// form's font faces, the main icon, the desktop entry's name and what screen readers learn of
// our controls. Programs that build their own QApplication, such as the tests, call it directly.
// Installing it twice does no harm.
void darstellung_einrichten();
