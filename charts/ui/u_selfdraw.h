#pragma once
// Number tiles and balls. Number tables flag a drawn number, a hit or a picked value with
// a small picture from one of five tile strips (pic/pic1.bmp .. pic/pic5.bmp). A strip is
// one row of square tiles of its tile size t, tile i at x = t*i; in strips 2 and 4
// tile 9 is the mask of tiles 0..8 (white where they are opaque, black where the
// background shows through).
#include "u_files.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QPainter;

constexpr int tilestrip_count = 5;
constexpr int tilestrip_tiles = 10; // tiles per strip the program's pictures hold
constexpr int tilestrip_mask = 9;   // the mask tile of the masked strips

// The pictures the main window loads at start-up and frees at shutdown.
struct ttilestrips {
    std::array<QImage, tilestrip_count> strips; // strips 1..5 at 0..4
    QImage zbzs_bg;                             // background of the indicator trend image
    QImage hns_bg;                              // background of the determinant view
};

// The program's one set of pictures.
ttilestrips& tilestrips();

// Loads the seven pictures from the program folder (with a trailing '/'), or from bundle
// (beside the executable) when the program folder has none (programresource). A picture
// that is missing or unreadable stays empty and its tiles are drawn plain; the result
// names those pictures ("pic/pic2.bmp").
std::vector<std::string> loadtilestrips(const std::string& exepath, const std::string& bundle = executablefolder());
void freetilestrips();

// Tile tile of a masked strip of tiles of size size as an image with alpha, for painters
// without raster operations: opaque where the strip's mask tile is white.
QImage maskedtile(const QImage& strip, int size, int tile);

// Tile size of a strip: 18 for strips 1, 4, 5, 46 for strip 2, 25 for strip 3; 0 for any
// other strip.
int tilesize(int strip);

// Tile tile of strip 1..5 into rect: strips 1 and 3 stretched over the whole rectangle,
// 2 and 4 masked into the centred square, 5 into the centred square less 1 px on every
// side. Any other strip draws nothing. The painter's composition mode is kept.
void drawtile(QPainter& canvas, const QRect& rect, int strip, int tile);

// The text drawball writes for a number: none for -1 and 99; two digits unless nopad.
[[nodiscard]] std::optional<QString> balltext(int number, bool nopad);

// A number ball: tile tile of strip 3 on the square (left, top, size), with redring a red
// disc inset 2 px drawn with the current pen, and the number's text in fontcolour centred
// on it. Leaves the painter with font size 10 and no brush when no number is written,
// else with font size 8 and a solid brush.
void drawball(QPainter& canvas, bool nopad, bool redring, int number, int tile, const QColor& fontcolour,
              int left, int top, int size);
