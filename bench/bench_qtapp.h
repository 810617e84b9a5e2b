#pragma once
// The one QApplication of the benchmarks: painting text and creating forms need it; without
// a display it runs offscreen.
void ensureguiapp();
