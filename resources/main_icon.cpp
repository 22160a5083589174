// IDR_MAINFRAME: the program icon, a reminder calendar page, drawn in the
// 16-colour palette at 32x32 and 16x16. The XPM text is the picture's source.

#include "icons.h"
#include "resource.h"

namespace {

// The first string gives width, height, number of colours and characters per pixel. Seven colour
// lines and 32 rows of 32 characters must follow, 40 strings in all. The array carries no length
// of its own, so an XPM reader relies on that first string; change it together with the rows.
// Blank pixels are transparent.
const char* const kIcon32[] = {
    "32 32 7 1",
    "  c None",
    ". c #000000",
    "w c #FFFFFF",
    "r c #C00000",
    "b c #000080",
    "g c #C0C0C0",
    "k c #008000",
    "                                ",
    "                                ",
    "         b            b         ",
    "         b            b         ",
    "         b            b         ",
    "   ......b............b......   ",
    "   .rrrrrbrrrrrrrrrrrrbrrrrr.   ",
    "   .rrrrrrrrrrrrrrrrrrrrrrrr.   ",
    "   .rrrrrrrrrrrrrrrrrrrrrrrr.   ",
    "   .rrrrrrrrrrrrrrrrrrrrrrrr.   ",
    "   .rrrrrrrrrrrrrrrrrrrrrrrr.   ",
    "   ..........................   ",
    "   .wwwwwwwwwwwwwwwwwwwwwwww.   ",
    "   .wwwwwwwwwwwwwwwwwwwwwwww.   ",
    "   .wwwwwwwwwwwwwwwwwkwwwwww.   ",
    "   .wwwwwwwwwwwwwwwwkkwwwwww.   ",
    "   .wggggggggggggggkkggggggw.   ",
    "   .wwwwwwwwwwwwwwkkwwwwwwww.   ",
    "   .wwwwwwwwwwwwwkkwwwwwwwww.   ",
    "   .wwwwwwwwwwwwkkwwwwwwwwww.   ",
    "   .wwwwwkwwwwwkkwwwwwwwwwww.   ",
    "   .wggggkkgggkkgggggggggggw.   ",
    "   .wwwwwwkkwkkwwwwwwwwwwwww.   ",
    "   .wwwwwwwkkkwwwwwwwwwwwwww.   ",
    "   .wwwwwwwwkwwwwwwwwwwwwwww.   ",
    "   .wwwwwwwwwwwwwwwwwwwwwwww.   ",
    "   .wggggggggggggggggggggggw.   ",
    "   .wwwwwwwwwwwwwwwwwwwwwwww.   ",
    "   .wwwwwwwwwwwwwwwwwwwwwwww.   ",
    "   ..........................   ",
    "                                ",
    "                                ",
};

// Drawn separately, not scaled down: the page spans 14 of 16 columns here and 26 of 32 above. The
// palette is repeated, so a colour change has to be made in both pictures.
const char* const kIcon16[] = {
    "16 16 7 1",
    "  c None",
    ". c #000000",
    "w c #FFFFFF",
    "r c #C00000",
    "b c #000080",
    "g c #C0C0C0",
    "k c #008000",
    "    b      b    ",
    "    b      b    ",
    " ...b......b... ",
    " .rrrrrrrrrrrr. ",
    " .rrrrrrrrrrrr. ",
    " .............. ",
    " .wwwwwwwwwwww. ",
    " .wwwwwwwwwwww. ",
    " .wgggggggkggw. ",
    " .wwwwwwwkwwww. ",
    " .wwkwwwkwwwww. ",
    " .wggkgkgggggw. ",
    " .wwwwkwwwwwww. ",
    " .wwwwwwwwwwww. ",
    " .wggggggggggw. ",
    " .............. ",
};

const char* const* const kImages[] = {kIcon32, kIcon16};

}  // namespace

// The 2 is the number of entries in kImages and must change with it.
const ICONRESOURCE g_iconMainFrame = {IDR_MAINFRAME, kImages, 2};
