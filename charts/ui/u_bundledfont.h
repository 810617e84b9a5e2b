#pragma once
// The one font of painted text. Pictures painted offscreen come out the same on every
// machine only when they do not depend on the fonts a desktop happens to have.
#include <QString>

// Family of the bundled font, loaded into the application's font database on first use
// (a QGuiApplication must exist); the application font's family when the file is missing.
QString bundledfontfamily();
