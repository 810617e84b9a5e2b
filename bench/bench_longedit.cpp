// A key typed into a one-line edit that holds a long formula: what the bound of the long
// edits (longedit_maxchars) costs the user at each key, against the edit's default length
// and a million characters.
#include "bench_support.h"
#include "u_editlimits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

void BM_longeditkey(benchmark::State& state)
{
    ensureguiapp();
    const auto n = static_cast<int>(state.range(0));
    QLineEdit edit;
    edit.setMaxLength(n + 1000);
    edit.resize(400, 24);
    edit.show();
    edit.setText(QString(n, QChar('7')));
    edit.setCursorPosition(n / 2);
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(&edit, &press);
        QApplication::sendEvent(&edit, &release);
        edit.repaint(); // the key is shown
    }
}
BENCHMARK(BM_longeditkey)->Arg(32767)->Arg(longedit_maxchars)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
