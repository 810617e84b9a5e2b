#pragma once
// The one QApplication of a test executable, created on first use, with the bundled font
// as the application font so offscreen pictures come out the same everywhere.

class QApplication;

QApplication& ensureqtapp();
